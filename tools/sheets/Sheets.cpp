/*
 * Draws the picture sheets: fixed ones for the body, face, hands and line-up, and strips that show
 * animation clips frame by frame. DrawSheets picks what to draw from the names asked for and
 * counts the failures. A sheet sets its bounds with Stage::Begin, places figures through Pose,
 * adds captions and ends in Stage::Capture. Strips take two passes: LayOut poses and measures the
 * frames to find their spacing, then DrawStrips poses them again at the places found. Both passes
 * must use the same clips, frame count and FrameTime, or the spacing no longer fits the poses.
 */
#include "sheets/Sheets.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include "engine/animation/Animator.hpp"
#include "engine/animation/AnimatorController.hpp"
#include "engine/assets/Assets.hpp"
#include "sheets/Look.hpp"
#include "sheets/Stage.hpp"

namespace Sheets {

using namespace Engine;

namespace {

// Length and ballHit are both in seconds from the clip's start; a negative ballHit means the clip
// has no contact with the ball.
struct ClipInfo {
    std::string name;
    float length = 1.0f;
    bool loop = false;
    float ballHit = -1.0f;
};

// A missing file, broken JSON or a file without "clips" gives an empty list, so the other sheets
// can still be drawn.
std::vector<ClipInfo> ReadClips() {
    std::vector<ClipInfo> clips;
    const auto path = Assets::Locate("animations/clips", std::array<std::string_view, 1>{".json"});
    if (!path) return clips;
    std::ifstream file(*path);
    // With exceptions switched off, a parse error comes back as a discarded value, which the next
    // line tests.
    const auto json = nlohmann::json::parse(file, nullptr, false);
    if (json.is_discarded() || !json.contains("clips")) return clips;
    for (const auto& clip : json["clips"]) {
        clips.push_back({clip.value("name", ""), clip.value("length", 1.0f), clip.value("loop", false),
                         clip.value("ball_hit", -1.0f)});
    }
    return clips;
}

/// One state per clip, named after it.
AssetPtr<AnimatorController> EveryClip(const std::vector<ClipInfo>& clips) {
    // Naming the state after the clip lets Pose call Play with the clip's own name.
    nlohmann::json states = nlohmann::json::array();
    for (const ClipInfo& clip : clips)
        states.push_back({{"name", clip.name}, {"clip", clip.name}, {"loop", clip.loop}});
    const nlohmann::json graph = {{"clips", "animations/player"}, {"layers", {{{"states", states}}}}};
    return AnimatorController::FromText(graph.dump(), "sheet graph");
}

/// Places a dressed figure with its hips over (x, z), turned by `yaw` from facing the camera (90 turns him to
/// face the sheet's left, showing his left side), posed at `normalized` time of `clip`.
GameObject* Pose(const Look& look, Vector3 at, float yaw, const AssetPtr<AnimatorController>& graph,
                 const std::string& clip, float normalized) {
    GameObject* figure = SpawnDressed(look);
    if (!figure) return nullptr;
    figure->GetTransform().SetPosition(at);
    figure->GetTransform().SetRotation(Math::Euler(0.0f, 180.0f + yaw, 0.0f));
    // Without a graph the figure stays in the pose he was spawned in, which the body, face, hands
    // and line-up sheets use.
    if (!graph) return figure;
    Animator& animator = figure->AddComponent<Animator>();
    animator.SetController(graph);
    // Speed 0 holds the clip at the asked time. The zero-length Advance then applies the pose,
    // which has to happen before the hips are read below.
    animator.speed = 0.0f;
    animator.Play(clip, 0, normalized);
    animator.Advance(0.0f);
    // Clips carry their travel in the hips; the strip shows each frame over its own spot instead.
    if (Transform* hips = animator.GetBoneTransform("Hips")) {
        // If the clip has carried the hips to x = 1.3 for a spot at x = 0.5, the drift is 0.8 and
        // the root moves to -0.3, which brings the hips back over 0.5. The height is left alone,
        // so a jump or a fall still shows.
        const Vector3 drift = hips->Position() - at;
        figure->GetTransform().SetPosition(at - Vector3(drift.x, 0.0f, drift.z));
    }
    return figure;
}

// The number is above 0 because SpawnDressed prints neither number nor name without one, and the
// back views are there to show them.
Look Plain() {
    Look look;
    look.number = 9;
    look.name = "MARLOW";
    return look;
}

bool DrawBody(Stage& stage, const std::filesystem::path& file) {
    const char* sides[] = {"front", "back", "left", "right", "distance, front", "distance, back"};
    const float yaws[] = {0.0f, 180.0f, 90.0f, -90.0f, 0.0f, 180.0f};
    stage.Begin(-0.2f, 7.0f, -0.05f, 1.95f);
    stage.Ground(-0.2f, 7.0f, 0.0f);
    for (int i = 0; i < 6; ++i) {
        const float x = 0.5f + 1.2f * static_cast<float>(i);
        Look look = Plain();
        // The last two figures repeat front and back in the distance body, to be compared with the
        // first two.
        look.distance = i >= 4;
        Pose(look, {x, 0.0f, 0.0f}, yaws[i], nullptr, "", 0.0f);
        stage.Caption(sides[i], x - 0.5f, 1.93f, 16.0f);
    }
    return stage.Capture(file);
}

/// The hands close up, the near body's over the distance body's, seen from the front and from behind: each
/// figure stands off to the side so only one hand shows in its cell.
bool DrawHands(Stage& stage, const std::filesystem::path& file) {
    stage.Begin(-0.02f, 0.92f, -0.62f, 0.24f);
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < 2; ++col) {
            Look look = Plain();
            look.distance = row == 1;
            // Cell centres lie at x 0.22 and 0.69, with the near body's row at y = 0 and the
            // distance body's at -0.43.
            const Vector3 cell(0.22f + 0.47f * static_cast<float>(col), -0.43f * static_cast<float>(row), 0.0f);
            GameObject* figure = Pose(look, {0.0f, 0.0f, 0.0f}, col == 0 ? 0.0f : 180.0f, nullptr, "", 0.0f);
            if (!figure) continue;
            // The hand on the cell's far side from the body: the left cell takes the hand at +x, the right -x.
            Vector3 hand(0.0f);
            // A zero vector stands for no hand found yet, so the first bone found is taken and the
            // second replaces it only if it lies further to the wanted side. With hands at x = 0.7
            // and -0.7, the left column ends with 0.7 and the right with -0.7, whichever bone
            // comes first.
            for (const char* bone : {"LeftHand", "RightHand"}) {
                Transform* node = figure->GetTransform().FindDeep(bone);
                if (node && (hand == Vector3(0.0f) || (node->Position().x > hand.x) == (col == 0)))
                    hand = node->Position();
            }
            // The aim is 5 cm outward from the hand bone and 10 cm below it. The whole figure is
            // then shifted so that this point lands on the cell's centre.
            const Vector3 palm = hand + Vector3(col == 0 ? 0.05f : -0.05f, -0.1f, 0.0f);
            figure->GetTransform().SetPosition(cell - Vector3(palm.x, palm.y, 0.0f));
            stage.Caption(std::string(row == 0 ? "near" : "distance") + (col == 0 ? ", front" : ", back"),
                          cell.x - 0.2f, cell.y + 0.2f, 16.0f);
        }
    }
    return stage.Capture(file);
}

