/*
 * Finds the assets folder, turns resource paths into files below it and remembers what was loaded
 * from them. `FindRoot` tries its candidates in order and hands the first that fits to `SetRoot`;
 * `Locate`, `ReadFile` and `List` then join their paths to that root. The header's `Load` drives
 * the private half: it asks `Cached`, then `HasFailed`, then `Open`, and ends in `Remember` or
 * `Fail`. The cache and the failure set are shared by all asset types and take no lock, so calls
 * from several threads must not overlap.
 */
#include "engine/assets/Assets.hpp"

#include <SDL.h>

#include <fmt/format.h>
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include "engine/assets/Json.hpp"
#include "engine/log/Log.hpp"

namespace Engine {
namespace {

namespace fs = std::filesystem;

// Empty until `SetRoot` runs; paths joined to it before that are relative to the working
// directory.
fs::path root;

// The type is part of the key, so one path read as two types gives two separate entries. That is
// also what makes the cast from `const void` back to T in `Load` valid.
struct CacheKey {
    std::type_index type;
    std::string path;
    auto operator<=>(const CacheKey& other) const {
        if (type != other.type) return type < other.type ? std::strong_ordering::less : std::strong_ordering::greater;
        return path <=> other.path;
    }
    bool operator==(const CacheKey&) const = default;
};

// Weak pointers, so the cache never keeps an asset alive by itself.
std::map<CacheKey, std::weak_ptr<const void>>& Cache() {
    static std::map<CacheKey, std::weak_ptr<const void>> cache;
    return cache;
}

// Paths that failed to load, so each is reported once rather than by every holder that asks for it.
std::set<CacheKey>& Failures() {
    static std::set<CacheKey> failures;
    return failures;
}

// A folder merely called assets is not enough: it must hold a "materials" entry. The error codes
// turn an unreadable path into a plain no instead of an exception.
bool IsAssetsFolder(const fs::path& path) {
    std::error_code error;
    return fs::is_directory(path, error) && fs::exists(path / "materials", error);
}

// A path that climbs out of assets/ is refused: data names files, never places.
bool IsInside(std::string_view relative) {
    const fs::path path(relative);
    if (path.is_absolute()) return false;
    // Compares whole path parts, so "a..b" passes while "a/../b" is refused, although it would end
    // up inside. An empty path passes too and means the root itself.
    for (const auto& part : path) {
        if (part == "..") return false;
    }
    return true;
}

/// Where the running program lies. Asked of the system first: a program started through PATH has only its
/// bare name in argv[0], which would be taken for a file in the working directory.
std::optional<fs::path> ProgramFolder(const char* programPath) {
    std::error_code error;
    if (char* base = SDL_GetBasePath()) {
        fs::path folder = fs::weakly_canonical(fs::path(base), error);
        SDL_free(base);
        // SDL's base path ends in a separator. If that survives the canonical form, the path has
        // no file name and `parent_path` only strips the separator; otherwise the path is already
        // the folder.
        if (!error && !folder.empty()) return folder.has_filename() ? folder : folder.parent_path();
    }
    if (!programPath) return std::nullopt;
    return fs::weakly_canonical(fs::path(programPath), error).parent_path();
}

}  // namespace

// A given folder is the sole candidate, so a wrong one is an error and never falls back to a
// search. Without it the order is the environment variable, the working directory and its parents,
// then the program's folder and its parents.
bool Assets::FindRoot(const std::optional<fs::path>& given, const char* programPath) {
    std::vector<fs::path> candidates;
    if (given) {
        candidates.push_back(*given);
    } else {
        // An environment path that is no assets folder is passed over without a message and the
        // search goes on.
        if (const char* env = std::getenv("MORWICK_ASSETS"); env && *env) candidates.emplace_back(env);
        std::error_code error;
        for (fs::path dir = fs::current_path(error); !dir.empty(); dir = dir.parent_path()) {
            candidates.push_back(dir / "assets");
            // The parent of a file system root is that root itself, so without this break the loop
            // would never end.
            if (dir == dir.parent_path()) break;
        }
        if (auto programFolder = ProgramFolder(programPath)) {
            for (fs::path dir = *programFolder; !dir.empty(); dir = dir.parent_path()) {
                candidates.push_back(dir / "assets");
                candidates.push_back(dir / "share" / "morwick" / "assets");
                if (dir == dir.parent_path()) break;
            }
        }
    }
    for (const auto& candidate : candidates) {
        if (IsAssetsFolder(candidate)) {
            SetRoot(fs::weakly_canonical(candidate));
            return true;
        }
    }
    if (given) {
        Log::Error("[Assets] {} is not an assets folder", given->string());
    } else {
        Log::Error("[Assets] no assets folder found; give one with --assets DIR");
    }
    return false;
}

void Assets::SetRoot(fs::path path) {
    root = std::move(path);
    // Both are tied to the old root: a cached asset came from its files, and a path that failed
    // there may exist under the new one. Assets still held elsewhere stay alive but are no longer
    // found here.
    Cache().clear();
    Failures().clear();
}

const fs::path& Assets::Root() { return root; }

std::optional<fs::path> Assets::Locate(std::string_view resourcePath, std::span<const std::string_view> extensions) {
    if (!IsInside(resourcePath)) return std::nullopt;
    std::error_code error;
    for (auto extension : extensions) {
        // The extension is appended as text, not swapped in, so a name with a dot keeps it:
        // "ball.v2" with ".png" gives "ball.v2.png". The order of `extensions` is the order of
        // preference.
        fs::path path = root / (std::string(resourcePath) + std::string(extension));
        if (fs::is_regular_file(path, error)) return path;
    }
    return std::nullopt;
}

std::optional<AssetFile> Assets::ReadFile(std::string_view relativePath) {
    if (!IsInside(relativePath)) return std::nullopt;
    const fs::path path = root / relativePath;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    AssetFile file;
    file.path = path;
    // Only the last extension goes and slashes point forward, so "Sound/Goal.wav" gives
    // "Sound/Goal" on each platform.
    file.resourcePath = fs::path(relativePath).replace_extension().generic_string();
    file.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return file;
}

std::vector<std::string> Assets::List(std::string_view folder, std::span<const std::string_view> extensions,
                                      bool recursive) {
    std::vector<std::string> found;
    if (!IsInside(folder)) return found;
    const fs::path base = root / folder;
    std::error_code error;
    if (!fs::is_directory(base, error)) return found;
    auto consider = [&](const fs::directory_entry& entry) {
        if (!entry.is_regular_file()) return;
        // The comparison is exact, case and leading dot included.
        const std::string extension = entry.path().extension().string();
        if (std::find(extensions.begin(), extensions.end(), extension) == extensions.end()) return;
        // Lexical, so a linked folder keeps the name it was reached by.
        found.push_back(entry.path().lexically_relative(root).replace_extension().generic_string());
    };
    if (recursive) {
        for (const auto& entry : fs::recursive_directory_iterator(base, error)) consider(entry);
    } else {
        for (const auto& entry : fs::directory_iterator(base, error)) consider(entry);
    }
    // Directory iteration has no defined order; sorting gives the same list on each machine, which
    // `LoadAll` relies on for its name order.
    std::sort(found.begin(), found.end());
    return found;
}

size_t Assets::LoadedCount() {
    // Entries of freed assets stay in the map until `Cached` meets them, so the map's size would
    // count too many.
    return static_cast<size_t>(
        std::count_if(Cache().begin(), Cache().end(), [](const auto& entry) { return !entry.second.expired(); }));
}

std::shared_ptr<const void> Assets::Cached(std::type_index type, std::string_view resourcePath) {
    auto& cache = Cache();
    auto found = cache.find(CacheKey{type, std::string(resourcePath)});
    if (found == cache.end()) return nullptr;
    // Locking before the test gives the caller its own share, so the asset cannot vanish between
    // check and use. An expired entry is erased, and the null makes `Load` read the file again.
    auto asset = found->second.lock();
    if (!asset) cache.erase(found);
    return asset;
}

void Assets::Remember(std::type_index type, std::string_view resourcePath, std::shared_ptr<const void> asset) {
    Cache()[CacheKey{type, std::string(resourcePath)}] = asset;
}

std::optional<AssetFile> Assets::Open(std::string_view resourcePath, std::span<const std::string_view> extensions) {
    auto path = Locate(resourcePath, extensions);
    if (!path) {
        // Several extensions are shown as one group: "Models/ball" with ".glb" and ".gltf" logs
        // "Models/ball{.glb,.gltf}: file not found".
        const std::string expected =
            extensions.size() == 1 ? std::string(extensions[0]) : fmt::format("{{{}}}", fmt::join(extensions, ","));
        Log::Error("{}{}: file not found", resourcePath, expected);
        return std::nullopt;
    }
    // `ReadFile` takes a path below the root and joins the root itself, so the located path is
    // made relative again first.
    auto file = ReadFile(path->lexically_relative(root).generic_string());
    if (!file) Log::Error("{}: cannot be read", path->string());
    return file;
}

bool Assets::HasFailed(std::type_index type, std::string_view resourcePath) {
    return Failures().contains(CacheKey{type, std::string(resourcePath)});
}

void Assets::Fail(std::type_index type, std::string_view resourcePath) {
    // The entry stays until `SetRoot` clears it, so a file repaired meanwhile is not tried again
    // under the same root.
    Failures().insert(CacheKey{type, std::string(resourcePath)});
    DataErrors::Count(1);
}

}  // namespace Engine
