// The local ad network: placeholders of the real sizes and places, hidden until shown, full-screen ads
// that hold the game and take the input until "CloseAd", and their callbacks in the order a network
// gives them.
#include "AdTestSupport.hpp"
#include "engine/input/PlayerInput.hpp"
#include "engine/platform/LocalAds.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"

using Engine::FullScreenKind;
using Morwick::Testing::AdsTest;

namespace {

// The helpers look at placeholders as objects in the world, found by name, so a test checks what
// stands on the screen and not just what the network reports of itself. LoadOne supplies the
// full-screen ads, Find and PixelsOf then inspect what showing them or a banner put there.
class LocalAdsTest : public AdsTest {
protected:
    // Returns the first living match, or null. Inactive objects count too, which lets a test find
    // the close button while it is still hidden; an object already destroyed but still listed is
    // passed over.
    static Engine::GameObject* Find(std::string_view name) {
        for (Engine::GameObject* object : Engine::World::Objects()) {
            if (object->IsAlive() && object->Name() == name) return object;
        }
        return nullptr;
    }
    // The named object is the canvas, and the card to measure must be its first child. A missing
    // canvas fails the test and gives an empty rectangle, so the checks that follow fail as well
    // but nothing dereferences null.
    static Engine::UiRect PixelsOf(std::string_view root) {
        Engine::GameObject* canvas = Find(root);
        EXPECT_NE(canvas, nullptr) << root;
        if (!canvas) return {};
        auto* card = canvas->GetTransform().Children().front()->Owner().GetComponent<Engine::RectTransform>();
        return card->ScreenRect();
    }
    // Waits out the simulated load and hands over the ad, or null if the load failed or has not
    // answered. The callback writes to a local by reference, so the answer has to arrive before
    // this returns.
    std::unique_ptr<Engine::FullScreenAd> LoadOne(Engine::LocalAdNetwork& local, FullScreenKind kind) {
        std::unique_ptr<Engine::FullScreenAd> loaded;
        local.LoadFullScreen(kind, "unit", [&](std::unique_ptr<Engine::FullScreenAd> ad, const Engine::AdError&) {
            loaded = std::move(ad);
        });
        EXPECT_FALSE(loaded) << "a load never answers inside its call";
        // The extra 0.05 s is three frames at 60 a second, so rounding in the summed frame times
        // cannot leave the load just short of done.
        RunFor(local.Settings().loadSeconds + 0.05);
        return loaded;
    }
};

TEST_F(LocalAdsTest, BannersHaveTheirSizeInPointsAndPlaceAndShowOnlyOnceAskedAndLoaded) {
    // A display that reports its density gets the true size; one that reports none (a desktop window, an
    // offscreen run) gets the interface's unit, so the banner is as big a share of it as on a phone.
    struct Screen {
        int width, height;
        float pixelsPerPoint;
        // Where pixelsPerPoint is 1, this is the smaller of width / 844 and height / 390. At
        // 1280x720 that is 1.517 against 1.846, so the width decides; at 2340x1080 it is 2.769 by
        // height against 2.773 by width. With a density of 2 or 3, the density itself is expected.
        float pixelsPerAdPoint;
    };
    for (Screen screen :
         {Screen{1280, 720, 1.0f, 1280.0f / 844.0f}, Screen{2340, 1080, 1.0f, 1080.0f / 390.0f},
          Screen{1024, 768, 1.0f, 1024.0f / 844.0f}, Screen{2340, 1080, 3.0f, 3.0f}, Screen{1024, 768, 2.0f, 2.0f}}) {
        SCOPED_TRACE(testing::Message() << screen.width << "x" << screen.height);
        Engine::World::Clear();
        Engine::Screen::Set(screen.width, screen.height, screen.pixelsPerPoint);
        Engine::LocalAdNetwork local;
        auto banner = local.CreateBanner("unit", Engine::AdSize::Banner(), Engine::AdPosition::Top);
        auto mrec = local.CreateBanner("unit", Engine::AdSize::MediumRectangle(), Engine::AdPosition::BottomLeft);
        int loaded = 0;
        banner->onLoaded = mrec->onLoaded = [&] { ++loaded; };
        banner->Load();
        mrec->Load();
        // Asked for while the load is still pending and not repeated later: the view has to
        // remember the request and appear by itself when the load ends.
        banner->Show();
        mrec->Show();
        EXPECT_FALSE(banner->Visible()) << "nothing shows before it has loaded";
        RunFor(local.Settings().loadSeconds + 0.05);
        EXPECT_EQ(loaded, 2);
        EXPECT_TRUE(banner->Visible());
        Frame();

        const float p = screen.pixelsPerAdPoint;
        const auto w = static_cast<float>(screen.width), h = static_cast<float>(screen.height);
        const Engine::UiRect top = PixelsOf("BannerAd");
        // On the 1280x720 screen p is about 1.517, so the banner should be about 485 by 76 pixels.
        EXPECT_NEAR(top.Width(), 320 * p, 0.5f);
        EXPECT_NEAR(top.Height(), 50 * p, 0.5f);
        // Screen y grows upwards: a banner at the top ends at the screen's height, and one at the
        // bottom left starts at 0, 0.
        EXPECT_NEAR(top.max.y, h, 0.5f);
        EXPECT_NEAR(top.Center().x, w / 2, 0.5f);
        const Engine::UiRect corner = PixelsOf("MediumRectangleAd");
        EXPECT_NEAR(corner.Width(), 300 * p, 0.5f);
        EXPECT_NEAR(corner.Height(), 250 * p, 0.5f);
        EXPECT_NEAR(corner.min.x, 0, 0.5f);
        EXPECT_NEAR(corner.min.y, 0, 0.5f);

        mrec->Hide();
        EXPECT_FALSE(mrec->Visible());
        mrec.reset();
        EXPECT_EQ(Find("MediumRectangleAd"), nullptr) << "a dropped view leaves the screen";

        // A window resized to the phone layout's own size: a point is a pixel again.
        Engine::Screen::Set(844, 390, 1.0f);
        Frame();
        // The same banner is measured without a new load, so its size has to follow the screen and
        // not stay as it was when made.
        EXPECT_NEAR(PixelsOf("BannerAd").Width(), 320.0f, 0.5f);
    }
}

TEST_F(LocalAdsTest, RewardedAdCallsBackInOrderHoldsTheGameAndClosesByItsButton) {
    Engine::LocalAdSettings settings;
    settings.rewardSeconds = 1.0;
    Engine::LocalAdNetwork local(settings);
    std::unique_ptr<Engine::FullScreenAd> ad = LoadOne(local, FullScreenKind::Rewarded);
    ASSERT_TRUE(ad);
    ASSERT_TRUE(ad->CanShow());

    std::vector<std::string> calls;
    ad->onOpened = [&] { calls.push_back("opened"); };
    ad->onPaid = [&](const Engine::AdValue& value) { calls.push_back("paid " + std::to_string(value.valueMicros)); };
    // The reset must come last: it can destroy the very closure that is running, and its captures
    // with it.
    ad->onClosed = [&] {
        calls.push_back("closed");
        ad.reset();  // Dropping the ad in its own callback, as a manager that reloads may.
    };
    // A scale other than 1 tells a restored speed from one merely reset to the default.
    Engine::Time::SetTimeScale(1.5f);
    ad->Show([&](const Engine::AdReward&) { calls.push_back("reward"); });
    EXPECT_FALSE(ad->CanShow());
    EXPECT_TRUE(calls.empty()) << "callbacks come in a later frame";
    // The hold on the game starts inside Show itself, a frame before "opened" is heard, so no game
    // time passes in between.
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
    EXPECT_EQ(Engine::LocalAdNetwork::ShowingCount(), 1);

    Frame();
    Engine::GameObject* close = Find("CloseAd");
    ASSERT_NE(close, nullptr);
    EXPECT_FALSE(close->ActiveInHierarchy()) << "no way out before the reward";
    // The cover takes every pointer: nothing below it is hit anywhere on the screen.
    for (Engine::Vector2 at : {Engine::Vector2(5, 5), Engine::Vector2(640, 360), Engine::Vector2(1275, 715)}) {
        Engine::GameObject* hit = Engine::EventSystem::Raycast(at);
        ASSERT_NE(hit, nullptr);
        // This test makes no objects of its own, so a persistent hit stands for the ad's cover.
        // The three points are near two opposite corners and at the centre of a 1280x720 screen.
        EXPECT_TRUE(hit->Persistent());
    }

    // Just past the 1.0 s set in rewardSeconds. The time scale is 0 here, so the wait for the
    // reward has to run on real time or the button would never appear.
    RunFor(1.05);
    ASSERT_TRUE(close->ActiveInHierarchy());
    EXPECT_TRUE(Engine::EventSystem::IsReachable(*close));
    const Engine::Vector2 at = close->GetComponent<Engine::RectTransform>()->ScreenRect().Center();
    // A click takes two input frames, the press in one and the release at the same point in the
    // next.
    Engine::RawInput::BeginFrame();
    Engine::RawInput::PointerDown(0, at);
    Engine::Runtime::RunFrame(false);
    Engine::RawInput::BeginFrame();
    Engine::RawInput::PointerUp(0, at);
    Engine::Runtime::RunFrame(false);

    // The whole list is compared, so a callback that is missing, doubled or out of order fails.
    // Payment comes before the reward, and closing is last.
    const std::vector<std::string> expected{"opened", "paid " + std::to_string(settings.rewardedMicros), "reward",
                                            "closed"};
    EXPECT_EQ(calls, expected);
    EXPECT_FALSE(ad);
    EXPECT_EQ(Find("FullScreenAd"), nullptr);
    EXPECT_EQ(Engine::Time::TimeScale(), 1.5f) << "the game's own speed comes back";
    EXPECT_EQ(Engine::LocalAdNetwork::ShowingCount(), 0);
}

TEST_F(LocalAdsTest, InterstitialTakesTheFocusAndTheBackKeyAndKeepsAScaleSetMeanwhile) {
    Engine::LocalAdNetwork local;
    std::unique_ptr<Engine::FullScreenAd> first = LoadOne(local, FullScreenKind::Interstitial);
    std::unique_ptr<Engine::FullScreenAd> second = LoadOne(local, FullScreenKind::AppOpen);
    int closed = 0;
    first->onClosed = second->onClosed = [&] { ++closed; };

    first->Show();
    Frame();
    ASSERT_NE(Engine::EventSystem::Focused(), nullptr);
    EXPECT_EQ(Engine::EventSystem::Focused()->Name(), "CloseAd");
    // Closes the ad within the call: the count and the time scale are checked with no frame in
    // between.
    Engine::EventSystem::Submit();  // Enter or a gamepad's confirm.
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);

