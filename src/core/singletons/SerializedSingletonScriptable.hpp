#pragma once
// Base of a settings asset reached through `Current`, read on first use from "Singletons/" followed by the
// class name ("Singletons/EngineSettings.json") and kept for the rest of the run.
//
// A settings type `T` derives from this base, is default-constructible and reads itself with
// `void Read(const Engine::JsonNode& root)`, reporting bad values through the node (which counts them
// as data errors). A missing file leaves `Current` empty, logs nothing, and is looked for again on the
// next read; a file that is not valid JSON is reported once and left empty.
#include <memory>
#include <string>

#include "core/utilities/TypeName.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/assets/Json.hpp"

namespace Morwick::Scriptables {

template <class T>
class SerializedSingletonScriptable {
public:
    static const T* Current() {
        if (!_Current && !unreadable_) {
            const std::string path = "Singletons/" + ObjectName();
            _Current = LoadFrom(path);
            // A file that is there but is not JSON was reported once; reading it again would only repeat that.
            unreadable_ = !_Current && Exists(path);
        }
        return _Current.get();
    }

    /// The class name of `T`, without namespaces.
    static const std::string& ObjectName() { return Utilities::ShortTypeName<T>(); }

    /// Reads a settings file of this type at any resource path; null when there is no file there.
    static std::shared_ptr<const T> LoadFrom(const std::string& resourcePath) {
        if (!Exists(resourcePath)) return nullptr;
        auto document = Engine::JsonDocument::Load(resourcePath);
        if (!document) return nullptr;
        auto asset = std::make_shared<T>();
        asset->Read(document->Root());
        return asset;
    }

    /// Puts a given asset in place, or forgets the cached one (null) so the next read loads again: for tests
    /// and tools that switch the assets folder.
    static void SetCurrent(std::shared_ptr<const T> asset) {
        _Current = std::move(asset);
        unreadable_ = false;
    }

protected:
    SerializedSingletonScriptable() = default;

private:
    static bool Exists(const std::string& resourcePath) {
        static constexpr std::string_view extensions[] = {".json"};
        return Engine::Assets::Locate(resourcePath, extensions).has_value();
    }

    inline static std::shared_ptr<const T> _Current;
    inline static bool unreadable_ = false;
};

}  // namespace Morwick::Scriptables
