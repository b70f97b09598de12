#pragma once
// One tab of a navigation group. The active tab shows its active look and cannot be pressed again (unless
// `disableSingleForcing`); the others show their inactive look.
#include <functional>
#include <vector>

#include "widgets/interactive/InteractiveUIElement.hpp"

namespace Morwick::UI::Navigation {

class NavigationMember : public InteractiveUIElement {
public:
    std::vector<Animators::UIAnimation> onActiveAnimation, onDeactiveAnimation;
    Engine::Signal<> onActive, onDeactive;
    bool disableSingleForcing = false;
    std::function<void()> OnNavigationMemberClick;  ///< Set by the group.

    bool IsCurrentlySelected() const { return selected_; }
    void SetAsActiveMember();
    void NoLongerActive();

    void OnPointerClick(const Engine::PointerEventData& eventData) override;

private:
    bool selected_ = false;
};

}  // namespace Morwick::UI::Navigation
