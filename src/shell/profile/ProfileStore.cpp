/*
 * Reads and writes the player's profile through the preferences, holding no state of its own, so
 * each call sees what was last stored. Cash is clamped on reading as well as on adding, and a
 * purchase is decided entirely before its first write. Names are cleaned both when saved and when
 * read, so a damaged stored value is still repaired on its way to the screen.
 */
#include "shell/profile/ProfileStore.hpp"

#include <algorithm>
#include <climits>
#include "engine/platform/Prefs.hpp"

namespace Morwick::Shell {
namespace {

// Length of the valid UTF-8 sequence at `at`, or 0 when the bytes there are not one.
size_t ValidSequence(std::string_view text, size_t at) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    size_t length = 0;
    char32_t min = 0;
    char32_t code = 0;
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0)
        length = 2, min = 0x80, code = lead & 0x1F;
    else if ((lead & 0xF0) == 0xE0)
        length = 3, min = 0x800, code = lead & 0x0F;
    else if ((lead & 0xF8) == 0xF0)
        length = 4, min = 0x10000, code = lead & 0x07;
    else
        return 0;
    // A sequence cut off by the end of the text is refused here, before the loop could read past
    // it.
    if (at + length > text.size()) return 0;
    for (size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return 0;
        code = (code << 6) | (byte(at + i) & 0x3F);
    }
    // A sequence can be well formed and still be illegal: C0 80 decodes to 0, under the two-byte
    // minimum of 0x80, so it is refused as overlong. Surrogates and values past U+10FFFF go the
    // same way.
    if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return length;
}

}  // namespace

void ProfileStore::ApplyFirstRunDefaults() {
    if (Engine::Prefs::GetInt(kFirstTimePlay, 0) != 0) return;
    Engine::Prefs::SetInt(kFirstTimePlay, 1);
    Engine::Prefs::SetInt(kSelectedBall, 1);
}

int ProfileStore::Cash() { return std::max(0, Engine::Prefs::GetInt(kPlayerCash, 0)); }

int ProfileStore::AddCash(long long amount) {
    // The sum is made in long long so that it cannot wrap for an int-sized amount: 100 added to
    // INT_MAX - 10 stores INT_MAX, and -50 added to 30 stores 0.
    const long long sum = std::clamp(static_cast<long long>(Cash()) + amount, 0LL, static_cast<long long>(INT_MAX));
    Engine::Prefs::SetInt(kPlayerCash, static_cast<int>(sum));
    return static_cast<int>(sum);
}

std::string ProfileStore::UnlockKey(int avatarId) { return kAvatarUnlockedPrefix + std::to_string(avatarId); }

bool ProfileStore::IsUnlocked(int avatarId) {
    return Engine::Prefs::GetInt(UnlockKey(avatarId), avatarId == 1 ? 1 : 0) == 1;
}

void ProfileStore::Unlock(int avatarId) { Engine::Prefs::SetInt(UnlockKey(avatarId), 1); }

ProfileStore::Purchase ProfileStore::Buy(int avatarId, int price) {
    if (IsUnlocked(avatarId)) return Purchase::AlreadyUnlocked;
    const int cash = Cash();
    // A negative price is refused under the same result as too little cash; otherwise the
    // subtraction below would add cash.
    if (price < 0 || cash < price) return Purchase::NotEnoughCash;
    // One frame, one file: the three values are written together.
    Engine::Prefs::SetInt(kPlayerCash, cash - price);
    Unlock(avatarId);
    Engine::Prefs::SetInt(kSelectedAvatar, avatarId);
    return Purchase::Bought;
}

std::string ProfileStore::Name(std::string_view fallback) {
    if (!Engine::Prefs::HasKey(kPlayerName)) return std::string(fallback);
    return CleanName(Engine::Prefs::GetString(kPlayerName));
}

void ProfileStore::SetName(std::string_view name) {
    Engine::Prefs::SetString(kPlayerName, CleanName(name));
    Engine::Prefs::Save();
}

std::string ProfileStore::CleanName(std::string_view text) {
    std::string clean;
    clean.reserve(text.size());
    for (size_t at = 0; at < text.size();) {
        const size_t length = ValidSequence(text, at);
        if (length == 0) {
            clean += "\xEF\xBF\xBD";
            // Only one byte is skipped, so a good character after a broken lead survives: E2
            // followed by "(" gives U+FFFD and then "(".
            ++at;
            continue;
        }
        const unsigned char lead = static_cast<unsigned char>(text[at]);
        if (length > 1 || (lead >= 0x20 && lead != 0x7F)) clean.append(text.substr(at, length));
        at += length;
    }
    return clean;
}

}  // namespace Morwick::Shell
