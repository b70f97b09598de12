#pragma once
// The profile screen of the main menu: its own canvas above the menu, closed until the profile chip opens it.
#include <functional>
#include <memory>
#include <vector>
#include "engine/ui/Builder.hpp"
#include "engine/ui/Text.hpp"

namespace Morwick::Shell {

struct ProfileScreen {
    Engine::Ui::Node root;                                                        ///< The canvas; inactive.
    std::vector<Engine::Ref<Engine::Text>> cashTexts;                             ///< For the menu to refresh.
    std::function<std::shared_ptr<Engine::Texture>(int avatarId)> avatarPicture;  ///< Null for an unknown id.
};

ProfileScreen BuildProfileScreen(float loadingSeconds);

}  // namespace Morwick::Shell
