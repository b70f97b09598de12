/*
 * Builds a timeline from JSON, checking it on the way. Text and asset files both parse to a
 * document and go through the same reader, which sorts each track's items by time and tracks the
 * latest one to settle the duration. Errors do not stop the reading, so one load can report
 * several, and the result is then dropped.
 */
#include "engine/animation/timeline/Timeline.hpp"

#include <algorithm>

#include "engine/assets/Json.hpp"

namespace Engine {

namespace {

template <class T>
void ByTime(std::vector<T>& items, float T::*field) {
    // Stable, so items at equal times keep their file order. Two transform keys both at 2.0
    // therefore make a jump: the first ends the stretch before, the second begins the one after.
    std::stable_sort(items.begin(), items.end(), [field](const T& a, const T& b) { return a.*field < b.*field; });
}

}  // namespace

std::shared_ptr<Timeline> Timeline::FromJson(const JsonNode& root) {
    auto timeline = std::make_shared<Timeline>();
    // Compared with the count at the end; any error reported in between makes the result null.
    const int errors = DataErrors::Count();
    const std::string wrap = root.String("wrap", "hold");
    if (wrap == "loop")
        timeline->wrap = Wrap::Loop;
    else if (wrap == "none")
        timeline->wrap = Wrap::None;
    else if (wrap != "hold")
        root["wrap"].Fail("expected hold, loop or none");
    float end = 0.0f;
    for (const JsonNode& track : root["tracks"].Items()) {
        const std::string type = track["type"].String();
        if (type == "activation") {
            ActivationTrack out{track["binding"].String(), {}};
            for (const JsonNode& span : track["spans"].Items()) {
                const Vector2 range = span.Vec2();
                if (range.y < range.x) span.Fail("a span ends before it starts");
                out.spans.push_back({range.x, range.y});
                end = std::max(end, range.y);
            }
            timeline->activations.push_back(std::move(out));
        } else if (type == "animation") {
            AnimationTrack out{track["binding"].String(), {}};
            for (const JsonNode& clip : track["clips"].Items()) {
                out.clips.push_back(
                    {clip["start"].Float(), clip["state"].String(), clip.Int("layer", 0), clip.Float("fade", 0.0f)});
                // Only the start counts, as the state's length is not known here. If the last
                // state starts at 4 and should play for 2 seconds, the file needs a duration of 6.
                end = std::max(end, out.clips.back().start);
            }
            ByTime(out.clips, &AnimationClip::start);
            timeline->animations.push_back(std::move(out));
        } else if (type == "transform") {
            TransformTrack out{track["binding"].String(), track.Bool("local", false), track.Bool("rotate", true), {}};
            for (const JsonNode& key : track["keys"].Items()) {
                TransformKey made{key["time"].Float(), key["position"].Vec3(),
                                  Math::Euler(key.Has("rotation") ? key["rotation"].Vec3() : Vector3(0.0f)),
                                  Ease::Linear};
                if (key.Has("ease")) {
                    const auto ease = Easing::FromName(key["ease"].String());
                    if (!ease) key["ease"].Fail("not an easing kind");
                    // Linear stands in for an unknown name so that the remaining keys are still
                    // read and checked.
                    made.ease = ease.value_or(Ease::Linear);
                }
                out.keys.push_back(made);
                end = std::max(end, made.time);
            }
            if (out.keys.empty()) track["keys"].Fail("a transform track needs keys");
            ByTime(out.keys, &TransformKey::time);
            timeline->transforms.push_back(std::move(out));
        } else if (type == "signal") {
            for (const JsonNode& marker : track["markers"].Items()) {
                // Markers from all signal tracks share one list, which is why it is sorted only
                // after the last track.
                timeline->markers.push_back({marker["time"].Float(), marker["name"].String()});
                end = std::max(end, timeline->markers.back().time);
            }
        } else {
            track["type"].Fail("expected activation, animation, transform or signal");
        }
    }
    ByTime(timeline->markers, &Marker::time);
    // The file can lengthen the timeline but not cut it short: a duration of 3 with an item ending
    // at 5 gives 5, while 8 leaves three seconds after that item.
    timeline->duration = std::max(root.Float("duration", 0.0f), end);
    if (DataErrors::Count() != errors) return nullptr;
    return timeline;
}

std::shared_ptr<Timeline> Timeline::FromText(std::string_view text, std::string name) {
    auto document = JsonDocument::Parse(text, std::move(name));
    return document ? FromJson(document->Root()) : nullptr;
}

std::shared_ptr<Timeline> AssetReader<Timeline>::Read(const AssetFile& file) {
    auto document = JsonDocument::Parse(file);
    return document ? Timeline::FromJson(document->Root()) : nullptr;
}

}  // namespace Engine
