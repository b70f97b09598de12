/*
 * Keeps the enabled lights in a list that they join in OnEnable and leave in OnDisable, so the
 * order of enabling decides which directional light is the sun.
 */
#include "engine/render/Light.hpp"

#include <algorithm>

namespace Engine {

namespace {
std::vector<Light*>& EnabledList() {
    static std::vector<Light*> list;
    return list;
}
}  // namespace

const std::vector<Light*>& Light::All() { return EnabledList(); }

Light* Light::Sun() {
    for (Light* light : EnabledList()) {
        if (light->type == Type::Directional) return light;
    }
    return nullptr;
}

void Light::OnEnable() { EnabledList().push_back(this); }
void Light::OnDisable() { std::erase(EnabledList(), this); }

}  // namespace Engine
