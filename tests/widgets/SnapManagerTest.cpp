/*
 * Drives the gamepad cursor with faked input and checks which element it points at, when it may
 * move again and when its frame shows. Spots are registered on numbered layers, stick and button
 * events go in through Fire, and frames are stepped by hand so that the manager can act on them.
 * The table of registered elements is shared state behind static calls, so a test that rebuilds
 * the world also clears the table. The scroll view tests put real interactive elements inside a
 * view, to check that it follows the cursor and yields to the user.
 */
#include "WidgetsTestSupport.hpp"

using namespace Morwick::UI::GamepadInput;
using WidgetsTest::Spot;

namespace {

class SnapManagerTest : public WidgetsTest::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        Engine::GameObject& object = Engine::GameObject::Create("Snap");
        cursorVisual = &Engine::GameObject::Create("CursorVisual", nullptr, false);
        snap = &object.AddComponent<SnapManager>();
        snap->gamepadCursorPanel = Engine::Ref<Engine::GameObject>(cursorVisual);
    }
    // Starts the registration as a task and does not wait for it. The elements in first are the
    // ones to land on, in order of preference; tests give that snap a frame before they check it.
    void Register(std::vector<ISnappable*> spots, uint8_t layer, std::vector<ISnappable*> first = {}) {
        Engine::Tasks::Start(SnapManager::Register(std::move(spots), layer, std::move(first)));
    }
    /// Pushes the stick from rest for one frame, then lets it go.
    void Push(Engine::Vector2 stick) {
        // The leading rest makes this push count as new even if the stick was held before, so the
        // repeat delay does not hold it back. The frame has to run while the stick is still out,
        // and the closing rest keeps later frames from repeating the move.
        Fire("Navigate", Engine::Vector2(0.0f));
        Fire("Navigate", stick);
        Frames(1);
        Fire("Navigate", Engine::Vector2(0.0f));
    }
    SnapManager* snap = nullptr;
    Engine::GameObject* cursorVisual = nullptr;
};

TEST_F(SnapManagerTest, TheStickPicksTheBestElementInItsDirectionAndSubmitClicksIt) {
    Spot& home = MakeSpot("home", {100, 100});
    // Only this one qualifies for a push to the right: it lies straight ahead, while up is 30
    // across and 200 above, about 81 degrees off and outside the 60 allowed.
    Spot& right = MakeSpot("right", {400, 100});
    Spot& nearUp = MakeSpot("up", {130, 300});
    Register({&home, &right, &nearUp}, 1, {&home});
    Frames(1);
    ASSERT_EQ(snap->CurrentPointed(), &home);
    EXPECT_TRUE(snap->IsEnabled());
    EXPECT_TRUE(cursorVisual->ActiveSelf());  // The visual shows while the cursor is on.

    Push({1, 0});
    EXPECT_EQ(snap->CurrentPointed(), &right);
    EXPECT_EQ(home.lefts, 1);
    Fire("Submit", {1, 0});
    EXPECT_EQ(right.clicks, 1);
    Fire("Submit", {0.5f, 0});  // Not fully pressed.
    EXPECT_EQ(right.clicks, 1);
}

TEST_F(SnapManagerTest, TheFrameHidesWhenItMarksNothingThoughTheCursorStaysOn) {
    // A page closes (its layer unregisters), then the match clears the table: the cursor stays on under the
    // keyboard, but a frame left standing would be drawn over the play.
    Spot& kickOff = MakeSpot("kickOff", {400, 60});
    Register({&kickOff}, 1, {&kickOff});
    Frames(1);
    ASSERT_TRUE(cursorVisual->ActiveSelf());
    Engine::Tasks::Start(SnapManager::UnRegister({&kickOff}, 1, true));
    Frames(1);
    // The cursor being on and its frame being drawn are separate: losing the last element hides
    // the visual but leaves IsEnabled true.
    EXPECT_TRUE(snap->IsEnabled());
    EXPECT_FALSE(cursorVisual->ActiveSelf());

    Spot& cancel = MakeSpot("cancel", {300, 200});
    Register({&cancel}, 2, {&cancel});
    Frames(1);
    EXPECT_TRUE(cursorVisual->ActiveSelf());
    SnapManager::Clear();
    Frames(1);
    EXPECT_FALSE(cursorVisual->ActiveSelf());

    // A pointed element whose page is hidden marks nothing either.
    Register({&cancel}, 2, {&cancel});
    Frames(1);
    ASSERT_TRUE(cursorVisual->ActiveSelf());
    // Only the object is switched off. The element stays registered and pointed at, so the manager
    // has to look at the element's own state to hide the frame.
    cancel.Owner().SetActive(false);
    Frames(1);
    EXPECT_FALSE(cursorVisual->ActiveSelf());
}

