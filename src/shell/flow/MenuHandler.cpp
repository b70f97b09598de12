/*
 * Fills the menu from the stored profile as it wakes, and publishes itself through a static
 * reference so that other screens can ask it to redraw. The mode buttons meet in StartMode, whose
 * flag lets a single load begin and is not cleared again. The routine started there waits, then
 * ends in ChangeSceneTo.
 */
#include "shell/flow/MenuHandler.hpp"

#include <string>
#include "engine/platform/Platform.hpp"
#include "engine/platform/Prefs.hpp"
#include "engine/scene/Time.hpp"
#include "engine/task/Waits.hpp"
#include "shell/flow/ElidedText.hpp"
#include "shell/flow/SceneNames.hpp"
#include "shell/profile/ProfileStore.hpp"
#include "shell/seams/AdService.hpp"
#include "shell/seams/AppLinks.hpp"

namespace Morwick::Shell {
namespace {
// Set in Awake; a menu that wakes later takes it over.
Engine::Ref<MenuHandler> live;
}

MenuHandler* MenuHandler::instance() { return live.Get(); }

void MenuHandler::Awake() {
    live = this;
    if (AdService* ads = Ads()) ads->ShowBanner();
    UpdateCash();
    UpdatePlayerName_Text();
    UpdateAvatar();
}

void MenuHandler::UpdateAvatar() {
    if (!AvatarIcon || !avatarPicture) return;
    const int id = Engine::Prefs::GetInt(ProfileStore::kSelectedAvatar, 1);
    // A stored id that is locked is drawn as avatar 1, without changing the saved choice.
    auto picture = avatarPicture(ProfileStore::IsUnlocked(id) ? id : 1);
    // The same fallback serves an unlocked id without a picture. If avatar 1 has none either, the
    // icon keeps what it shows.
    if (!picture) picture = avatarPicture(1);
    if (picture) AvatarIcon->SetTexture(std::move(picture));
}

void MenuHandler::Start() {
    // A pause may have left the time scale at 0, and the mode buttons wait in game time.
    Engine::Time::SetTimeScale(1.0f);
    ProfileStore::ApplyFirstRunDefaults();
}

void MenuHandler::OnDestroy() {
    // A newer menu may already hold the reference, so only its current holder clears it.
    if (live == this) live.Reset();
}

void MenuHandler::UpdateCash() {
    const std::string cash = std::to_string(ProfileStore::Cash());
    for (auto& text : CashText) {
        if (text) text->SetText(cash);
    }
}

void MenuHandler::UpdatePlayerName_Text() {
    const std::string name = ProfileStore::Name();
    for (auto& text : PlayerName) {
        if (text) ShowElided(*text, name);
    }
}

void MenuHandler::ChampionMode() { StartMode(&MenuHandler::ChampMode); }
void MenuHandler::PaneltyMode() { StartMode(&MenuHandler::PanelMode); }

void MenuHandler::GoalKeeperMode() {
    // StartMode makes this check too but reports nothing back, so without this one a repeated
    // press would ask for another ad.
    if (leaving_) return;
    StartMode(&MenuHandler::GoalMode);
    // The count-down runs during the wait, so the ad shows as the mode comes up.
    if (AdService* ads = Ads()) ads->ShowInterstitial();
}

void MenuHandler::StartMode(Engine::Task<> (MenuHandler::*routine)()) {
    if (leaving_) return;  // A second press while the first mode loads would queue a second load.
    leaving_ = true;
    if (LoadingPanel) LoadingPanel->SetActive(true);
    StartRoutine((this->*routine)());
}

Engine::Task<> MenuHandler::ChampMode() { return LoadAfterDelay(Scenes::ChampionLeague); }
Engine::Task<> MenuHandler::PanelMode() { return LoadAfterDelay(Scenes::Welcome); }
Engine::Task<> MenuHandler::GoalMode() { return LoadAfterDelay(Scenes::GoalKeeper); }

// The name is taken by value, so the suspended routine keeps its own copy.
Engine::Task<> MenuHandler::LoadAfterDelay(std::string scene) {
    co_await Engine::GameTime(modeDelay);
    ChangeSceneTo(std::move(scene));
}

void MenuHandler::RateUs() { OpenAppLink(Links().storePage, "rate us"); }
void MenuHandler::Privacy() { OpenAppLink(Links().privacyPolicy, "the privacy policy"); }
void MenuHandler::MoreGames() { OpenAppLink(Links().makerPage, "more games"); }
void MenuHandler::ExitGame() { Engine::Platform::Quit(); }

}  // namespace Morwick::Shell
