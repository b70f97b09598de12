/*
 * Collects the tabs below an object, tracks the chosen index and passes the choice on to tabs,
 * listeners and the snap cursor. A tap runs `OnInteraction` and then `SetIndex`, which stores the
 * limited index and starts `IndexUpdate` as a task; a silent update stops after the tabs and
 * `OnNavUpdate`. `NavigationCategory` hooks into `OnNavigationUpdate` while enabled and shows the
 * panel that matches the index.
 */
#include "widgets/navigation/NavigationManager.hpp"

#include <algorithm>

#include "engine/log/Log.hpp"
#include "engine/scene/GameObject.hpp"
#include "widgets/gamepad/SnapManager.hpp"
#include "widgets/theme/UiSounds.hpp"

namespace Morwick::UI::Navigation {

namespace {
// Goes depth first in child order, which fixes the tab indices; an inactive child is skipped with
// everything below it.
void CollectMembers(const Engine::GameObject& object, std::vector<Engine::Ref<NavigationMember>>& out) {
    for (Engine::Transform* child : object.GetTransform().Children()) {
        if (!child->Owner().ActiveSelf()) continue;
        if (auto* member = child->Owner().GetComponent<NavigationMember>()) out.emplace_back(member);
        CollectMembers(child->Owner(), out);
    }
}
}  // namespace

void NavigationManager::RefreshMembers() {
    members_.clear();
    CollectMembers(Owner(), members_);
    const Engine::Ref<Engine::Object> self(this);
    for (int i = 0; i < Length(); ++i) {
        NavigationMember& member = *members_[static_cast<size_t>(i)].Get();
        member.OnNavigationMemberClick = [this, self, i] {
            if (self) OnInteraction(i);
        };
        member.onHover.Connect(self, [this, i] { OnHover(i); });
        member.onUnHover.Connect(self, [this] { OnHover(-1); });
    }
}

void NavigationManager::Start() {
    if (selectOnAwake != -1) OnInteraction(selectOnAwake);
}

// With three tabs 5 becomes 2; with none both bounds are -1, and so is the result.
void NavigationManager::SetCurrentIndex(int value) { currentIndex_ = std::clamp(value, -1, Length() - 1); }

void NavigationManager::SetIndex(int value, bool ignoreSnap) {
    SetCurrentIndex(value);
    Engine::Tasks::Start(IndexUpdate(false, ignoreSnap), Engine::Ref<Engine::Object>(this));
}

void NavigationManager::SetIndexSilent(int value) {
    SetCurrentIndex(value);
    Engine::Tasks::Start(IndexUpdate(true, true), Engine::Ref<Engine::Object>(this));
}

void NavigationManager::OnInteraction(int index) {
    UiSounds::Play(onSelectSoundId);
    SetIndex(index);
}

NavigationMember* NavigationManager::GetActiveMember() const {
    // The index starts at 0, so a group without tabs needs the upper check just as -1 needs the
    // lower one.
    if (currentIndex_ < 0 || currentIndex_ >= Length()) return nullptr;
    return members_[static_cast<size_t>(currentIndex_)].Get();
}

void NavigationManager::SetInteraction(bool value) {
    for (const auto& member : members_) {
        if (NavigationMember* m = member.Get()) m->SetInteractable(value);
    }
}

void NavigationManager::OnHover(int index) {
    if (OnNavigationHover) OnNavigationHover(index);
}

Engine::Task<> NavigationManager::IndexUpdate(bool isSilent, bool ignoreSnap) {
    // Callers store the index before this point, so while `isClickable` is off it still changes,
    // but tabs and listeners are not told.
    if (!isClickable) co_return;
    for (int i = 0; i < Length(); ++i) {
        NavigationMember* member = members_[static_cast<size_t>(i)].Get();
        if (!member) continue;
        // The active tab is set again on every update, even if it was active already; another tab
        // is told only when it was selected, so idle ones do not replay their inactive fades.
        if (i == currentIndex_)
            member->SetAsActiveMember();
        else if (member->IsCurrentlySelected())
            member->NoLongerActive();
    }
    OnNavUpdate();
    if (isSilent) co_return;
    if (OnNavigationUpdate) OnNavigationUpdate(currentIndex_);
    if (snapOnSelection && currentIndex_ >= 0 && !ignoreSnap) {
        if (NavigationMember* active = GetActiveMember()) co_await GamepadInput::SnapManager::AutoSnap(active, true);
    }
}

void NavigationCategory::OnEnable() {
    if (NavigationManager* manager = navigationManager.Get()) {
        // Chains instead of replacing: the handler found here is kept, called first, and put back
        // by `OnDisable`.
        previous_ = manager->OnNavigationUpdate;
        const Engine::Ref<Engine::Object> self(this);
        manager->OnNavigationUpdate = [this, self, previous = previous_](int index) {
            if (previous) previous(index);
            if (self) NavUpdate(index);
        };
    }
}

void NavigationCategory::OnDisable() {
    if (NavigationManager* manager = navigationManager.Get()) manager->OnNavigationUpdate = previous_;
    previous_ = {};
}

void NavigationCategory::NavUpdate(int index) {
    Engine::Log::Debug("Catergory Update {}", index);
    for (size_t i = 0; i < panels.size(); ++i) {
        Panel* panel = panels[i].Get();
        // The other panels are hidden before the chosen one appears; with an index of -1 none is
        // shown.
        if (panel && static_cast<int>(i) != index) panel->Disappear();
    }
    if (index >= 0 && index < static_cast<int>(panels.size())) {
        if (Panel* panel = panels[static_cast<size_t>(index)].Get()) panel->Appear();
    }
}

}  // namespace Morwick::UI::Navigation