TEST_F(SnapManagerTest, ACandidateAtSixtyDegreesCanBeChosenOneJustBeyondCannot) {
    // Puts a point 200 away from home at the given angle: 60 degrees gives about (200, 273.2),
    // 60.5 about (198.5, 274.1). The distance is equal, so the angle alone decides.
    const auto at = [](float degrees) {
        const float r = glm::radians(degrees);
        return Engine::Vector2(100 + 200 * std::cos(r), 100 + 200 * std::sin(r));
    };
    Spot& home = MakeSpot("home", {100, 100});
    Spot& beyond = MakeSpot("beyond", at(60.5f));
    Register({&home, &beyond}, 0, {&home});
    Frames(1);
    Push({1, 0});
    EXPECT_EQ(snap->CurrentPointed(), &home);

    Spot& edge = MakeSpot("edge", at(60.0f));
    Register({&edge}, 0);
    Frames(1);
    Push({1, 0});
    EXPECT_EQ(snap->CurrentPointed(), &edge);
}

TEST_F(SnapManagerTest, EqualScoresGoToTheElementRegisteredFirst) {
    Spot& home = MakeSpot("home", {100, 100});
    // The two candidates mirror each other about the line of the push: each is 200 across and 100
    // off it, about 27 degrees away. Neither distance nor angle can tell them apart, so the order
    // of registration must.
    Spot& first = MakeSpot("first", {300, 200});
    Spot& second = MakeSpot("second", {300, 0});
    Register({&home, &first, &second}, 0, {&home});
    Frames(1);
    Push({1, 0});
    EXPECT_EQ(snap->CurrentPointed(), &first);
}

TEST_F(SnapManagerTest, TheRepeatDelayGrowsWithTheJumpWithinItsLimits) {
    struct Case {
        float jump, delay;
    };
    // A jump of 2000 waits 0.3 s. In plain proportion 500 would wait 0.075 s and 4000 would wait
    // 0.6 s, so the expected 0.1 and 0.5 are the lower and upper limits.
    for (const Case c : {Case{2000, 0.3f}, Case{500, 0.1f}, Case{4000, 0.5f}}) {
        Engine::World::Clear();
        // World::Clear destroys the spots of the previous case, but the table is static and has to
        // be emptied separately, or it would go on naming elements that are gone.
        SnapManager::Clear();
        snap = &Engine::GameObject::Create("Snap").AddComponent<SnapManager>();
        Spot& home = MakeSpot("home", {0, 0});
        Spot& far = MakeSpot("far", {c.jump, 0});
        Register({&home, &far}, 0, {&home});
        Frames(1);
        Fire("Navigate", {0, 0});
        Fire("Navigate", {1, 0});
        Frames(1);
        ASSERT_EQ(snap->CurrentPointed(), &far);
        const double snappedAt = Engine::Time::GameTime();
        EXPECT_NEAR(snap->NextSnap() - snappedAt, c.delay, 1e-4) << c.jump;
    }
}

