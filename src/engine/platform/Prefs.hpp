#pragma once
// The player's stored preferences: integers, floats and strings by key.
//
// Values live in memory and are written whole to prefs.json in the preferences folder at the end of a
// frame that changed them, so writes made together (cash and an unlocked avatar) land together. A write
// goes to a temporary file that is synced; the file it replaces becomes prefs.json.previous and the new
// one is renamed into place: a crash leaves a complete save, never half of one. A write that fails keeps
// the old file and the values in memory, warns once and is retried about once a second.
//
// A file that cannot be read (cut short, not JSON, a value of the wrong type or beyond its type's range)
// is renamed prefs.json.damaged with a warning naming the key, and the game goes back to the previous
// save, or to defaults when there is none.
//
// A key holds one type at a time: setting it with another type replaces it, and reading it as another
// type gives the fallback.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class Prefs {
public:
    /// Reads the preferences of `folder`, or of the platform's preferences folder when none is given, and
    /// saves at the end of every frame that changed them. False (after a warning) when no folder can be
    /// had: the values then live in memory only, and the game plays on.
    static bool Open(const std::optional<std::filesystem::path>& folder);
    /// Saves what is pending and forgets everything; for shutdown and tests.
    static void Close();
    static const std::filesystem::path& Folder();

    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0.0f);
    static std::string GetString(std::string_view key, std::string fallback = {});
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    /// Writes now when something changed; true when the file holds the values in memory.
    static bool Save();
    /// Changes not yet on disk (a failed write leaves them pending).
    static bool Pending();
};

}  // namespace Engine
