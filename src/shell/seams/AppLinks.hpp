#pragma once
// The three outbound links of the menus. They are configuration: `LoadLinks` reads them from the "links"
// object ({"rateUs", "privacy", "moreGames"}) of the app's one settings asset of outside services, shared
// with the ads; an empty link opens nothing.
#include <string>
#include <string_view>

namespace Morwick::Shell {

struct AppLinks {
    std::string storePage;      ///< The game's page in the app store (rate us).
    std::string privacyPolicy;  ///< The hosted privacy policy.
    std::string makerPage;      ///< The maker's page in the app store (more games).
};

const AppLinks& Links();
void SetLinks(AppLinks links);
inline constexpr const char* kServicesAsset = "Singletons/AdsConfiguration";
/// Reads the links of `resourcePath`; false (nothing changed) when the asset or its "links" is missing.
bool LoadLinks(std::string_view resourcePath = kServicesAsset);
/// Opens one of them in the system browser; an empty one logs a warning and opens nothing.
void OpenAppLink(const std::string& url, std::string_view what);

}  // namespace Morwick::Shell