TEST_F(SnapManagerTest, AHeldStickRepeatsOnGameTimeAndLettingGoMovesAtOnce) {
    std::vector<Spot*> row;
    std::vector<ISnappable*> all;
    for (int i = 0; i < 4; ++i) {
        row.push_back(&MakeSpot("s", {100.0f + 300.0f * static_cast<float>(i), 100}));
        all.push_back(row.back());
    }
    Register(all, 0, {row[0]});
    Frames(1);
    Fire("Navigate", {0, 0});
    Fire("Navigate", {1, 0});
    Frames(1);
    EXPECT_EQ(snap->CurrentPointed(), row[1]);
    Frames(3);  // Held: the 0.1 s delay has not passed.
    EXPECT_EQ(snap->CurrentPointed(), row[1]);
    Fire("Navigate", {0, 0});  // Let go and push again: moves at once.
    Fire("Navigate", {1, 0});
    Frames(1);
    EXPECT_EQ(snap->CurrentPointed(), row[2]);

    // Paused: game time stands, so a held stick moves once per push.
    Engine::Time::SetTimeScale(0.0f);
    // The stick is still held from the last push. With game time at a standstill the repeat delay
    // never runs out, so thirty frames bring no move, while a fresh push from rest does not wait
    // for it.
    Frames(30);
    EXPECT_EQ(snap->CurrentPointed(), row[2]);
    Fire("Navigate", {0, 0});
    Fire("Navigate", {1, 0});
    Frames(1);
    EXPECT_EQ(snap->CurrentPointed(), row[3]);
}

TEST_F(SnapManagerTest, ADialogOnAHigherLayerCapturesTheCursorAndGivesItBack) {
    Spot& screen = MakeSpot("screen", {100, 100});
    Spot& other = MakeSpot("other", {400, 100});
    Register({&screen, &other}, 1, {&screen});
    Frames(1);
    Spot& ok = MakeSpot("ok", {300, 300});
    Register({&ok}, 5);
    EXPECT_EQ(snap->ActiveLayer(), 5);
    Fire("Submit", {1, 0});
    EXPECT_EQ(screen.clicks, 0);  // Pointed on layer 1, which is no longer active.

    // The dialog's spot lies exactly along this diagonal from screen. The spot called other is 45
    // degrees off, near enough to be chosen by angle, but its layer 1 is not active and so it is
    // no candidate.
    Push({1, 1});
    EXPECT_EQ(snap->CurrentPointed(), &ok);
    Engine::Tasks::Start(SnapManager::UnRegister({&ok}, 5, true));
    EXPECT_EQ(snap->ActiveLayer(), 1);
    EXPECT_EQ(snap->CurrentPointed(), &screen);
}

TEST_F(SnapManagerTest, TheFirstPushAfterAnAutomaticSnapMovesEvenWhileTheGameStandsStill) {
    Spot& cancel = MakeSpot("cancel", {400, 100});
    Spot& leave = MakeSpot("leave", {100, 100});
    // Time stops before the registration, so a repeat delay started by the automatic snap could
    // never run out and the stick would be dead on this page. The snap onto cancel must therefore
    // leave the next push free.
    Engine::Time::SetTimeScale(0.0f);  // A pause page opening on a paused match.
    Register({&leave, &cancel}, 2, {&cancel});
    Frames(1);
    ASSERT_EQ(snap->CurrentPointed(), &cancel);
    Fire("Navigate", {-1, 0});  // A key pressed from rest: no release comes first.
    Frames(1);
    EXPECT_EQ(snap->CurrentPointed(), &leave);
}

TEST_F(SnapManagerTest, AnAutomaticSnapThatFindsNothingGivesUpWithoutASnap) {
    Spot& asleep = MakeSpot("asleep", {100, 100});
    asleep.snappable = false;
    Register({&asleep}, 0);
    std::optional<bool> result;
    // The result goes in as a parameter, not a capture. The coroutine outlives this temporary
    // lambda, whose captures would be gone by a later resume, while the referenced local lives
    // until the test ends.
    Engine::Tasks::Start([](std::optional<bool>& out) -> Engine::Task<> {
        out = co_await SnapManager::AutoSnap(nullptr, false);
    }(result));
    Frames(600);
    EXPECT_FALSE(result.has_value());  // Still looking: the layer may be filling.
    // The search is still on after 600 frames, about 10 s, and has to be over by 1800, about 30 s.
    Frames(1200);
    ASSERT_TRUE(result.has_value());
    EXPECT_TRUE(*result);  // Done looking, as opposed to declined.
    EXPECT_EQ(snap->CurrentPointed(), nullptr);
}

