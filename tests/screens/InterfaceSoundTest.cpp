// The match mode's entry scene brings the interface sounds: once boot has opened the menu, a press on one
// of its buttons is heard, its canvases look through the interface camera the scene keeps, and all it keeps
// across loads is marked so that leaving the mode for the main menu clears it.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "ScreensFixture.hpp"
#include "core/audio/UINavigationAudio.hpp"
#include "core/graphics/cameras/AbstractCamera.hpp"
#include "core/singletons/DontDestroy.hpp"
#include "engine/audio/Audio.hpp"
#include "engine/input/PlayerInput.hpp"
#include "engine/input/RawInput.hpp"
#include "engine/platform/Screen.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiSystem.hpp"

using namespace ScreensTest;

namespace {

// World, time, input, screen and audio are global state, so each test starts from a reset engine
// and hands one back.
class InterfaceSoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::World::Clear();
        Engine::Time::Reset();
        Engine::RawInput::Reset();
        Engine::EventSystem::Reset();
        Engine::Screen::Set(1280, 720, 1.0f);
        Engine::UiSystem::Install();
        Engine::Assets::SetRoot(MORWICK_ASSETS);
        // Listeners that do nothing stand in for real input devices, and the reported control
        // scheme is fixed to "Touch", so the result doesn't depend on the machine.
        Morwick::UI::Input::UiInput::SetBackend([](const std::string&, int) { return std::make_unique<NoListener>(); },
                                                [] { return std::string("Touch"); });
        Morwick::UI::Theme::Apply();
        Morwick::UI::Screens::Register();
        // Taking the list here drops whatever an earlier test left in it.
        Engine::Audio::TakePlayedSounds();
    }
    void TearDown() override {
        Engine::World::Clear();
        Engine::EventSystem::Reset();
        Engine::RawInput::Reset();
        Morwick::UI::Input::UiInput::SetBackend({}, {});
        // The time scale is put back to 1, so a test that ends with the game slowed or stopped
        // doesn't affect the next one.
        Engine::Time::SetTimeScale(1.0f);
        Engine::Audio::Close();
    }
    // Runs one frame with the input that `feed` supplies. The order matters: BeginFrame opens the
    // input frame, the feed then writes into it, and RunFrame lets the interface react to it.
    static void Frame(const std::function<void()>& feed = [] {}) {
        Engine::RawInput::BeginFrame();
        feed();
        Engine::Runtime::RunFrame(false);
    }
};

TEST_F(InterfaceSoundTest, APressOnTheMenuPlaysTheInterfaceSound) {
    Engine::World::LoadSceneNow(std::string(Morwick::UI::Screens::EntrySceneName));
    for (int i = 0; i < 240; ++i) Frame();  // Boot, the default scene, the menu's appearance.
    auto* audio = Morwick::Audio::UINavigationAudio::Current();
    ASSERT_NE(audio, nullptr) << "the entry scene keeps the interface sounds";
    ASSERT_TRUE(audio->isInitialized);

    Engine::GameObject* settings = nullptr;
    for (Engine::GameObject* object : Engine::World::Objects()) {
        // Reachable means the event system would let a pointer get to it; a button of that name
        // that is hidden or covered doesn't count. If several pass, the last one is pressed.
        if (object->IsAlive() && object->Name() == "Settings" && Engine::EventSystem::IsReachable(*object))
            settings = object;
    }
    ASSERT_NE(settings, nullptr) << "the menu's SETTINGS button is shown";
    auto* rect = settings->GetComponent<Engine::RectTransform>();
    const Engine::Vector2 at = rect->ScreenRect().Center();
    // Sounds made while booting are thrown away, so what is read below comes from the press alone.
    Engine::Audio::TakePlayedSounds();
    // Press and release are fed in separate frames, as a real click would arrive.
    Frame([&] { Engine::RawInput::PointerDown(Engine::Pointer::MouseId, at); });
    Frame([&] { Engine::RawInput::PointerUp(Engine::Pointer::MouseId, at); });
    const std::vector<std::string> played = Engine::Audio::TakePlayedSounds();
    // rfind with position 0 is a prefix test, so any numbered variant of the clip will do.
    EXPECT_TRUE(std::any_of(played.begin(), played.end(),
                            [](const std::string& clip) { return clip.rfind("sounds/ui/POINTER_ENTER_", 0) == 0; }))
        << played.size() << " sounds";

    // Its canvases look through the interface camera the entry scene keeps.
    auto* canvas = rect->RootCanvas();
    // The assertions on both pointers come first because the comparison dereferences them.
    ASSERT_NE(canvas, nullptr);
    auto* interfaceCamera = Morwick::Graphics::Cameras::UICamera::Current();
    ASSERT_NE(interfaceCamera, nullptr);
    EXPECT_EQ(canvas->WorldCamera(), interfaceCamera->Camera.Get());
}

TEST_F(InterfaceSoundTest, TheModeKeepsAPlayerInputAndMarksAllItKeepsForTheMainMenusCleaner) {
    Engine::World::LoadSceneNow(std::string(Morwick::UI::Screens::EntrySceneName));
    for (int i = 0; i < 30; ++i) Frame();
    std::set<std::string> kept;
    // Collected by the name of the marked object; the set merges objects that share a name.
    for (auto* marker : Engine::World::FindObjectsOfType<Morwick::Utilities::DontDestroy>(true))
        kept.insert(marker->Owner().Name());
    // These four have to be marked; further marked objects are allowed.
    for (const char* name : {"UILoader", "UICamera", "GeneralUI", "PlayerInput"}) EXPECT_TRUE(kept.count(name)) << name;
    EXPECT_EQ(Engine::PlayerInput::All().size(), 1u) << "the mode's listeners find the player input in slot 0";
}

}  // namespace
