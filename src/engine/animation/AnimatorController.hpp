#pragma once
// An animator graph as data: parameters, layers, states with a clip or a blend tree, and the transitions
// between them. Read from JSON (see docs/animation.md for the format); shared by every animator that uses it.
// Indices in here point into the controller's own lists; names are resolved when the file is read, so a
// bad name is a data error with its file and key, not a surprise in play.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>
#include "engine/assets/Assets.hpp"
#include "engine/math/Math.hpp"

namespace Engine {

class JsonNode;

enum class AnimatorParameterType : uint8_t { Float, Int, Bool, Trigger };

struct AnimatorParameterDef {
    std::string name;
    int hash = 0;  ///< `AnimatorController::Hash(name)`.
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultValue = 0.0f;  ///< Ints and bools are kept as floats too (0 or 1 for bools).
};

struct AnimatorCondition {
    enum class Mode : uint8_t { If, IfNot, Greater, Less, Equals, NotEqual };
    int parameter = 0;
    Mode mode = Mode::If;
    float threshold = 0.0f;
};

struct AnimatorTransitionDef {
    std::string name;  ///< Optional; reported while the transition runs.
    int nameHash = 0;
    int target = 0;                             ///< State index in the same layer.
    std::vector<AnimatorCondition> conditions;  ///< All must hold.
    bool hasExitTime = false;
    float exitTime = 1.0f;  ///< Normalised time of the source state at which it may start.
    float duration = 0.1f;  ///< Seconds, or a share of the source state's length when not fixed.
    bool fixedDuration = true;
    float offset = 0.0f;               ///< Normalised time at which the target starts.
    bool canTransitionToSelf = false;  ///< Any-state transitions only.
};

/// A clip or a blend tree over clips and other trees; trees play all their clips at one normalised time.
struct AnimatorMotionDef {
    enum class Kind : uint8_t { None, Clip, Blend1D, Blend2D };
    Kind kind = Kind::None;
    std::string clip;     ///< Kind::Clip: the clip's name in the clip file.
    int parameterX = -1;  ///< Blend parameters (float).
    int parameterY = -1;
    std::vector<AnimatorMotionDef> children;
    std::vector<Vector2> positions;  ///< Per child: threshold in x (1D) or position (2D).
    std::vector<float> timeScales;   ///< Per child; 1 by default.
};

struct AnimatorStateDef {
    std::string name;
    int nameHash = 0;
    int fullPathHash = 0;  ///< Hash of "Layer.State".
    std::string tag;
    int tagHash = 0;
    AnimatorMotionDef motion;
    float speed = 1.0f;
    int speedParameter = -1;  ///< A float parameter that multiplies the speed, or -1.
    bool loop = false;
    std::vector<AnimatorTransitionDef> transitions;  ///< Tried in order.
};

/// Bones a layer writes. Empty masks mean every bone.
struct AnimatorMaskDef {
    std::vector<std::string>
        parts;  ///< Body parts: Head, Body, LeftArm, RightArm, LeftHand, RightHand, LeftLeg, RightLeg.
    std::vector<std::string> bones;         ///< Named bones with everything below them.
    std::vector<std::string> excludeBones;  ///< Named bones (and below) taken out again.
    bool Empty() const { return parts.empty() && bones.empty(); }
};

struct AnimatorLayerDef {
    enum class Blending : uint8_t { Override, Additive };
    std::string name;
    float weight = 1.0f;  ///< The first layer always counts as 1.
    Blending blending = Blending::Override;
    AnimatorMaskDef mask;
    std::vector<AnimatorStateDef> states;
    int defaultState = 0;
    std::vector<AnimatorTransitionDef> anyState;  ///< Tried before the current state's own.
};

class AnimatorController {
public:
    std::string name;
    std::string clipSource;         ///< Resource path of the clip file ("animations/player"); empty: the model's own.
    std::string rootBone = "Hips";  ///< Root motion is this bone's x/z translation...
    bool rootRotation = false;      ///< ...and, when set, its turn about the vertical.
    std::vector<AnimatorParameterDef> parameters;
    std::vector<AnimatorLayerDef> layers;

    /// A stable 32-bit hash of a name (FNV-1a); what `Animator` takes wherever it takes an id.
    static int Hash(std::string_view name);

    /// Reads a graph; null after reporting every data error with `root.Where()`.
    static std::shared_ptr<AnimatorController> FromJson(const JsonNode& root, std::string name);
    /// For tests and tools: parses JSON text.
    static std::shared_ptr<AnimatorController> FromText(std::string_view text, std::string name);

    int FindParameter(std::string_view name) const;
    int FindLayer(std::string_view name) const;
    int FindState(int layer, std::string_view name) const;
    int FindStateByHash(int layer, int hash) const;
};

template <>
struct AssetReader<AnimatorController> {
    static constexpr std::string_view extensions[] = {".json"};
    static std::shared_ptr<AnimatorController> Read(const AssetFile& file);
};

}  // namespace Engine
