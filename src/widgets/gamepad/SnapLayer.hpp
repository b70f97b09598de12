#pragma once
// Feeds a panel's elements to the snap cursor: registered on one layer when the panel starts showing,
// removed when it starts hiding. Its elements are the snappables below it, active or not, whose nearest
// layer above them is this one, so nested layers split the elements between them.
#include <cstdint>
#include <vector>

#include "engine/scene/Signal.hpp"
#include "widgets/gamepad/ISnappable.hpp"
#include "widgets/panels/Panel.hpp"

namespace Morwick::UI::GamepadInput {

class SnapLayer : public Engine::Component {
public:
    Engine::Ref<Panel> targetPanel;  ///< The panel on the same object when unset at wake.
    uint8_t layer = 0;
    bool debugger = false;
    std::vector<Engine::Ref<Engine::GameObject>> snapAtAppears;  ///< Tried first, in order, when registering.
    bool disableAutoRegistering = false;
    bool updateSnapWhenUnregister = true;

    uint8_t Layer() const { return layer; }
    void RegisterLayer();
    void UnRegisterLayer();
    void SetSnapTarget(Engine::GameObject& object);
    /// Registers again after the panel rebuilt its elements, without an automatic snap in between.
    void UpdateLayer();
    std::vector<ISnappable*> Elements() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Task<> UnRegisterRoutine(bool updateSnap);
    Engine::Connection appearing_ = 0, disappearing_ = 0;
};

/// The nearest snap layer on the object or above it, inactive ones included, or null.
SnapLayer* NearestSnapLayer(const Engine::GameObject& object);

}  // namespace Morwick::UI::GamepadInput