bool DrawFace(Stage& stage, const std::filesystem::path& file) {
    stage.Begin(-0.25f, 1.25f, 0.95f, 2.08f);
    Look bare = Plain();
    // With hair 0 and the default beard of 0, nothing covers the shape of the head.
    bare.hair = 0;
    Look dressed = Plain();
    dressed.hair = 2;
    dressed.beard = 1;
    const struct {
        // References, so bare and dressed must stay alive as long as this array.
        const Look& look;
        float yaw;
        const char* caption;
    } heads[] = {
        {bare, 0.0f, "front"}, {dressed, 35.0f, "three quarters, hair 2, beard 1"}, {bare, -90.0f, "right side"}};
    for (int i = 0; i < 3; ++i) {
        const float x = 0.5f * static_cast<float>(i);
        Pose(heads[i].look, {x, 0.0f, 0.0f}, heads[i].yaw, nullptr, "", 0.0f);
        stage.Caption(heads[i].caption, x - 0.22f, 1.86f, 16.0f);
    }
    return stage.Capture(file);
}

// The eight looks take in all hair styles from 0 to 6, all beards from 0 to 3 and both ends of the
// skin range. The last two become the keeper and the linesman.
std::vector<Look> LineUp() {
    auto look = [](const char* pattern, Color first, Color second, float skin, int hair, Color hairColor, int beard) {
        Look l;
        l.pattern = pattern;
        l.first = first;
        l.second = second;
        l.skin = SkinTone(skin);
        l.hair = hair;
        l.hairColor = hairColor;
        l.beard = beard;
        return l;
    };
    const Color black(0.02f, 0.02f, 0.02f, 1), brown(0.12f, 0.07f, 0.04f, 1), blond(0.62f, 0.45f, 0.2f, 1),
        ginger(0.45f, 0.14f, 0.04f, 1), grey(0.35f, 0.33f, 0.31f, 1);
    std::vector<Look> looks = {
        look("stripes", {0.05f, 0.15f, 0.6f, 1}, {1, 1, 1, 1}, 0.0f, 1, blond, 0),
        look("hoops", {0.02f, 0.35f, 0.1f, 1}, {1, 1, 1, 1}, 1.5f, 2, ginger, 1),
        look("halves", {0.8f, 0.35f, 0.02f, 1}, {0.02f, 0.02f, 0.05f, 1}, 3.0f, 3, brown, 2),
        look("sash", {1, 1, 1, 1}, {0.7f, 0.02f, 0.05f, 1}, 4.5f, 4, black, 3),
        look("quarters", {0.35f, 0.05f, 0.35f, 1}, {0.9f, 0.8f, 0.1f, 1}, 6.0f, 5, black, 0),
        look("chevron", {0.4f, 0.7f, 0.95f, 1}, {0.05f, 0.1f, 0.3f, 1}, 2.0f, 6, grey, 2),
        look("plain", {0.9f, 0.85f, 0.1f, 1}, {0.9f, 0.85f, 0.1f, 1}, 1.0f, 0, brown, 1),
        look("plain", {0.03f, 0.03f, 0.03f, 1}, {0.03f, 0.03f, 0.03f, 1}, 2.5f, 1, black, 0),
    };
    // Matched to looks by index, so a look added above needs a name here too.
    const char* names[] = {"ASHCROFT", "BELLAMY", "OKONJO", "DEVERAUX", "NKEMBE", "FAIRLIE", "GRANGER", "HOLT"};
    for (size_t i = 0; i < looks.size(); ++i) {
        looks[i].number = static_cast<int>(i) + 2;
        looks[i].name = names[i];
        looks[i].socks = looks[i].second;
        looks[i].caption =
            looks[i].pattern + ", hair " + std::to_string(looks[i].hair) + ", beard " + std::to_string(looks[i].beard);
    }
    // These changes must follow the loop, which would otherwise overwrite the numbers and captions
    // set here.
    looks[1].boots = {0.9f, 0.9f, 0.9f, 1};
    looks[3].boots = {0.9f, 0.35f, 0.02f, 1};
    looks[6].gloves = true;
    looks[6].gloveColor = {0.05f, 0.05f, 0.05f, 1};
    looks[6].number = 1;
    looks[6].caption = "keeper, gloves";
    looks[7].flag = true;
    // Number 0 also keeps his name off the back.
    looks[7].number = 0;
    looks[7].caption = "linesman, flag";
    return looks;
}

