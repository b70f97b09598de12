#pragma once
// The overlay over a player: his name and the offside marker, each faded in and out by the overlay's
// animator (graph "animations/PlayerUI", two bools: `ShowName`, `ShowOffside`). It lies on a world canvas
// that draws over the scene, so posts and nets never hide it.
//
// As each picture starts, all overlays are laid out together for the main camera (frames never drawn skip
// it): each turns to lie parallel to the picture (facing along the camera's view, never rolled), is scaled
// so that its height on screen stays between the tuned shares of the screen's height, and one that would
// cover a nearer one is lifted above it, by at most `NameTagSizing::maxLift` overlay heights; one that still
// finds no room is hidden for that frame, so tags never pile up unreadably. Screen marks registered with
// `KeepClear` (the pointer over the controlled player) are laid out first: tags make way above them.
#include <array>
#include <functional>
#include <span>
#include <string>

#include "engine/scene/Component.hpp"
#include "match/players/PlayerVisualSettings.hpp"

namespace Engine {
class Animator;
class Camera;
class RectTransform;
class Transform;
class CanvasGroup;
class Text;
}  // namespace Engine

namespace Morwick::MatchEngine::Players {

class PlayerUI : public Engine::Component {
public:
    enum class UIAnimatorVariable { ShowName = 0, ShowOffside = 1, ParameterCount = 2 };
    static constexpr const char* GraphPath = "animations/PlayerUI";
    /// Canvas units of the overlay's height; the name box is as wide as the name needs.
    static constexpr float CanvasHeight = 40.0f;
    /// Widest name box, in overlay heights; longer names are drawn smaller.
    static constexpr float MaxAspect = 6.0f;

    // Scene data, set by the body template.
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::Text> nameText;
    Engine::Ref<Engine::RectTransform> nameBox;     ///< Sized to the name by `SetName`.
    Engine::Ref<Engine::CanvasGroup> nameGroup;     ///< Faded by the animator's name layer.
    Engine::Ref<Engine::CanvasGroup> offsideGroup;  ///< Faded by its offside layer.
    Engine::Ref<Engine::Camera> mainCamera;         ///< The main camera when unset.
    NameTagSizing sizing;

    std::array<int, static_cast<size_t>(UIAnimatorVariable::ParameterCount)> animatorVariableHashes{};

    void SetName(const std::string& name);
    void ShowName(bool value) { SetBool(UIAnimatorVariable::ShowName, value); }
    void ShowOffside(bool value) { SetBool(UIAnimatorVariable::ShowOffside, value); }
    /// Only while the animator is active and enabled.
    void SetBool(UIAnimatorVariable prop, bool value);
    /// 0 hidden to 1 shown, as the animator's fade stands now.
    float NameAlpha() const;
    float OffsideAlpha() const;
    /// The overlay's height on screen, pixels, after the last layout; 0 before.
    float ScreenHeight() const { return screenHeight_; }
    /// Hidden by the last layout for want of room near his player.
    bool IsCrowded() const { return crowded_; }
    /// Width over height of the name box.
    float Aspect() const { return aspect_; }

    /// The enabled overlays, in the order they were enabled.
    static std::span<PlayerUI* const> Members();
    /// Tags are laid out clear of `area` while it is active (a screen canvas's rectangle); an area that is
    /// destroyed drops out by itself. `place`, when given, runs first in each layout, so that a mark that
    /// follows a player is put there for the camera of this frame, as the tags are; it returns the body the
    /// mark stands over (or null), whose tag then rests just above the mark.
    static void KeepClear(Engine::Ref<Engine::RectTransform> area,
                          std::function<const Engine::Transform*()> place = {});
    /// Turns, sizes and stacks every overlay for `camera`. Runs by itself before each picture; tests call it.
    static void LayoutAll(const Engine::Camera& camera);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    float LayerAlpha(int layer) const;
    void Fade();
    void Hide();

    float screenHeight_ = 0.0f;
    float aspect_ = 4.0f;
    bool crowded_ = false;
};

}  // namespace Morwick::MatchEngine::Players