TEST_F(SnapManagerTest, UnderTouchTheCursorStaysOffButRegistrationsStillSnap) {
    WidgetsTest::Routing::Get().scheme = "Touch";
    Spot& a = MakeSpot("a", {100, 100});
    Spot& blocked = MakeSpot("blocked", {300, 100});
    blocked.snappable = false;
    Spot& b = MakeSpot("b", {100, 300});
    Register({&a, &blocked, &b}, 0, {&blocked, &b});  // The first choice cannot be snapped: the next is.
    Frames(2);
    EXPECT_FALSE(snap->IsEnabled());
    EXPECT_FALSE(cursorVisual->ActiveSelf());
    EXPECT_EQ(snap->CurrentPointed(), &b);
    Fire("Submit", {1, 0});
    EXPECT_EQ(b.clicks, 1);
}

}  // namespace

namespace {

// A plain TEST without the fixture, so WorldTest sets nothing up and the world is cleared by hand
// at both ends. Errors are compared with a starting value because earlier tests may already have
// logged some.
TEST(SnapManagerGameRouting, WithNobodyJoinedTheCursorStaysOffQuietly) {
    Engine::World::Clear();
    Morwick::UI::Input::UiInput::SetBackend({}, {});  // The game's own listeners.
    const auto errors = Engine::Log::ErrorCount();
    auto& snap = Engine::GameObject::Create("Snap").AddComponent<SnapManager>();
    for (int i = 0; i < 5; ++i) Engine::Runtime::RunFrame(false);
    EXPECT_FALSE(snap.IsEnabled());
    EXPECT_EQ(Engine::Log::ErrorCount(), errors);
    Engine::World::Clear();
}

}  // namespace

#include "engine/platform/Screen.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/ScrollView.hpp"
#include "widgets/interactive/InteractiveUIElement.hpp"

namespace {

TEST_F(SnapManagerTest, AScrollViewBringsThePointedElementIntoViewAndADragEndsTheFollow) {
    Engine::Screen::Set(844, 390, 1.0f);
    Engine::GameObject& canvas = Engine::GameObject::Create("Canvas");
    canvas.AddComponent<Engine::RectTransform>();
    canvas.AddComponent<Engine::Canvas>();
    Engine::GameObject& viewObject = Engine::GameObject::Create("List", &canvas.GetTransform());
    auto& viewRect = viewObject.AddComponent<Engine::RectTransform>();
    viewRect.Place({0.5f, 0.5f}, {0, 0}, {200, 200});
    Engine::GameObject& contentObject = Engine::GameObject::Create("Content", &viewObject.GetTransform());
    auto& content = contentObject.AddComponent<Engine::RectTransform>();
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({0.5f, 1});
    content.SetSizeDelta({0, 1000});
    auto& view = viewObject.AddComponent<Engine::ScrollView>();
    view.content = Engine::Ref<Engine::RectTransform>(&content);
    std::vector<Morwick::UI::InteractiveUIElement*> rows;
    for (int i = 0; i < 10; ++i) {
        Engine::GameObject& row = Engine::GameObject::Create("Row", &contentObject.GetTransform());
        row.AddComponent<Engine::RectTransform>().Place({0.5f, 1}, {0, -50.0f - 100.0f * static_cast<float>(i)},
                                                        {180, 90});
        rows.push_back(&row.AddComponent<Morwick::UI::InteractiveUIElement>());
    }
    Frames(1);
    const float before = content.AnchoredPosition().y;
    // Row 7 is placed 750 below the top of the content and the window is 200 high, so showing it
    // takes a scroll of at least 550. Ninety frames give the scroll time to settle.
    snap->Snap(Engine::Time::GameTime(), *rows[7]);
    Frames(90);
    const Engine::UiRect shown = rows[7]->Owner().GetComponent<Engine::RectTransform>()->CanvasRect();
    const Engine::UiRect window = viewRect.CanvasRect();
    EXPECT_GT(content.AnchoredPosition().y, before + 500.0f);
    EXPECT_GE(shown.min.y, window.min.y - 1.0f);
    EXPECT_LE(shown.max.y, window.max.y + 1.0f);

    // The user scrolls: the view is theirs again.
    snap->Snap(Engine::Time::GameTime(), *rows[0]);
    // Two frames start the move back to row 0, so the wheel arrives in the middle of a follow and
    // has something to stop.
    Frames(2);
    Engine::PointerEventData wheel;
    wheel.scroll = {0, -3};
    // As the toolkit sends it: to every scroll handler of the view's object, the cursor's watcher included.
    for (const auto& component : viewObject.Components()) {
        if (auto* handler = dynamic_cast<Engine::IScrollHandler*>(component.get())) handler->OnScroll(wheel);
    }
    const float userAt = content.AnchoredPosition().y;
    Frames(30);
    EXPECT_NEAR(content.AnchoredPosition().y, userAt, 40.0f);

    // The wheel's hold on the view passes: the next move of the cursor is followed again.
    snap->Snap(Engine::Time::GameTime(), *rows[8]);
    Frames(90);
    const Engine::UiRect again = rows[8]->Owner().GetComponent<Engine::RectTransform>()->CanvasRect();
    EXPECT_GE(again.min.y, window.min.y - 1.0f);
    EXPECT_LE(again.max.y, window.max.y + 1.0f);

    // So is a drag, for as long as it lasts.
    Engine::PointerEventData drag;
    // No end of the drag is sent, so the view stays held for the rest of the test. Hence the exact
    // comparison at the end: row 0 lies far off, and a follow would move the content.
    for (const auto& component : viewObject.Components()) {
        if (auto* handler = dynamic_cast<Engine::IBeginDragHandler*>(component.get())) handler->OnBeginDrag(drag);
    }
    snap->Snap(Engine::Time::GameTime(), *rows[0]);
    const float dragAt = content.AnchoredPosition().y;
    Frames(30);
    EXPECT_EQ(content.AnchoredPosition().y, dragAt);
}

}  // namespace

