#pragma once
// Pictures for the shell's screens, by resource path ("textures/menu/title"). Null for an empty path, a
// missing file (after an error in the log), or while no picture reader is linked; an image without a
// picture draws its plain colour instead.
#include <memory>
#include <string_view>

namespace Engine {
class Texture;
}

namespace Morwick::Shell {

std::shared_ptr<Engine::Texture> Picture(std::string_view resourcePath);

}  // namespace Morwick::Shell
