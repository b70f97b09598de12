#include "engine/platform/Prefs.hpp"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <fmt/core.h>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <system_error>
#include <variant>

#include "engine/log/Log.hpp"
#include "engine/runtime/Runtime.hpp"

namespace Engine {
namespace {

namespace fs = std::filesystem;
using Value = std::variant<int, float, std::string>;

constexpr int RetryFrames = 60;  // A failing disk is asked again about once a second, not every frame.

struct State {
    fs::path folder;
    std::map<std::string, Value, std::less<>> values;
    bool dirty = false;
    bool failing = false;  // The last write failed; warned once until one succeeds.
    int retryIn = 0;
    int hook = 0;
};

State& S() {
    static State state;
    return state;
}

fs::path FilePath() { return S().folder / "prefs.json"; }
fs::path PreviousPath() { return S().folder / "prefs.json.previous"; }

std::string Serialise() {
    nlohmann::json ints = nlohmann::json::object(), floats = nlohmann::json::object(),
                   strings = nlohmann::json::object();
    for (const auto& [key, value] : S().values) {
        if (const int* i = std::get_if<int>(&value))
            ints[key] = *i;
        else if (const float* f = std::get_if<float>(&value))
            floats[key] = *f;
        else
            strings[key] = std::get<std::string>(value);
    }
    nlohmann::json root{{"version", 1}, {"ints", ints}, {"floats", floats}, {"strings", strings}};
    // Broken UTF-8 in a string (a name cut mid-character) is replaced rather than lost with the whole file.
    return root.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

/// Reads the file's values into `out`; on failure `why` names the key and what was expected. A value the
/// game never writes (a string among the integers, an integer beyond 32 bits) means the file is not one of
/// ours, so the whole file is refused rather than half of it believed.
bool Deserialise(const std::string& text, std::map<std::string, Value, std::less<>>& out, std::string& why) {
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        why = text.empty() ? "the file is empty" : "not JSON, or cut short";
        return false;
    }
    if (!root.is_object()) {
        why = "expected an object at the top";
        return false;
    }
    constexpr auto kInt = std::numeric_limits<int>::min(), kIntMax = std::numeric_limits<int>::max();
    for (const char* section : {"ints", "floats", "strings"}) {
        auto found = root.find(section);
        if (found == root.end()) continue;
        if (!found->is_object()) {
            why = fmt::format("{}: expected an object of values", section);
            return false;
        }
        for (const auto& [key, value] : found->items()) {
            if (section[0] == 'i' && value.is_number_integer()) {
                const bool fits = value.is_number_unsigned()
                                      ? value.get<uint64_t>() <= uint64_t(kIntMax)
                                      : value.get<int64_t>() >= kInt && value.get<int64_t>() <= kIntMax;
                if (!fits) {
                    why = fmt::format("{}.{}: {} is beyond a 32-bit integer", section, key, value.dump());
                    return false;
                }
                out[key] = value.get<int>();
            } else if (section[0] == 'f' && value.is_number() && std::isfinite(value.get<double>()) &&
                       std::abs(value.get<double>()) <= double(std::numeric_limits<float>::max())) {
                out[key] = value.get<float>();
            } else if (section[0] == 's' && value.is_string()) {
                out[key] = value.get<std::string>();
            } else {
                const char* expected = section[0] == 'i' ? "an integer" : section[0] == 'f' ? "a float" : "a string";
                why = fmt::format("{}.{}: expected {}, got {}", section, key, expected,
                                  value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
                return false;
            }
        }
    }
    return true;
}

bool ReadWhole(const fs::path& path, std::string& text) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    char buffer[4096];
    ssize_t got;
    while ((got = ::read(fd, buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<size_t>(got));
    ::close(fd);
    return got == 0;
}

/// Writes `text` to a temporary file beside `path`, syncs it and renames it over `path`.
bool WriteAtomically(const fs::path& path, const std::string& text, std::string& why) {
    const fs::path temporary = path.string() + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        why = std::strerror(errno);
        return false;
    }
    size_t written = 0;
    bool ok = true;
    while (ok && written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0;
        if (ok) written += static_cast<size_t>(n);
    }
    ok = ok && ::fsync(fd) == 0;
    if (!ok) why = std::strerror(errno);
    ok = ::close(fd) == 0 && ok;
    // The complete file being replaced stays as the previous save, for when the new one is found damaged.
    // Killed between the two renames, the reader finds only the previous save and takes it.
    if (ok && ::rename(path.c_str(), PreviousPath().c_str()) != 0 && errno != ENOENT) {
        why = std::strerror(errno);
        ok = false;
    }
    if (ok && ::rename(temporary.c_str(), path.c_str()) != 0) {
        why = std::strerror(errno);
        ok = false;
    }
    if (!ok) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        return false;
    }
    // The rename itself is only durable once the folder is synced.
    const int dir = ::open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

enum class Read { Absent, Good, Damaged };

/// Reads the values of `path`; a damaged file is set aside as .damaged, with `why` saying what is wrong.
Read ReadValues(const fs::path& path, std::map<std::string, Value, std::less<>>& values, std::string& why) {
    std::error_code error;
    if (!fs::exists(path, error)) return Read::Absent;
    std::string text;
    why = "could not be read";
    if (ReadWhole(path, text) && Deserialise(text, values, why)) return Read::Good;
    values.clear();
    fs::rename(path, path.string() + ".damaged", error);
    return Read::Damaged;
}

void Load() {
    std::map<std::string, Value, std::less<>> values;
    std::string why, previousWhy;
    const Read current = ReadValues(FilePath(), values, why);
    if (current == Read::Good) {
        S().values = std::move(values);
        return;
    }
    // Absent with a previous save beside it: the last write was cut off between its two renames.
    const Read previous = ReadValues(PreviousPath(), values, previousWhy);
    if (previous == Read::Good) {
        S().values = std::move(values);
        S().dirty = true;  // Written back as prefs.json at the end of the first frame.
    }
    if (current == Read::Damaged) {
        Log::Warning("[Prefs] {}: {}; set aside as prefs.json.damaged, {}", FilePath().string(), why,
                     previous == Read::Good ? "going back to the previous save" : "starting from defaults");
    }
    if (previous == Read::Damaged) {
        Log::Warning("[Prefs] {}: {}; set aside as prefs.json.previous.damaged", PreviousPath().string(), previousWhy);
    }
}

std::optional<fs::path> PlatformFolder() {
    char* base = SDL_GetPrefPath("Morwick", "Football");
    if (!base) return std::nullopt;
    fs::path folder(base);
    SDL_free(base);
    return folder;
}

void EndOfFrame() {
    if (!S().dirty || S().folder.empty()) return;
    if (S().failing && --S().retryIn > 0) return;
    Prefs::Save();
}

void Changed() {
    S().dirty = true;
    S().retryIn = 0;  // A new change is worth a fresh attempt.
}

template <class T>
const T* Find(std::string_view key) {
    auto found = S().values.find(key);
    return found == S().values.end() ? nullptr : std::get_if<T>(&found->second);
}

template <class T>
void Store(std::string_view key, T value) {
    auto found = S().values.find(key);
    if (found != S().values.end()) {
        if (const T* old = std::get_if<T>(&found->second); old && *old == value) return;
        found->second = Value(std::move(value));
    } else {
        S().values.emplace(std::string(key), Value(std::move(value)));
    }
    Changed();
}

}  // namespace

bool Prefs::Open(const std::optional<fs::path>& folder) {
    Close();
    std::optional<fs::path> chosen = folder ? folder : PlatformFolder();
    std::error_code error;
    if (chosen) fs::create_directories(*chosen, error);
    if (!chosen || error) {
        Log::Warning("[Prefs] no preferences folder ({}); settings will not be kept",
                     chosen ? chosen->string() : SDL_GetError());
        return false;
    }
    S().folder = *chosen;
    Load();
    if (S().hook == 0) S().hook = Runtime::AddHook(FrameHook::EndFrame, EndOfFrame);
    return true;
}

void Prefs::Close() {
    if (S().dirty) Save();
    if (S().hook != 0) Runtime::RemoveHook(S().hook);
    S() = State();
}

const fs::path& Prefs::Folder() { return S().folder; }

int Prefs::GetInt(std::string_view key, int fallback) {
    const int* value = Find<int>(key);
    return value ? *value : fallback;
}

float Prefs::GetFloat(std::string_view key, float fallback) {
    const float* value = Find<float>(key);
    return value ? *value : fallback;
}

std::string Prefs::GetString(std::string_view key, std::string fallback) {
    const std::string* value = Find<std::string>(key);
    return value ? *value : fallback;
}

void Prefs::SetInt(std::string_view key, int value) { Store(key, value); }
void Prefs::SetFloat(std::string_view key, float value) {
    if (!std::isfinite(value)) {
        Log::Warning("[Prefs] {} not stored: {} is not a number that can be kept", key, value);
        return;
    }
    Store(key, value);
}
void Prefs::SetString(std::string_view key, std::string_view value) { Store(key, std::string(value)); }
bool Prefs::HasKey(std::string_view key) { return S().values.find(key) != S().values.end(); }

void Prefs::DeleteKey(std::string_view key) {
    auto found = S().values.find(key);
    if (found == S().values.end()) return;
    S().values.erase(found);
    Changed();
}

void Prefs::DeleteAll() {
    if (S().values.empty()) return;
    S().values.clear();
    Changed();
}

bool Prefs::Save() {
    if (!S().dirty) return true;
    if (S().folder.empty()) return false;
    std::string why;
    if (!WriteAtomically(FilePath(), Serialise(), why)) {
        if (!S().failing) Log::Warning("[Prefs] could not write {} ({}); will retry", FilePath().string(), why);
        S().failing = true;
        S().retryIn = RetryFrames;
        return false;
    }
    if (S().failing) Log::Info("[Prefs] {} written again", FilePath().string());
    S().failing = false;
    S().dirty = false;
    return true;
}

bool Prefs::Pending() { return S().dirty; }

}  // namespace Engine
