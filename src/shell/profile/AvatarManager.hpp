#pragma once
// The profile screen: the avatar grid with prices and locks, the buy button, the name field, the two tabs
// (avatars and balls) and the cash, earned by a rewarded ad.
#include <memory>
#include <string>
#include <vector>
#include "engine/scene/Component.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/TextField.hpp"

namespace Morwick::Shell {

class AvatarManager : public Engine::Component {
public:
    struct Avatar {
        int id = 1;
        Engine::Ref<Engine::Button> avatarButton;
        std::shared_ptr<Engine::Texture> avatarIcon;
        int price = 0;                                   ///< Cash.
        Engine::Ref<Engine::GameObject> lockedOverlay;   ///< Optional.
        Engine::Ref<Engine::GameObject> hoverIndicator;  ///< Optional.

        bool IsUnlocked() const;
        void Unlock() const;
        /// The lock shows while locked; the highlight only on the unlocked, selected avatar.
        void UpdateVisualState(int selectedId) const;
    };

    std::vector<Avatar> avatars;
    Engine::Ref<Engine::Image> profileIcon;
    Engine::Ref<Engine::GameObject> buyButton;
    Engine::Ref<Engine::Text> buyButtonText;
    Engine::Ref<Engine::Text> messageText;
    Engine::Ref<Engine::TextField> playerNameInput;
    Engine::Ref<Engine::Text> playerNameDisplayText;  ///< Optional.
    Engine::Ref<Engine::GameObject> Avatar_Header, Avatar_Icons, FootBall_Header, FootBall_Icons;
    Engine::Ref<Engine::Text> cashText;  ///< The screen's own cash line; optional.
    /// A short notice that hides itself (it carries a `DisablePanelTimer`); optional.
    Engine::Ref<Engine::GameObject> toast;
    Engine::Ref<Engine::Text> toastText;
    int rewardCash = 100;  ///< What one watched rewarded ad earns.

    int selectedAvatarId = 1;
    int playerCash = 0;

    void Start() override;

    void OnAvatarButtonClicked(int id);
    void BuySelectedAvatar();
    void AvatarSelection();
    void FootballSelection();
    void SavePlayerName();
    void AddCash(int amount);
    /// Offers the rewarded ad; its reward calls `AddCash(rewardCash)`.
    void WatchAdForCash();

    void LoadSelectedAvatar();
    void LoadPlayerName();
    void RefreshAvatarVisuals();
    void UpdateCashUI();

    /// The entry of `id`, or null.
    const Avatar* Find(int id) const;

private:
    void ShowIcon(int id);
    void Message(std::string_view text);
    void ShowBuyButton(bool show);
    void Toast(std::string_view text);
};

}  // namespace Morwick::Shell