bool DrawLineup(Stage& stage, const std::filesystem::path& file) {
    const std::vector<Look> looks = LineUp();
    // Eight looks at 1.05 m make the sheet 8.4 m wide.
    const float spacing = 1.05f, width = spacing * static_cast<float>(looks.size());
    // Front row facing us, back row turned away to show the prints.
    stage.Begin(-0.1f, width, -0.05f, 4.2f);
    stage.Ground(-0.1f, width, 0.0f);
    stage.Ground(-0.1f, width, 2.15f);
    for (size_t i = 0; i < looks.size(); ++i) {
        const float x = 0.45f + spacing * static_cast<float>(i);
        // The two rows are apart in height, not in depth: the figures facing us stand at y = 2.15,
        // above their own backs at y = 0.
        Pose(looks[i], {x, 2.15f, 0.0f}, 0.0f, nullptr, "", 0.0f);
        Pose(looks[i], {x, 0.0f, 0.0f}, 180.0f, nullptr, "", 0.0f);
        stage.Caption(looks[i].caption, x - 0.5f, 4.18f, 12.0f);
    }
    return stage.Capture(file);
}

/// How far the figure reaches to the sheet's left and right of his hips (metres).
Vector2 Reach(GameObject& figure, float hipsX) {
    // The starting values give a figure at least 0.3 m on either side, even when no bone is found.
    Vector2 reach(-0.3f, 0.3f);
    for (const char* bone : {"Head", "LeftHand", "RightHand", "LeftLowerArm", "RightLowerArm", "LeftToes", "RightToes",
                             "LeftLowerLeg", "RightLowerLeg"}) {
        if (Transform* node = figure.GetTransform().FindDeep(bone)) {
            const float x = node->Position().x - hipsX;
            // The 12 cm allow for the body around a bone: a hand at 0.7 m from the hips gives a
            // reach of 0.82.
            reach = {std::min(reach.x, x - 0.12f), std::max(reach.y, x + 0.12f)};
        }
    }
    return reach;
}

