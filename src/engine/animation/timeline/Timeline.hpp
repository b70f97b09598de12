#pragma once
// A timeline as data: tracks that switch objects on and off, start animator states, move transforms
// through keys and raise named signals, all on one clock. Read from JSON (docs/animation.md); played by
// `TimelinePlayer`. Tracks name the object they drive by a binding key, resolved by the player.
#include <string>
#include <vector>
#include "engine/animation/tween/Ease.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/math/Math.hpp"

namespace Engine {

class JsonNode;

struct Timeline {
    enum class Wrap : uint8_t {
        Hold,  ///< Stops on the last frame.
        Loop,  ///< Starts over.
        None,  ///< Stops and goes back to the start.
    };
    struct Span {
        float start = 0.0f;
        float end = 0.0f;  ///< Active in [start, end).
    };
    struct ActivationTrack {
        std::string binding;
        std::vector<Span> spans;
    };
    struct AnimationClip {
        float start = 0.0f;
        std::string state;
        int layer = 0;
        float fade = 0.0f;  ///< Seconds of cross-fade into the state; 0 cuts.
    };
    struct AnimationTrack {
        std::string binding;
        std::vector<AnimationClip> clips;  ///< By start.
    };
    struct TransformKey {
        float time = 0.0f;
        Vector3 position{0.0f};
        Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
        Ease ease = Ease::Linear;  ///< How the stretch from this key to the next is eased.
    };
    struct TransformTrack {
        std::string binding;
        bool local = false;              ///< Keys are local to the parent rather than in the world.
        bool rotate = true;              ///< Drive the rotation as well as the position.
        std::vector<TransformKey> keys;  ///< By time.
    };
    struct Marker {
        float time = 0.0f;
        std::string name;
    };

    float duration = 0.0f;  ///< Seconds; at least the end of the last item.
    Wrap wrap = Wrap::Hold;
    std::vector<ActivationTrack> activations;
    std::vector<AnimationTrack> animations;
    std::vector<TransformTrack> transforms;
    std::vector<Marker> markers;  ///< By time.

    /// Null after reporting every data error.
    static std::shared_ptr<Timeline> FromJson(const JsonNode& root);
    static std::shared_ptr<Timeline> FromText(std::string_view text, std::string name);
};

template <>
struct AssetReader<Timeline> {
    static constexpr std::string_view extensions[] = {".json"};
    static std::shared_ptr<Timeline> Read(const AssetFile& file);
};

}  // namespace Engine
