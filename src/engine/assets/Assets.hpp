#pragma once
// The files of assets/, found by resource path, and the typed assets read from them.
//
// A resource path is a path below assets/ without its extension ("Numbers/number7", "Sound/Goal"); case
// counts. A loaded asset is shared: every holder keeps it alive, and it is freed when the last lets go, so
// releasing is dropping the pointer. Loading the same path again while it is held returns the same object.
//
// A type becomes loadable by specialising `AssetReader` next to it:
//
//     template <> struct AssetReader<Texture> {
//         static constexpr std::string_view extensions[] = {".png"};
//         static std::shared_ptr<Texture> Read(const AssetFile& file);  // null after logging why
//     };
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>
#include "engine/task/Task.hpp"
#include "engine/task/Waits.hpp"

namespace Engine {

/// One file below assets/, read whole.
struct AssetFile {
    std::string resourcePath;    ///< Without extension.
    std::filesystem::path path;  ///< On disk, for messages.
    std::vector<unsigned char> bytes;

    std::string_view Text() const { return {reinterpret_cast<const char*>(bytes.data()), bytes.size()}; }
};

template <class T>
using AssetPtr = std::shared_ptr<const T>;

template <class T>
struct AssetReader;

class Assets {
public:
    /// Uses `given` if set, else $MORWICK_ASSETS, else the first assets/ found in the working directory, beside
    /// the program or above it. False (after logging) when there is none.
    static bool FindRoot(const std::optional<std::filesystem::path>& given, const char* programPath);
    static void SetRoot(std::filesystem::path root);
    static const std::filesystem::path& Root();

    /// The file at `resourcePath` with the first of `extensions` that exists.
    static std::optional<std::filesystem::path> Locate(std::string_view resourcePath,
                                                       std::span<const std::string_view> extensions);
    /// Reads a file by its path below assets/, extension included. Empty if it does not exist.
    static std::optional<AssetFile> ReadFile(std::string_view relativePath);
    /// Resource paths of the files in `folder` (and below it, when recursive) that have one of `extensions`,
    /// sorted by name.
    static std::vector<std::string> List(std::string_view folder, std::span<const std::string_view> extensions,
                                         bool recursive = false);

    /// The asset at `resourcePath`, or null. A missing or unreadable file is a data error (the app ends
    /// before play): it is logged once, in one line that names the file, and later loads of the same path
    /// give null without another line until the root changes. Use `Locate` to ask whether a file exists.
    template <class T>
    static AssetPtr<T> Load(std::string_view resourcePath) {
        const std::type_index type(typeid(T));
        if (auto cached = Cached(type, resourcePath)) return std::static_pointer_cast<const T>(cached);
        if (HasFailed(type, resourcePath)) return nullptr;
        auto file = Open(resourcePath, AssetReader<T>::extensions);
        std::shared_ptr<const T> asset = file ? AssetReader<T>::Read(*file) : nullptr;
        if (asset)
            Remember(type, resourcePath, asset);
        else
            Fail(type, resourcePath);
        return asset;
    }

    /// Every asset of type T directly in `folder`, in name order.
    template <class T>
    static std::vector<AssetPtr<T>> LoadAll(std::string_view folder) {
        std::vector<AssetPtr<T>> assets;
        for (const auto& path : List(folder, AssetReader<T>::extensions)) {
            if (auto asset = Load<T>(path)) assets.push_back(std::move(asset));
        }
        return assets;
    }

    /// Like `Load`, but the result arrives in a later frame, as a streamed load would.
    template <class T>
    static Task<AssetPtr<T>> LoadAsync(std::string resourcePath) {
        co_await NextFrame();
        co_return Load<T>(resourcePath);
    }

    /// Assets currently held by someone; tools watch it for leaks.
    static size_t LoadedCount();

private:
    static std::shared_ptr<const void> Cached(std::type_index type, std::string_view resourcePath);
    static void Remember(std::type_index type, std::string_view resourcePath, std::shared_ptr<const void> asset);
    static bool HasFailed(std::type_index type, std::string_view resourcePath);
    /// Counts a failed load as a data error; its line was written by `Open` or the reader.
    static void Fail(std::type_index type, std::string_view resourcePath);
    static std::optional<AssetFile> Open(std::string_view resourcePath, std::span<const std::string_view> extensions);
};

}  // namespace Engine