/// Where frame `f` of `frames` falls in a clip, 0 to 1; a loop's last frame would repeat its first. The
/// frame nearest a kick's contact moves onto it, so that every kick strip shows the foot on the ball.
float FrameTime(const ClipInfo& clip, int f, int frames) {
    // With five frames, a loop is shown at 0, 0.2, 0.4, 0.6 and 0.8, and any other clip at 0,
    // 0.25, 0.5, 0.75 and 1. The latter divides by frames - 1, so frames must be at least 2.
    const float step = 1.0f / static_cast<float>(clip.loop ? frames : frames - 1);
    const float t = static_cast<float>(f) * step;
    if (clip.ballHit < 0.0f || clip.length <= 0.0f) return t;
    const float hit = clip.ballHit / clip.length;
    // Take a 1.2 s clip with contact at 0.66 s and five frames: hit is 0.55 and half a step is
    // 0.125, so the frame at 0.5 moves to 0.55. The first and last frames keep their places.
    return std::abs(t - hit) <= step * 0.5f && f > 0 && f < frames - 1 ? hit : t;
}

// The outer index follows the clips given to LayOut and the inner one the frame, and DrawStrips
// reads it in the same order.
struct StripLayout {
    std::vector<std::vector<float>> centres;  ///< Per clip, the hips' x of each frame.
    float width = 0.0f;
};

/// Frames sit as close as their reach allows, so a dive does not cover its neighbours.
StripLayout LayOut(Stage& stage, const std::vector<ClipInfo>& clips, const AssetPtr<AnimatorController>& graph,
                   int frames) {
    StripLayout layout;
    stage.Begin(0.0f, 1.0f, 0.0f, 1.0f);
    for (const ClipInfo& clip : clips) {
        std::vector<float>& centres = layout.centres.emplace_back();
        float cursor = 0.05f;
        for (int f = 0; f < frames; ++f) {
            Vector2 reach(0.0f);
            // The front and side rows share their centres, so a frame gets the wider reach of the
            // two views.
            for (float yaw : {0.0f, 90.0f}) {
                GameObject* figure =
                    Pose(Plain(), {0.0f, 0.0f, 0.0f}, yaw, graph, clip.name, FrameTime(clip, f, frames));
                if (!figure) continue;
                const Vector2 r = Reach(*figure, 0.0f);
                reach = {std::min(reach.x, r.x), std::max(reach.y, r.y)};
                // The figure was needed for measuring alone; DrawStrips spawns its own.
                GameObject::Destroy(figure);
            }
            // Since reach.x is negative, this puts the figure's left edge on the cursor. From 0.05
            // with a reach of -0.3 to 0.5, the centre is 0.35 and the cursor moves on to 0.93, a
            // gap of 8 cm included.
            centres.push_back(cursor - reach.x);
            cursor += reach.y - reach.x + 0.08f;
        }
        layout.width = std::max(layout.width, cursor);
    }
    return layout;
}