namespace {

TEST_F(SnapManagerTest, AHorizontalScrollViewFollowsTheCursorAwayFromEitherEnd) {
    Engine::Screen::Set(844, 390, 1.0f);
    Engine::GameObject& canvas = Engine::GameObject::Create("Canvas");
    canvas.AddComponent<Engine::RectTransform>();
    canvas.AddComponent<Engine::Canvas>();
    Engine::GameObject& viewObject = Engine::GameObject::Create("Strip", &canvas.GetTransform());
    auto& viewRect = viewObject.AddComponent<Engine::RectTransform>();
    viewRect.Place({0.5f, 0.5f}, {0, 0}, {200, 100});
    Engine::GameObject& contentObject = Engine::GameObject::Create("Content", &viewObject.GetTransform());
    auto& content = contentObject.AddComponent<Engine::RectTransform>();
    content.SetAnchors({0, 0}, {0, 1});
    content.SetPivot({0, 0.5f});
    content.SetSizeDelta({1000, 0});
    auto& view = viewObject.AddComponent<Engine::ScrollView>();
    view.horizontal = true;
    view.vertical = false;
    view.content = Engine::Ref<Engine::RectTransform>(&content);
    std::vector<Morwick::UI::InteractiveUIElement*> tiles;
    for (int i = 0; i < 10; ++i) {
        Engine::GameObject& tile = Engine::GameObject::Create("Tile", &contentObject.GetTransform());
        tile.AddComponent<Engine::RectTransform>().Place({0, 0.5f}, {5.0f + 100.0f * static_cast<float>(i), 0},
                                                         {90, 90});
        tiles.push_back(&tile.AddComponent<Morwick::UI::InteractiveUIElement>());
    }
    Frames(1);
    ASSERT_LT(view.NormalizedPosition().x, 0.002f);  // At the left end.
    const auto inView = [&](int i) {
        const Engine::UiRect shown =
            tiles[static_cast<size_t>(i)]->Owner().GetComponent<Engine::RectTransform>()->CanvasRect();
        const Engine::UiRect window = viewRect.CanvasRect();
        return shown.min.x >= window.min.x - 1.0f && shown.max.x <= window.max.x + 1.0f;
    };
    snap->Snap(Engine::Time::GameTime(), *tiles[9]);
    Frames(90);
    EXPECT_GT(view.NormalizedPosition().x, 0.998f);
    EXPECT_TRUE(inView(9));

    // From the right end back toward the left.
    snap->Snap(Engine::Time::GameTime(), *tiles[2]);
    Frames(90);
    // Tile 2 is placed 205 from the left and the view can travel 1000 - 200 = 800. With the tile
    // at the window's left edge the position is about 0.26, so a view that shows it is well below
    // a half.
    EXPECT_LT(view.NormalizedPosition().x, 0.5f);
    EXPECT_TRUE(inView(2));
}

}  // namespace
