/*
 * Runs the avatar screen: choosing, buying, naming and earning cash. ProfileStore and Prefs hold
 * the lasting state, while selectedAvatarId and playerCash are working copies; the selected id may
 * belong to a locked avatar that is only being previewed. Saved changes reach the store before the
 * live MenuHandler, if there is one, is told to redraw, because the menu reads the stored values
 * itself.
 */
#include "shell/profile/AvatarManager.hpp"

#include "engine/platform/Prefs.hpp"
#include "shell/flow/MenuHandler.hpp"
#include "shell/profile/ProfileStore.hpp"
#include "shell/seams/AdService.hpp"

namespace Morwick::Shell {

bool AvatarManager::Avatar::IsUnlocked() const { return ProfileStore::IsUnlocked(id); }
void AvatarManager::Avatar::Unlock() const { ProfileStore::Unlock(id); }

void AvatarManager::Avatar::UpdateVisualState(int selectedId) const {
    const bool unlocked = IsUnlocked();
    if (lockedOverlay) lockedOverlay->SetActive(!unlocked);
    // A locked avatar gets no mark even while it is the selected one.
    if (hoverIndicator) hoverIndicator->SetActive(unlocked && id == selectedId);
}

void AvatarManager::Start() {
    playerCash = ProfileStore::Cash();
    LoadSelectedAvatar();
    LoadPlayerName();
    UpdateCashUI();
    for (const Avatar& avatar : avatars) {
        if (!avatar.avatarButton) continue;
        // The handler keeps the id, not a reference into the list, and looks the entry up again at
        // each click.
        const int id = avatar.id;
        avatar.avatarButton->onClick.Connect(Engine::Ref<Engine::Object>(this),
                                             [this, id] { OnAvatarButtonClicked(id); });
    }
    ShowBuyButton(false);
    RefreshAvatarVisuals();
}

// The pointer leads into `avatars` and holds only while that list is unchanged. With duplicate ids
// the first entry wins.
const AvatarManager::Avatar* AvatarManager::Find(int id) const {
    for (const Avatar& avatar : avatars) {
        if (avatar.id == id) return &avatar;
    }
    return nullptr;
}

void AvatarManager::LoadSelectedAvatar() {
    selectedAvatarId = Engine::Prefs::GetInt(ProfileStore::kSelectedAvatar, 1);
    // A stored id that is not in the list, or no longer unlocked, falls back to the free avatar.
    const Avatar* avatar = Find(selectedAvatarId);
    // Only the working copy falls back; the stored id stays as it was.
    if (!avatar || !avatar->IsUnlocked()) selectedAvatarId = 1;
    ShowIcon(selectedAvatarId);
    ShowBuyButton(false);
    AvatarSelection();
    Message("Avatar selected!");
}

void AvatarManager::LoadPlayerName() {
    const std::string name = ProfileStore::Name(ProfileStore::kDefaultName);
    // Without a stored name the field stays empty under its "Your Name" placeholder, so the first thing
    // typed is the name itself rather than an edit of the placeholder.
    if (playerNameInput) {
        // `name` may be the default text, so the key's presence, not the name, tells whether one
        // was stored.
        playerNameInput->SetValue(Engine::Prefs::HasKey(ProfileStore::kPlayerName) ? name : "");
        if (playerNameInput->placeholder) playerNameInput->placeholder->SetText(ProfileStore::kDefaultName);
    }
    if (playerNameDisplayText) playerNameDisplayText->SetText(name);
    if (MenuHandler* menu = MenuHandler::instance()) menu->UpdatePlayerName_Text();
}

void AvatarManager::OnAvatarButtonClicked(int id) {
    const Avatar* avatar = Find(id);
    if (!avatar) return;
    // Set for a locked avatar too, since BuySelectedAvatar buys whichever id is held here.
    selectedAvatarId = id;
    ShowIcon(id);
    if (avatar->IsUnlocked()) {
        // Saved only when unlocked, so leaving during a preview keeps the earlier choice.
        Engine::Prefs::SetInt(ProfileStore::kSelectedAvatar, id);
        if (MenuHandler* menu = MenuHandler::instance()) menu->UpdateAvatar();
        Message("Avatar selected!");
        ShowBuyButton(false);
    } else {
        if (buyButtonText) buyButtonText->SetText(std::to_string(avatar->price));
        ShowBuyButton(true);
        Message("This avatar is locked.");
    }
    RefreshAvatarVisuals();
}

void AvatarManager::BuySelectedAvatar() {
    const Avatar* avatar = Find(selectedAvatarId);
    if (!avatar) return;
    // The store decides the outcome; the price is not compared here with playerCash, which is only
    // a copy.
    switch (ProfileStore::Buy(avatar->id, avatar->price)) {
        case ProfileStore::Purchase::AlreadyUnlocked:
            ShowBuyButton(false);
            Message("Already unlocked!");
            return;
        case ProfileStore::Purchase::Bought:
            // Read back rather than subtracted, so the figure shown matches the store.
            playerCash = ProfileStore::Cash();
            ShowIcon(avatar->id);
            UpdateCashUI();
            if (MenuHandler* menu = MenuHandler::instance()) menu->UpdateAvatar();
            ShowBuyButton(false);
            Message("Purchase successful!");
            break;
        case ProfileStore::Purchase::NotEnoughCash:
            // The buy button stays up, so the purchase can be tried again once there is more cash.
            Message("Not enough cash!");
            break;
    }
    RefreshAvatarVisuals();
}

void AvatarManager::AvatarSelection() {
    if (Avatar_Header) Avatar_Header->SetActive(true);
    if (Avatar_Icons) Avatar_Icons->SetActive(true);
    if (FootBall_Header) FootBall_Header->SetActive(false);
    if (FootBall_Icons) FootBall_Icons->SetActive(false);
}

void AvatarManager::FootballSelection() {
    if (Avatar_Header) Avatar_Header->SetActive(false);
    if (Avatar_Icons) Avatar_Icons->SetActive(false);
    if (FootBall_Header) FootBall_Header->SetActive(true);
    if (FootBall_Icons) FootBall_Icons->SetActive(true);
}

void AvatarManager::SavePlayerName() {
    if (!playerNameInput) return;
    ProfileStore::SetName(playerNameInput->Value());
    // Read back so that the label shows the name as the store returns it, not the raw input.
    const std::string stored = ProfileStore::Name();
    if (playerNameDisplayText) playerNameDisplayText->SetText(stored);
    if (MenuHandler* menu = MenuHandler::instance()) menu->UpdatePlayerName_Text();
    Toast("Name saved");
}

void AvatarManager::Toast(std::string_view text) {
    if (!toast) return;
    if (toastText) toastText->SetText(text);
    toast->SetActive(false);  // Showing it again starts its timer again.
    toast->SetActive(true);
}

void AvatarManager::AddCash(int amount) {
    // The returned balance replaces the copy before UpdateCashUI draws it.
    playerCash = ProfileStore::AddCash(amount);
    UpdateCashUI();
}

void AvatarManager::WatchAdForCash() {
    AdService* ads = Ads();
    if (!ads) {
        Message("No ad available right now.");
        return;
    }
    // The ad may outlast this screen, so the callback holds a reference it can test instead of a
    // bare `this`.
    Engine::Ref<AvatarManager> self(this);
    // Copied now, so the amount is still at hand if the screen has gone when the reward comes.
    const int reward = rewardCash;
    ads->ShowRewardedAd([self, reward] {
        if (!self) {
            ProfileStore::AddCash(reward);  // The screen went during the ad; the reward still counts.
            return;
        }
        self->AddCash(reward);
        self->Message("You earned " + std::to_string(reward) + " cash!");
        self->Toast("+" + std::to_string(reward));
    });
}

void AvatarManager::RefreshAvatarVisuals() {
    // All entries are redrawn, because a new choice must also clear the mark on the old one.
    for (const Avatar& avatar : avatars) avatar.UpdateVisualState(selectedAvatarId);
}

// playerCash must be up to date before this call: the label here shows that copy, while the menu
// reads the store.
void AvatarManager::UpdateCashUI() {
    if (cashText) cashText->SetText(std::to_string(playerCash));
    if (MenuHandler* menu = MenuHandler::instance()) menu->UpdateCash();
}

void AvatarManager::ShowIcon(int id) {
    const Avatar* avatar = Find(id);
    // An id missing from the list leaves the icon as it is.
    if (!profileIcon || !avatar) return;
    profileIcon->SetTexture(avatar->avatarIcon);
    profileIcon->SetColor(Engine::Color(1.0f));
}

void AvatarManager::Message(std::string_view text) {
    if (messageText) messageText->SetText(text);
}

void AvatarManager::ShowBuyButton(bool show) {
    if (buyButton) buyButton->SetActive(show);
}

}  // namespace Morwick::Shell