bool DrawStrips(Stage& stage, const std::filesystem::path& file, const std::vector<ClipInfo>& clips,
                const AssetPtr<AnimatorController>& graph, int frames) {
    const StripLayout layout = LayOut(stage, clips, graph, frames);
    const float row = 2.45f;
    // A floor of 8 m keeps the sheet from getting narrower when the clips are few in frames or
    // compact.
    const float width = std::max(layout.width, 8.0f);
    const float height = row * 2.0f * static_cast<float>(clips.size());
    // Clips run downward from y = 0, two rows to a clip. For four clips the height is 19.6, the
    // last side row stands at -17.15 and the lower bound is -17.25, so 0.1 m is left under the
    // feet.
    stage.Begin(0.0f, width, -height + row - 0.1f, row + 0.1f);
    for (size_t c = 0; c < clips.size(); ++c) {
        const ClipInfo& clip = clips[c];
        const float front = -row * 2.0f * static_cast<float>(c), side = front - row;
        stage.Ground(0.0f, width, front);
        stage.Ground(0.0f, width, side);
        // Cutting the text to four characters drops digits without rounding: 1.266667 becomes
        // 1.26.
        std::string caption = clip.name + "  " + std::to_string(clip.length).substr(0, 4) + " s";
        if (clip.ballHit >= 0.0f) caption += ", ball hit " + std::to_string(clip.ballHit).substr(0, 4) + " s";
        caption += ";  front, then his left side";
        stage.Caption(caption, 0.05f, front + row - 0.02f, 13.0f);
        for (int f = 0; f < frames; ++f) {
            const float t = FrameTime(clip, f, frames);
            const float x = layout.centres[c][static_cast<size_t>(f)];
            Pose(Plain(), {x, front, 0.0f}, 0.0f, graph, clip.name, t);
            Pose(Plain(), {x, side, 0.0f}, 90.0f, graph, clip.name, t);
            // FrameTime divided the contact by the length and this multiplies it back, so the two
            // are compared with a small tolerance instead of for equality.
            const bool hit = clip.ballHit >= 0.0f && std::abs(t * clip.length - clip.ballHit) < 1e-4f;
            stage.Caption(std::to_string(t * clip.length).substr(0, 4) + (hit ? " hit" : ""), x - 0.3f,
                          front + row - 0.25f, 11.0f);
        }
    }
    return stage.Capture(file);
}

}  // namespace

// DrawSheets accepts these names as known and the command line's help lists them. A new sheet
// needs its name here and a branch in DrawSheets.
const std::vector<std::string>& SheetNames() {
    static const std::vector<std::string> names = {"body", "face", "hands", "lineup", "clips"};
    return names;
}

// Returns how many sheets failed plus how many names were unknown; 0 means all went well. One
// failure does not stop the sheets after it.
int DrawSheets(Stage& stage, const std::filesystem::path& out, const std::vector<std::string>& only,
               SheetSettings settings) {
    auto wanted = [&](const std::string& name) {
        return only.empty() || std::find(only.begin(), only.end(), name) != only.end();
    };
    int failed = 0;
    if (wanted("body")) failed += !DrawBody(stage, out / "body.png");
    if (wanted("face")) failed += !DrawFace(stage, out / "face.png");
    if (wanted("hands")) failed += !DrawHands(stage, out / "hands.png");
    if (wanted("lineup")) failed += !DrawLineup(stage, out / "lineup.png");

    const std::vector<ClipInfo> all = ReadClips();
    // An unknown name is reported and counted, and the names that are known are still drawn.
    for (const std::string& name : only) {
        const bool known = std::find(SheetNames().begin(), SheetNames().end(), name) != SheetNames().end() ||
                           std::any_of(all.begin(), all.end(), [&](const ClipInfo& clip) { return clip.name == name; });
        if (!known) {
            std::fprintf(stderr, "morwick-sheets: no sheet or clip %s\n", name.c_str());
            ++failed;
        }
    }
    std::vector<ClipInfo> chosen;
    // Going through the file's list keeps its order, whatever order the names were asked in, and a
    // name given twice does not add its clip twice.
    for (const ClipInfo& clip : all) {
        if (wanted("clips") || wanted(clip.name)) chosen.push_back(clip);
    }
    // This is the way out when no clip was asked for, as with only "body".
    if (chosen.empty()) return failed;
    // Built from all clips, not just the chosen ones, so one graph serves all the strip sheets.
    const auto graph = EveryClip(all);
    // At least 1, since a step of 0 would keep the loop below from ever moving on.
    const size_t per = static_cast<size_t>(std::max(1, settings.clipsPerSheet));
    // Ten clips at four to a sheet give clips_01.png and clips_02.png with four each and
    // clips_03.png with two; the min below keeps the last slice inside the list.
    for (size_t first = 0, sheet = 1; first < chosen.size(); first += per, ++sheet) {
        const std::vector<ClipInfo> some(chosen.begin() + static_cast<long>(first),
                                         chosen.begin() + static_cast<long>(std::min(chosen.size(), first + per)));
        char name[32];
        std::snprintf(name, sizeof name, "clips_%02zu.png", sheet);
        failed += !DrawStrips(stage, out / name, some, graph, settings.framesPerClip);
    }
    return failed;
}

}  // namespace Sheets
