#pragma once
// The profile as stored in the preferences: cash, name, avatars and ball. Every write here reaches the
// preferences file at the end of the frame, all of a frame's writes in one file, so a purchase's cash and
// unlock land together or not at all.
#include <string>
#include <string_view>

namespace Morwick::Shell {

class ProfileStore {
public:
    static constexpr const char* kFirstTimePlay = "FirstTimePlay";
    static constexpr const char* kSelectedBall = "SelectedBall";
    static constexpr const char* kPlayerCash = "PlayerCash";
    static constexpr const char* kPlayerName = "PlayerName";
    static constexpr const char* kSelectedAvatar = "SelectedAvatar";
    static constexpr const char* kAvatarUnlockedPrefix = "AvatarUnlocked_";
    static constexpr const char* kDefaultName = "Your Name";

    /// On the very first run: marks it done and stores ball 1. Later runs write nothing.
    static void ApplyFirstRunDefaults();

    /// Stored cash, never negative.
    static int Cash();
    /// Adds `amount` (a negative one takes away) and stores the sum, held within 0 and the largest int.
    static int AddCash(long long amount);

    static std::string UnlockKey(int avatarId);
    /// Avatar 1 is unlocked from the start; others once bought.
    static bool IsUnlocked(int avatarId);
    static void Unlock(int avatarId);

    enum class Purchase { Bought, AlreadyUnlocked, NotEnoughCash };
    /// Takes `price` from the cash, unlocks the avatar and selects it, or changes nothing.
    static Purchase Buy(int avatarId, int price);

    /// The stored name, made safe to show: broken UTF-8 becomes U+FFFD, control characters go.
    static std::string Name(std::string_view fallback = {});
    static void SetName(std::string_view name);
    /// `text` with invalid UTF-8 replaced and control characters and line breaks removed.
    static std::string CleanName(std::string_view text);
};

}  // namespace Morwick::Shell
