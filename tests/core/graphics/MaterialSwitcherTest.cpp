// The first override for the running system wins; with none, the default shows.
#include "core/CoreTestSupport.hpp"
#include "core/graphics/PlatformDependentMaterialSwitcher.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/scene/GameObject.hpp"

using Morwick::Graphics::PlatformDependentMaterialSwitcher;

namespace {

class MaterialSwitcherTest : public CoreTest::WorldTest {};

TEST_F(MaterialSwitcherTest, TakesTheFirstOverrideOfTheRunningSystem) {
    // Asking for the running system's name lets the same cases hold on whichever platform the
    // tests run.
    const std::string here(Engine::Platform::Name());
    auto plain = std::make_shared<Engine::Material>("standard");
    // The three unlit materials are separate objects. The check compares pointers, so it tells
    // which entry was chosen although their shader name is the same.
    auto first = std::make_shared<Engine::Material>("unlit");
    auto second = std::make_shared<Engine::Material>("unlit");
    auto elsewhere = std::make_shared<Engine::Material>("unlit");
    // No entries and no matching entry both fall back to the default. In the last case the foreign
    // entry is passed over and the first of two matches wins, so order in the list decides.
    const struct {
        std::vector<PlatformDependentMaterialSwitcher::MaterialEntry> overrides;
        std::shared_ptr<Engine::Material> shown;
    } cases[] = {
        {{}, plain},
        {{{"NoSuchSystem", elsewhere}}, plain},
        {{{"NoSuchSystem", elsewhere}, {here, first}, {here, second}}, first},
    };
    for (const auto& c : cases) {
        auto& object = Engine::GameObject::Create("Board", nullptr, false);
        auto& renderer = object.AddComponent<Engine::MeshRenderer>();
        auto& switcher = object.AddComponent<PlatformDependentMaterialSwitcher>();
        switcher.defaultMaterial = plain;
        // Set while the object is inactive, because the choice is made on waking.
        switcher.overrides = c.overrides;
        object.SetActive(true);  // Created inactive so the settings are in place when it wakes.
        EXPECT_EQ(renderer.SharedMaterial(), c.shown) << c.overrides.size() << " overrides";
    }
}

}  // namespace
