// At a kick-off the statistics pop-up and the info board show together: on every shape of screen they stay
// in the top part, under the ad banner and clear of each other, so the centre circle is seen.
#include "ScreensFixture.hpp"
#include "engine/input/RawInput.hpp"
#include "engine/platform/Screen.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiSystem.hpp"

using namespace ScreensTest;

namespace {

Engine::UiRect CardOf(Engine::GameObject& bundle, std::string_view screen) {
    Engine::Transform* root = bundle.GetTransform().FindDeep(screen);
    Engine::Transform* card = root ? root->FindDeep("Card") : nullptr;
    if (!card) return {};
    return card->Owner().GetComponent<Engine::RectTransform>()->ScreenRect();
}

TEST(OverlayPlacement, AtKickOffThePopUpAndTheInfoBoardLeaveTheMiddleOfThePitchInView) {
    struct Size {
        int width, height;
    };
    for (const Size size : {Size{1280, 720}, Size{2340, 1080}, Size{1024, 768}}) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        Engine::World::Clear();
        Engine::Time::Reset();
        Engine::RawInput::Reset();
        Engine::EventSystem::Reset();
        Engine::Screen::Set(size.width, size.height, 1.0f);
        Engine::UiSystem::Install();
        Bundles bundles;
        bundles.Build();
        Frames(2);
        Raise(LongestNamesMatch());
        bundles.Find("LiveStatistics")->Appear();
        bundles.Find("InfoBoard")->Appear();
        Frames(3);

        const float points = std::min(size.width / 844.0f, size.height / 390.0f);  // Pixels per point.
        const float height = static_cast<float>(size.height);
        const Engine::UiRect popup = CardOf(*bundles.match, "LiveStatistics");
        const Engine::UiRect board = CardOf(*bundles.match, "InfoBoard");
        ASSERT_GT(popup.Height(), 0.0f);
        ASSERT_GT(board.Height(), 0.0f);
        EXPECT_LE(popup.max.y, height - 50.0f * points + 0.5f) << "under the ad banner";
        EXPECT_LE(board.max.y, popup.min.y + 0.5f) << "the board hangs under the pop-up";
        // Screen points run up from the bottom: the lower edge stays in the top 45 % of the screen.
        EXPECT_GE(board.min.y, 0.55f * height);
    }
    Engine::World::Clear();
    Morwick::UI::Input::UiInput::SetBackend({}, {});
}

}  // namespace
