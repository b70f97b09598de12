#include "shell/seams/Pictures.hpp"

#include "engine/assets/Assets.hpp"
#include "engine/render/Texture.hpp"

namespace Morwick::Shell {
namespace {

// True once the render module has taught the asset system to read pictures.
template <class T>
concept Readable = requires { Engine::AssetReader<T>::extensions; };

template <class T>
std::shared_ptr<T> LoadIfReadable(std::string_view path) {
    if constexpr (Readable<T>) {
        return std::const_pointer_cast<T>(Engine::Assets::Load<T>(path));
    } else {
        (void)path;
        return nullptr;
    }
}

}  // namespace

std::shared_ptr<Engine::Texture> Picture(std::string_view resourcePath) {
    if (resourcePath.empty()) return nullptr;
    return LoadIfReadable<Engine::Texture>(resourcePath);
}

}  // namespace Morwick::Shell
