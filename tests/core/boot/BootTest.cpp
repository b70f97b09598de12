// Boot swaps its own scene away half-way; the main menu must still come, once, at the mode's speed.
#include "core/CoreTestSupport.hpp"
#include "core/boot/Boot.hpp"
#include "core/events/EventManager.hpp"
#include "core/events/UIEvents.hpp"
#include "core/loaders/UILoader.hpp"
#include "core/singletons/DontDestroy.hpp"
#include "engine/assets/Templates.hpp"
#include "engine/scene/GameObject.hpp"

using Morwick::Events::EventManager;
using Morwick::UI::Events::MainMenuEvent;

namespace {

// Takes down the state of the world at the moment the event arrives, since a look after the frames
// have run could not tell what was already true when the menu opened.
struct MenuWatch {
    int raised = 0;
    std::string sceneAtEvent;
    bool bundleAtEvent = false;
    // Starts with the value the test rejects, so an event that never comes cannot pass as Boot's
    // object being gone.
    bool bootAliveAtEvent = true;
    // Turns false once the object is destroyed, so it can be tested after the scene that held it
    // is gone.
    Engine::Ref<Engine::GameObject> bootObject;

    void OnMainMenu(const std::shared_ptr<MainMenuEvent>&) {
        ++raised;
        sceneAtEvent = Engine::World::ActiveScene();
        bundleAtEvent = Engine::World::FindRoot("GeneralUI") != nullptr;
        bootAliveAtEvent = static_cast<bool>(bootObject);
    }
};

class BootTest : public CoreTest::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        Engine::Time::SetTimeScale(1.0f);
        // Subscribed before any scene loads, so no early event is missed.
        EventManager::Subscribe<MainMenuEvent>(&watch, &MenuWatch::OnMainMenu);
        // The function runs when the scene is loaded, not here, so a test may still change
        // bundleKey beforehand.
        Engine::World::RegisterScene("Entry", [this] {
            auto& holder = Engine::GameObject::Create("Loaders");
            // Loading the default scene would otherwise remove the loader together with Boot's
            // object.
            holder.AddComponent<Morwick::Utilities::DontDestroy>();
            holder.AddComponent<Morwick::UI::UILoader>().GeneralUILoader.templateKey = bundleKey;
            auto& boot = Engine::GameObject::Create("Boot");
            boot.AddComponent<Morwick::Boot>();
            watch.bootObject = Engine::Ref<Engine::GameObject>(&boot);
        });
        Engine::Templates::Register("GeneralUI", [](Engine::Transform* parent) -> Engine::GameObject& {
            auto& bundle = Engine::GameObject::Create("GeneralUI", parent);
            // The bundle has to outlive the scene change too, since the watcher looks for it among
            // the roots when the event arrives.
            bundle.DontDestroyOnLoad();
            return bundle;
        });
    }
    void TearDown() override {
        // The subscription holds the address of a member of this fixture and must end before the
        // fixture does.
        EventManager::UnSubscribe<MainMenuEvent>(&watch, &MenuWatch::OnMainMenu);
        Engine::Time::SetTimeScale(1.0f);
        WorldTest::TearDown();
    }

    MenuWatch watch;
    std::string bundleKey = "GeneralUI";
};

TEST_F(BootTest, RaisesTheMainMenuOnceAtOneAndAHalfAfterItsSceneIsGone) {
    // The flow must belong to nobody: neither the scene load that removes Boot's object, nor that object's
    // destruction while the bundle is still loading, may end it.
    for (const bool destroyWhileLoading : {false, true}) {
        SCOPED_TRACE(destroyWhileLoading ? "Boot's object destroyed during the bundle load" : "the scene load alone");
        // Assigning new values keeps the watcher at the address that is subscribed.
        watch = MenuWatch{};
        // The first pass leaves the scale at 1.5, which would let the second pass its speed check
        // without Boot doing anything.
        Engine::Time::SetTimeScale(1.0f);
        Engine::World::LoadSceneNow("Entry");
        if (destroyWhileLoading) {
            Frames(1);  // Boot starts and asks for the bundle.
            ASSERT_TRUE(Morwick::UI::UILoader::Current()->GeneralUILoader.isLoading());
            Engine::GameObject::Destroy(watch.bootObject.Get());
        }
        Frames(30);
        EXPECT_EQ(watch.raised, 1);
        EXPECT_EQ(watch.sceneAtEvent, "DefaultScene");
        EXPECT_TRUE(watch.bundleAtEvent) << "the menus' bundle is loaded before the menu opens";
        EXPECT_FALSE(watch.bootAliveAtEvent) << "Boot's object is gone by then";
        EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1.5f);
        EXPECT_TRUE(Morwick::UI::UILoader::Current()) << "the loaders are kept across the load";
        Frames(30);
        EXPECT_EQ(watch.raised, 1) << "raised exactly once";
        // Objects kept across scene loads, the loaders and the bundle, would otherwise still be
        // there for the second pass.
        Engine::World::Clear();
    }
}

TEST_F(BootTest, AFailedBundleLoadStopsBeforeTheMenu) {
    // No template is registered under this key, so the load fails. The time scale, the scene and
    // the event count must then stay as they were before Boot ran.
    bundleKey = "NoSuchBundle";
    Engine::World::LoadSceneNow("Entry");
    Frames(30);
    EXPECT_EQ(watch.raised, 0);
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1.0f);
    EXPECT_EQ(Engine::World::ActiveScene(), "Entry") << "the default scene is not loaded after the failure";
    EXPECT_FALSE(Lines(Engine::Log::Level::Error).empty()) << "the unobserved failure is reported";
}

}  // namespace
