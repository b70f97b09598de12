#pragma once
// A row of tabs of which at most one is active. A tap on a tab, the gamepad's "Left" and "Right" or code
// selects the index; the tabs show their looks, listeners hear the new index, and with `snapOnSelection` the
// snap cursor follows the active tab. Every setter limits the index to -1..Length-1; -1 is none.
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Signal.hpp"
#include "widgets/navigation/NavigationMember.hpp"
#include "widgets/panels/Panel.hpp"

namespace Morwick::UI::Navigation {

class NavigationManager : public Engine::Component {
public:
    std::function<void(int)> OnNavigationUpdate;  ///< After every update that is not silent.
    std::function<void(int)> OnNavigationHover;   ///< A tab's index when the pointer enters, -1 when it leaves.
    Engine::Signal<> OnNavUpdate;                 ///< Every update, silent or not.
    std::string onSelectSoundId;                  ///< Played when a tab is chosen by the user; empty is none.
    int selectOnAwake = -1;                       ///< Chosen as by the user at start; -1 none.
    bool snapOnSelection = false;
    bool isClickable = true;  ///< Off: updates do nothing.

    const std::vector<Engine::Ref<NavigationMember>>& Members() const { return members_; }
    int Length() const { return static_cast<int>(members_.size()); }
    int CurrentIndex() const { return currentIndex_; }

    void SetIndex(int value, bool ignoreSnap = false);
    void SetIndexSilent(int value);
    void OnInteraction(int index);
    NavigationMember* GetActiveMember() const;
    void SetInteraction(bool value);
    void OnHover(int index);
    void RefreshMembers();
    /// Sets the index as given (limited) and runs an update; for the gamepad stepper.
    Engine::Task<> IndexUpdate(bool isSilent, bool ignoreSnap);
    void SetCurrentIndex(int value);

    void Awake() override { RefreshMembers(); }
    void Start() override;

private:
    std::vector<Engine::Ref<NavigationMember>> members_;
    int currentIndex_ = 0;
};

/// Shows the panel of the selected index and hides the others; empty entries are skipped.
class NavigationCategory : public Engine::Component {
public:
    Engine::Ref<NavigationManager> navigationManager;
    std::vector<Engine::Ref<Panel>> panels;

    void NavUpdate(int index);
    void OnEnable() override;
    void OnDisable() override;

private:
    std::function<void(int)> previous_;
};

}  // namespace Morwick::UI::Navigation
