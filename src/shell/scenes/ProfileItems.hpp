#pragma once
// The avatars and balls the profile offers, with their prices: assets/config/profile.json.
#include <string>
#include <vector>

namespace Morwick::Shell {

struct ProfileItems {
    struct Avatar {
        int id = 1;
        std::string picture;  ///< Resource path.
        int price = 0;        ///< Cash.
    };
    struct Ball {
        int id = 1;
        std::string name;
        std::string picture;   ///< The preview's resource path.
        std::string material;  ///< The ball model's material in play scenes.
    };
    int rewardCash = 100;  ///< Cash for one rewarded ad.
    std::vector<Avatar> avatars;
    std::vector<Ball> balls;

    /// Reads `resourcePath`; bad data is reported with its key and gives what could be read.
    static ProfileItems Load(std::string_view resourcePath = "config/profile");
};

}  // namespace Morwick::Shell
