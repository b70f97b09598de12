/*
 * Turns the profile's JSON document into plain lists of avatars and balls, in document order. A
 * document that does not load gives empty lists and the default reward.
 */
#include "shell/scenes/ProfileItems.hpp"

#include "engine/assets/Json.hpp"

namespace Morwick::Shell {

ProfileItems ProfileItems::Load(std::string_view resourcePath) {
    ProfileItems items;
    auto document = Engine::JsonDocument::Load(resourcePath);
    if (!document) return items;
    const Engine::JsonNode root = document->Root();
    items.rewardCash = root.Int("rewardCash", items.rewardCash);
    for (const Engine::JsonNode& node : root["avatars"].Items()) {
        items.avatars.push_back({node["id"].Int(), node["picture"].String(), node["price"].Int()});
    }
    for (const Engine::JsonNode& node : root["balls"].Items()) {
        items.balls.push_back(
            {node["id"].Int(), node["name"].String(), node["picture"].String(), node["material"].String()});
    }
    bool hasFirst = false;
    for (const Avatar& avatar : items.avatars) hasFirst = hasFirst || avatar.id == 1;
    // Avatar 1 is the one the store treats as unlocked from the start. Its absence is reported,
    // yet the items are still returned.
    if (!hasFirst) root["avatars"].Fail("needs the free avatar with id 1");
    return items;
}

}  // namespace Morwick::Shell
