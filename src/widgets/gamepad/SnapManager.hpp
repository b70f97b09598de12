#pragma once
// The gamepad and keyboard cursor: it jumps between snappable elements instead of following a pointer.
//
// Elements are registered in 32 focus layers shared by the whole process; the highest layer that holds
// elements is active, so a dialog on a higher layer captures the cursor and hands it back when it closes.
// Each push of "Navigate" picks, among the active layer's elements, the best in the pushed direction: within
// `minSnapAngle` of the stick, lowest angle x p + distance x (1 - p); ties go to the element registered first.
// The next move waits in proportion to the length of the jump, unless the stick is let go first. "Submit"
// clicks the pointed element when it belongs to the active layer.
//
// The cursor is on while allowed (`Enable` / `Disable`) and the control scheme is a gamepad's, a joystick's
// or the keyboard's; under "Touch" it stays off, though registrations still snap and "Submit" still clicks.
// Its visual (`gamepadCursorPanel`) shows while it is on and points at an element that is shown; it hides
// between pages and in play, where nothing is pointed. The graphic glides on unscaled time, so
// it keeps marking the element "Submit" will click while the match is paused; repeat timing and scroll
// following use game time.
//
// Positions are screen pixels (see `ISnappable::position`). Main thread only.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/singletons/SceneObjectSingleton.hpp"
#include "engine/task/Task.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollView.hpp"
#include "widgets/gamepad/ISnappable.hpp"
#include "widgets/gamepad/SnapScrollViewExtension.hpp"
#include "widgets/input/UiInput.hpp"

namespace Morwick::UI::GamepadInput {

/// A registered element and a handle that reads empty once it is destroyed.
struct SnapEntry {
    ISnappable* snappable = nullptr;
    Engine::Ref<Engine::Object> life;

    static SnapEntry Of(ISnappable* snappable);
    /// Null when the element is gone.
    ISnappable* Get() const;
};

class SnapManager : public ::Morwick::Utilities::SceneObjectSingleton<SnapManager> {
public:
    static constexpr int MAX_LAYERS = 32;
    static constexpr float SNAP_FOR_SECONDS = 2.0f;
    static constexpr float SNAP_SPEED = 10.0f;
    static constexpr float CURSOR_SNAP_SPEED = 10.0f;

    struct LAYER {
        std::vector<SnapEntry> List;  ///< Registration order, no duplicates.
        SnapEntry LastPointed;
        bool IsEnabled = false;
        uint8_t layer = 0;

        bool Holds(const ISnappable* snappable) const;
        void SetLastPointed(ISnappable* snappable);
    };

    bool isAllowed = true;
    Engine::Ref<Engine::GameObject> gamepadCursorPanel;  ///< Holder of the cursor visual.
    Engine::Ref<Engine::RectTransform> gamepadCursor;    ///< Glides over the pointed element, sized to it.
    float snapFrequencyByDistance = 0.00015f;            ///< Seconds of repeat delay per pixel jumped.
    float minSnapFrequency = 0.1f;                       ///< Seconds.
    float maxSnapFrequency = 0.5f;                       ///< Seconds.
    float minInputMagnitude = 0.2f;                      ///< Stick length below which nothing moves.
    float distanceOrAnglePower = 0.5f;                   ///< Weight of the angle; distance weighs the rest.
    float minSnapAngle = 60.0f;                          ///< Degrees: the widest a candidate may lie off the stick.
    bool debugActiveLayer = false;
    bool debugger = false;

    // Shared by every snap manager; all of them act on `Current()`.
    static Engine::Task<> Register(std::vector<ISnappable*> snappables, uint8_t layer,
                                   std::vector<ISnappable*> snapRightAway);
    static Engine::Task<> UnRegister(std::vector<ISnappable*> snappables, uint8_t layer, bool updateSnap);
    /// Points `snapTo` (or, without one, the layer's last pointed or nearest element). False when declined
    /// or not needed; true when it snapped, or gave up after 1000 waits of 2 ms without finding an element.
    static Engine::Task<bool> AutoSnap(ISnappable* snapTo, bool force);
    static void Clear();
    static void Enable();
    static void Disable();
    static void FixNulls();
    static LAYER& Layer(uint8_t layer);

    bool IsInLayer(const ISnappable* snappable) const;
    bool IsActiveLayer(uint8_t layer) const { return activeLayer == layer; }
    uint8_t ActiveLayer() const { return activeLayer; }
    bool IsEnabled() const { return m_isEnabled; }
    void SetEnabled(bool enabled);
    void UpdateActiveLayer();
    /// Points `target` now; `time` is game time, from which the repeat delay runs.
    void Snap(double time, ISnappable& target);
    ISnappable* CurrentPointed() const { return currentPointed.Get(); }
    uint8_t CurrentPointedLayer() const { return currentPointedLayer; }
    Engine::Vector2 PointerPosition() const { return currentPointerPosition; }
    double NextSnap() const { return nextSnap; }

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    bool OnNavigate(const Engine::InputContext& context);
    bool OnSubmit(const Engine::InputContext& context);
    bool Activatable() const;
    void MoveByStick(double time);
    void UpdateSnapPosition();
    void UpdateVisual();
    void SnapScrollRect(double time);
    void WatchScrollRect(Engine::ScrollView& view);
    ISnappable* Nearest(const LAYER& layer, const ISnappable* except) const;

    bool m_isEnabled = false;
    bool shown_ = false;  ///< The visual shows.
    bool glide_ = false;  ///< The frame moves toward `framed_` in steps rather than sitting on it.
    SnapEntry framed_;    ///< The element the frame marks, or goes to.
    SnapEntry currentPointed;
    uint8_t currentPointedLayer = 0;                ///< The active layer when `currentPointed` was chosen.
    Engine::Vector2 currentPointerPosition{0.0f};   ///< Screen pixels the next search starts from.
    Engine::Vector2 currentPointerDirection{0.0f};  ///< The last stick value.
    double nextSnap = 0.0;                          ///< Game time before which the stick does not move the cursor.
    uint8_t activeLayer = 0;
    Engine::Ref<Engine::ScrollView> scrollRect;  ///< The scroll view being followed.
    Engine::Ref<SnapScrollViewExtension> scrollRectExtension;
    Engine::Vector2 snappingTarget{0.0f};  ///< Content position the followed view moves toward.
    double snapFor = 0.0;                  ///< Game time until which the view follows.
    std::unique_ptr<Input::UiListener> inputListener;

    static std::array<LAYER, MAX_LAYERS>& Layers();
};

}  // namespace Morwick::UI::GamepadInput