    second->Show();
    Frame();
    Engine::Time::SetTimeScale(0.25f);  // Someone meant this while the ad showed.
    Engine::RawInput::BeginFrame();
    Engine::RawInput::SetKey("Escape", true);
    Engine::Runtime::RunFrame(false);
    EXPECT_EQ(closed, 2);
    // The first ad put back the 1.0 it had found. This one must leave 0.25 alone, because the
    // scale was changed after the ad had set it to 0.
    EXPECT_EQ(Engine::Time::TimeScale(), 0.25f);

    // Shown once, never again.
    std::string failure;
    // The ad object outlives its closing here, so a second Show has something to refuse; the
    // refusal comes through this callback and puts nothing on the screen.
    first->onShowFailed = [&](const Engine::AdError& error) { failure = error.message; };
    first->Show();
    Frame();
    EXPECT_FALSE(failure.empty());
    EXPECT_EQ(Find("FullScreenAd"), nullptr);
}

TEST_F(LocalAdsTest, ActionMapsHearNothingWhileAnAdShowsNorAKeyHeldAcrossItsEnd) {
    auto actions = Engine::InputActionAsset::Parse(
        R"({"maps":[{"name":"Game","actions":[{"name":"Pause","type":"Button"}],"bindings":[{"path":"<Keyboard>/p","action":"Pause"}]}]})",
        "ads.json");
    ASSERT_TRUE(actions);
    // The platform's pump would run the maps; here the frame does it directly.
    const int hook = Engine::Runtime::AddHook(Engine::FrameHook::Input, [] { Engine::PlayerInput::UpdateAll(); });
    Engine::PlayerInput& player = Engine::PlayerInput::Join(actions);
    std::vector<std::string> heard;
    Engine::InputAction& pause = *player.FindAction("Game", "Pause");
    pause.performed.Connect([&](const Engine::InputContext&) { heard.push_back("performed"); });
    pause.canceled.Connect([&](const Engine::InputContext&) { heard.push_back("canceled"); });
    // Runs one whole frame per key change, so that a release and the next press are seen as two
    // separate changes.
    const auto key = [&](std::string_view name, bool down) {
        Engine::RawInput::BeginFrame();
        Engine::RawInput::SetKey(name, down);
        Engine::Runtime::RunFrame(false);
    };

    Engine::LocalAdNetwork local;
    std::unique_ptr<Engine::FullScreenAd> ad = LoadOne(local, FullScreenKind::Interstitial);
    key("P", true);  // Held as the ad opens: the game hears it end.
    ASSERT_EQ(heard, std::vector<std::string>{"performed"});
    ad->Show();
    Frame();
    EXPECT_EQ(heard, (std::vector<std::string>{"performed", "canceled"}));
    key("P", false);
    key("P", true);  // Pressed and held while the ad shows, still held when it closes.
    // Escape closes the ad in this same frame while P is still down, and input is no longer
    // suspended straight after it.
    key("Escape", true);
    EXPECT_FALSE(Engine::PlayerInput::Suspended());
    // Three frames give the held key time to be taken wrongly for a new press.
    Frames(3);
    EXPECT_EQ(heard.size(), 2u) << "nothing for a press the game never saw";
    // P has to go up and down again before the game hears it, which makes the third entry after
    // "performed" and "canceled".
    key("P", false);
    key("P", true);
    EXPECT_EQ(heard.back(), "performed");
    EXPECT_EQ(heard.size(), 3u);
    // Players and the frame hook are not tied to this test's locals, while the handlers write to
    // its vector, so both are taken down before it ends.
    Engine::PlayerInput::LeaveAll();
    Engine::Runtime::RemoveHook(hook);
}

// A refused load answers after the usual delay and through the usual channel: the callback with a
// null ad for full-screen kinds, onLoadFailed for a banner. A banner that was asked to show stays
// hidden.
TEST_F(LocalAdsTest, NoFillAnswersEveryLoadWithAnError) {
    Engine::LocalAdSettings settings;
    settings.fill = false;
    Engine::LocalAdNetwork local(settings);
    std::string error;
    bool answered = false;
    local.LoadFullScreen(FullScreenKind::Interstitial, "unit",
                         [&](std::unique_ptr<Engine::FullScreenAd> ad, const Engine::AdError& why) {
                             answered = true;
                             EXPECT_FALSE(ad);
                             error = why.message;
                         });
    auto banner = local.CreateBanner("unit", Engine::AdSize::Banner(), Engine::AdPosition::Top);
    std::string bannerError;
    banner->onLoadFailed = [&](const Engine::AdError& why) { bannerError = why.message; };
    banner->Load();
    banner->Show();
    RunFor(settings.loadSeconds + 0.05);
    EXPECT_TRUE(answered);
    EXPECT_EQ(error, "no fill");
    EXPECT_EQ(bannerError, "no fill");
    EXPECT_FALSE(banner->Visible());
}

}  // namespace
