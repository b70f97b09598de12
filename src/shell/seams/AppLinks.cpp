/*
 * Holds the menus' links in one module-wide value, which SetLinks or a successful LoadLinks
 * replaces whole, and opens a link on request.
 */
#include "shell/seams/AppLinks.hpp"

#include <span>
#include "engine/assets/Assets.hpp"
#include "engine/assets/Json.hpp"
#include "engine/log/Log.hpp"
#include "engine/platform/Platform.hpp"

namespace Morwick::Shell {
namespace {
AppLinks links;
constexpr std::string_view kJsonExtension[] = {".json"};
constexpr std::span<const std::string_view> kJson{kJsonExtension};
}  // namespace

const AppLinks& Links() { return links; }
void SetLinks(AppLinks value) { links = std::move(value); }

bool LoadLinks(std::string_view resourcePath) {
    if (!Engine::Assets::Locate(resourcePath, kJson)) return false;
    auto document = Engine::JsonDocument::Load(resourcePath);
    if (!document) return false;
    const Engine::JsonNode node = document->Root()["links"];
    if (!node.IsObject()) return false;
    // Filled apart and moved in last, after every early return, so a failed load keeps the old
    // links. A key absent from "links" reads as empty and does replace the earlier link.
    AppLinks read;
    read.storePage = node.String("rateUs", "");
    read.privacyPolicy = node.String("privacy", "");
    read.makerPage = node.String("moreGames", "");
    links = std::move(read);
    return true;
}

void OpenAppLink(const std::string& url, std::string_view what) {
    if (url.empty()) {
        Engine::Log::Warning("[MenuHandler] no link is configured for {}", what);
        return;
    }
    Engine::Platform::OpenLink(url);
}

}  // namespace Morwick::Shell
