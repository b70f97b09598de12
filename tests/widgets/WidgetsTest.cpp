/*
 * Checks the widgets by calling their handlers directly, as the pointer, the cursor or a submit
 * would, and then stepping frames where time matters. An object with several components is often
 * built inactive and switched on once they are all in place. Results are read from callback logs,
 * from engine components such as the slider or the image, and from whether Fire reports a push as
 * taken or passed on. Game time and the input routing table are shared with the test support. The
 * last test stands apart: it needs no world and compares glyph pixels of the theme's fonts.
 */
#include "WidgetsTestSupport.hpp"
#include "core/events/EventManager.hpp"
#include "core/events/UIEvents.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/ui/Builder.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Font.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/TextField.hpp"
#include "engine/ui/Toggle.hpp"
#include "widgets/interactive/ImageFiller.hpp"
#include "widgets/interactive/InteractiveInput.hpp"
#include "widgets/interactive/InteractiveSelector.hpp"
#include "widgets/interactive/InteractiveSlider.hpp"
#include "widgets/interactive/InteractiveToggle.hpp"
#include "widgets/interactive/InteractiveUIElement.hpp"
#include "widgets/interactive/Selector.hpp"
#include "widgets/interactive/SquadPosition.hpp"
#include "widgets/theme/Theme.hpp"
#include "widgets/theme/Themed.hpp"

using namespace Morwick::UI;
using Morwick::Events::EventManager;

namespace {

// The fixture has the same name as the support namespace and hides it in here, hence the leading
// :: wherever the namespace is meant.
class WidgetsTest : public ::WidgetsTest::WorldTest {};

// Counts click events from any sender, so it shows what the rest of the game would hear, apart
// from the element's own onClick. It subscribes only while enabled, so no subscription is left
// pointing at it once it is disabled.
struct ClickCounter : Engine::Component {
    int clicks = 0;
    void OnEnable() override { EventManager::Subscribe<Events::UIClickEvent>(this, &ClickCounter::Heard); }
    void OnDisable() override { EventManager::UnSubscribe<Events::UIClickEvent>(this, &ClickCounter::Heard); }
    void Heard(const std::shared_ptr<Events::UIClickEvent>&) { ++clicks; }
};

TEST_F(WidgetsTest, ASelectorWrapsRoundAndAnyStoredValueOutsideItsChoicesSelectsTheFirst) {
    Selector& selector = Engine::GameObject::Create("Selector").AddComponent<Selector>();
    selector.Max = 3;
    std::vector<int> heard;
    selector.OnSelectionUpdate = [&heard](int index) { heard.push_back(index); };

    struct Case {
        const char* step;
        int from, arg, expected;
    };
    // With Max 3 the valid indexes are 0 to 2. Stepping wraps, but setting does not: 5 would wrap
    // to 2 and is expected to give 0, as are 3, -1 and -7.
    const Case cases[] = {{"next", 2, 0, 0}, {"back", 0, 0, 2}, {"set", 0, 5, 0}, {"set", 0, 3, 0},
                          {"set", 2, -1, 0}, {"set", 2, -7, 0}, {"set", 0, 1, 1}, {"set", 0, 2, 2}};
    for (const Case& c : cases) {
        // The silent start and the clear leave only the step itself in the record. Setting 5 from
        // 0 then shows that the callback comes even when the index does not change.
        selector.SetSelectedSilent(c.from);
        heard.clear();
        if (std::string(c.step) == "next")
            selector.Next();
        else if (std::string(c.step) == "back")
            selector.Back();
        else
            selector.SetSelected(c.arg);
        EXPECT_EQ(selector.CurrentSelected(), c.expected) << c.step << " " << c.from << " " << c.arg;
        EXPECT_EQ(heard, std::vector<int>{c.expected}) << c.step << " " << c.arg;  // Always told, once.
    }
    heard.clear();
    selector.SetSelectedSilent(1);
    EXPECT_EQ(selector.CurrentSelected(), 1);
    EXPECT_TRUE(heard.empty());
}

class ElementTest : public WidgetsTest {
protected:
    // The object stays inactive until both components are on it, so the element is first enabled
    // with its CanvasGroup present. The five signals write to one log, which lets tests check
    // their order as well as their number.
    void SetUp() override {
        WidgetsTest::SetUp();
        Engine::GameObject& object = Engine::GameObject::Create("Button", nullptr, false);
        group = &object.AddComponent<Engine::CanvasGroup>();
        element = &object.AddComponent<InteractiveUIElement>();
        object.SetActive(true);
        counter = &Engine::GameObject::Create("Counter").AddComponent<ClickCounter>();
        element->onClick.Connect([this] { log.push_back("click"); });
        element->onLateClick.Connect([this] { log.push_back("late"); });
        element->onHover.Connect([this] { log.push_back("hover"); });
        element->onUnHover.Connect([this] { log.push_back("unhover"); });
        element->onAppeared.Connect([this] { log.push_back("appeared"); });
    }
    Animators::UIAnimation Fade(float speed) const {
        Animators::UIAnimation fade;
        fade.PlayAlphaAnimation = true;
        fade.CanvasGroup = Engine::Ref<Engine::CanvasGroup>(group);
        fade.AlphaSpeed = speed;
        return fade;
    }
    Engine::CanvasGroup* group = nullptr;
    InteractiveUIElement* element = nullptr;
    ClickCounter* counter = nullptr;
    std::vector<std::string> log;
};

TEST_F(ElementTest, AClickBlocksHoverAndClicksUntilItsLastFadeThenRestoresTheLook) {
    element->pointerClickAnimation = {Fade(10.0f), Fade(3.0f)};
    element->OnPointerEnter({});
    element->OnPointerClick({});
    EXPECT_EQ(log, (std::vector<std::string>{"hover", "click"}));
    EXPECT_EQ(counter->clicks, 1);
    Frames(10);  // The quick fade is done.
    // The block lasts until the slower fade ends, so this click is dropped. The exit and enter
    // make no log entry either, yet the element must keep track of the pointer: hover plays again
    // after late because the pointer ended up over it.
    element->OnPointerClick({});
    element->OnPointerExit({});
    element->OnPointerEnter({});
    EXPECT_EQ(counter->clicks, 1);
    EXPECT_EQ(log.size(), 2u);
    Frames(20);
    EXPECT_EQ(log, (std::vector<std::string>{"hover", "click", "late", "hover"}));  // Still under the pointer.
}

TEST_F(ElementTest, AnElementThatIsNotInteractableIgnoresThePointerAndTheCursor) {
    element->SetInteractable(false);
    element->OnPointerClick({});
    element->OnClick();
    EXPECT_EQ(counter->clicks, 0);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(element->isSnappable());
    element->OnSnap();  // Landing on it plays no hover look.
    EXPECT_TRUE(log.empty());
}

TEST_F(ElementTest, WithNoFadeToPlayAnElementAppearsAndDisappearsAtOnceAndSaysSo) {
    element->Disappear();
    EXPECT_FALSE(element->Owner().ActiveSelf());
    element->Appear();
    EXPECT_TRUE(element->Owner().ActiveSelf());
    EXPECT_TRUE(element->IsInteractable());
    EXPECT_EQ(log, std::vector<std::string>{"appeared"});

    // With a fade it reports the end after the fade, and is interactable only then.
    element->appearAnimation = {Fade(4.0f)};
    // Only the appear side has a fade, so Disappear still works at once and Appear starts from an
    // inactive object. The second appeared comes with the end of the fade.
    element->Disappear();
    element->Appear();
    EXPECT_FALSE(element->IsInteractable());
    Frames(20);
    EXPECT_TRUE(element->IsInteractable());
    EXPECT_EQ(log, (std::vector<std::string>{"appeared", "appeared"}));
}

TEST_F(WidgetsTest, AFocusedSliderStepsOnGameTimeAndPassesOtherPushesOn) {
    Engine::GameObject& object = Engine::GameObject::Create("Volume", nullptr, false);
    Engine::Slider& slider = object.AddComponent<Engine::Slider>();
    auto& widget = object.AddComponent<Utilities::InteractiveSlider>();
    object.SetActive(true);
    slider.SetRange(0.0f, 1.0f);
    slider.SetValue(0.5f);
    // Plays the part of the cursor behind the slider. Its listener is added before OnSnap, yet it
    // must hear a push only when the slider turns that push down.
    bool cursorHeard = false;
    ::WidgetsTest::Routing::Get().table["Navigate"].push_back({0, [&](const Engine::InputContext&) {
                                                                   cursorHeard = true;
                                                                   return false;
                                                               }});
    widget.OnSnap();
    EXPECT_TRUE(Fire("Navigate", {1, 0}));  // Taken: the cursor does not move away.
    EXPECT_FALSE(cursorHeard);
    // At 60 frames a second the steps fall on about frames 1, 7, 13, 19, 25 and 31. Six steps from
    // 0.5 to 0.8 make 0.05 each.
    Frames(31);  // Just over half a second of game time: one step at once, then one per 0.1 s.
    EXPECT_NEAR(slider.Value(), 0.8f, 1e-4f);

    Engine::Time::SetTimeScale(0.0f);
    Frames(30);
    EXPECT_NEAR(slider.Value(), 0.8f, 1e-4f);
    Engine::Time::SetTimeScale(1.0f);

    EXPECT_FALSE(Fire("Navigate", {0.6f, 0.3f}));  // Too steep: the cursor's.
    EXPECT_TRUE(cursorHeard);
    Frames(12);
    EXPECT_NEAR(slider.Value(), 0.8f, 1e-4f);

    // No frame runs between the push and the leaving, and the value stays at 0.8: steps are taken
    // as frames run, not in the push itself.
    Fire("Navigate", {1, 0});
    widget.OnSnapLeft();  // Left by other means with the stick still sideways: it stops stepping.
    Frames(12);
    EXPECT_NEAR(slider.Value(), 0.8f, 1e-4f);
    EXPECT_FALSE(widget.IsListening());
}

TEST_F(WidgetsTest, AToggleFlipsOnSubmit) {
    Engine::GameObject& object = Engine::GameObject::Create("Night", nullptr, false);
    Engine::Toggle& toggle = object.AddComponent<Engine::Toggle>();
    auto& widget = object.AddComponent<Utilities::InteractiveToggle>();
    object.SetActive(true);
    std::vector<bool> heard;
    widget.onTrue.Connect([&heard] { heard.push_back(true); });
    widget.onFalse.Connect([&heard] { heard.push_back(false); });
    widget.OnClick();
    widget.OnClick();
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

TEST_F(WidgetsTest, AFillBarAnimatesFromWhereItIsAndAnInactiveOneTakesTheValueAtOnce) {
    Engine::GameObject& object = Engine::GameObject::Create("Bar", nullptr, false);
    Engine::Image& image = object.AddComponent<Engine::Image>();
    image.SetType(Engine::Image::Type::Filled);
    image.SetFillAmount(0.0f);
    auto& filler = object.AddComponent<Utilities::ImageFiller>();
    filler.fillerImage = Engine::Ref<Engine::Image>(&image);
    filler.fillSpeed = 2.0f;
    filler.fillAmountGradient =
        Engine::Gradient({{0.0f, Engine::Color(1, 0, 0, 1)}, {1.0f, Engine::Color(0, 1, 0, 1)}});

    filler.FillTo(0.8f);  // Inactive: at once, colour included.
    EXPECT_FLOAT_EQ(image.FillAmount(), 0.8f);
    // The gradient runs from red to green, so the green channel equals the fill: 0.8 at 0.8.
    EXPECT_NEAR(image.GetColor().g, 0.8f, 1e-4f);

    object.SetActive(true);
    filler.FillTo(0.2f);
    Frames(15);
    const float midway = image.FillAmount();
    EXPECT_GT(midway, 0.2f);
    EXPECT_LT(midway, 0.8f);
    // Given while the first fill is still running. One frame later the bar must be close to where
    // the first had brought it, and the old fill must not go on pulling it down.
    filler.FillTo(1.0f);  // Goes on from where the first stopped.
    Frames(1);
    EXPECT_NEAR(image.FillAmount(), midway, 0.1f);
    Frames(40);
    EXPECT_FLOAT_EQ(image.FillAmount(), 1.0f);
    EXPECT_FALSE(filler.IsFilling());
}

TEST_F(WidgetsTest, WhileAFieldIsEditedAndBrieflyAfterTheCursorIgnoresTheStick) {
    auto& snap = Engine::GameObject::Create("Snap").AddComponent<GamepadInput::SnapManager>();
    Engine::Ui::Node field = Engine::Ui::TextField("Your Name");
    auto& widget = field.Object().AddComponent<Utilities::InteractiveInput>();
    ::WidgetsTest::Spot& here = MakeSpot("here", {100, 100});
    ::WidgetsTest::Spot& there = MakeSpot("there", {400, 100});
    Engine::Tasks::Start(GamepadInput::SnapManager::Register({&here, &there}, 0, {&here}));
    Frames(10);
    widget.OnClick();
    EXPECT_TRUE(field.Get<Engine::TextField>().IsEditing());
    EXPECT_EQ(Utilities::InteractiveInput::Current(), &widget);
    Fire("Navigate", {0, 0});
    Fire("Navigate", {1, 0});
    Frames(2);
    EXPECT_EQ(snap.CurrentPointed(), &here);  // Typing: the stick reads as at rest.

    // A second click ends the edit. The widget stays current for more than 3 frames and is
    // released by the 8th, which keeps the press that ended the edit from moving the cursor as
    // well.
    widget.OnClick();
    EXPECT_FALSE(field.Get<Engine::TextField>().IsEditing());
    Frames(3);
    EXPECT_EQ(Utilities::InteractiveInput::Current(), &widget);  // The key that ended the edit is still ignored.
    Frames(5);
    EXPECT_EQ(Utilities::InteractiveInput::Current(), nullptr);
}

TEST_F(WidgetsTest, APositionLabelShowsTheShortName) {
    using Morwick::Data::Positions;
    EXPECT_EQ(SquadPosition::Label(static_cast<Positions>(2)), "GK");
    EXPECT_EQ(SquadPosition::Label(Positions::ParametersCount), "ALL");
}

TEST_F(WidgetsTest, TheCursorsClickPressesTheThemedButtonItLandsOnOnce) {
    int presses = 0;
    Engine::Ui::Node button = Morwick::UI::Themed::Button("PLAY", [&presses] { ++presses; });
    auto* element = button.Object().GetComponent<InteractiveUIElement>();
    ASSERT_NE(element, nullptr);
    element->OnClick();
    EXPECT_EQ(presses, 1);
    // Switches off the Button and not the element, so the element's click has to respect the state
    // of the Button behind it.
    button.Get<Engine::Button>().SetInteractable(false);
    element->OnClick();
    EXPECT_EQ(presses, 1) << "a disabled button stays unpressed";
}

TEST_F(WidgetsTest, ACursorOnAnOptionRowStepsItOncePerSidewaysPushAndLetsOtherPushesMoveOn) {
    Engine::GameObject& row = Engine::GameObject::Create("Row", nullptr, false);
    auto& selector = row.AddComponent<Selector>();
    selector.Max = 3;
    auto& element = row.AddComponent<Utilities::InteractiveSelector>();
    row.SetActive(true);
    selector.SetSelectedSilent(0);
    EXPECT_TRUE(element.blockHorizontalNavigation());
    element.OnSnap();
    // No frames are run in this test: unlike the slider, the selector steps inside the push
    // itself, once per push.
    EXPECT_TRUE(Fire("Navigate", {1.0f, 0.0f}));
    EXPECT_TRUE(Fire("Navigate", {1.0f, 0.0f})) << "held: kept from the cursor, no second step";
    EXPECT_EQ(selector.CurrentSelected(), 1);
    // Rest is passed on and re-arms the row, so the push to the left counts as new and steps from
    // 1 back to 0.
    EXPECT_FALSE(Fire("Navigate", {0.0f, 0.0f}));
    EXPECT_TRUE(Fire("Navigate", {-1.0f, 0.0f}));
    EXPECT_EQ(selector.CurrentSelected(), 0);
    EXPECT_FALSE(Fire("Navigate", {0.0f, -1.0f})) << "down moves the cursor on";
    element.OnClick();
    EXPECT_EQ(selector.CurrentSelected(), 1);
    element.OnSnapLeft();
    // The rest comes first so that the next push would count as new if the row were still
    // listening. Only then does an unchanged selection show that it is not.
    Fire("Navigate", {0.0f, 0.0f});
    EXPECT_FALSE(Fire("Navigate", {1.0f, 0.0f})) << "once the cursor has left, sideways pushes are the cursor's";
    EXPECT_EQ(selector.CurrentSelected(), 1);
}

}  // namespace

TEST(ThemeFacesTest, NamesInScriptsTheHeadingFaceLacksDrawWithRealGlyphs) {
    if (Engine::Assets::Root().empty()) Engine::Assets::SetRoot(MORWICK_ASSETS);
    // A face without a glyph draws one and the same box for every missing code point.
    const auto pixels = [](const Engine::Font& font, char32_t codepoint) {
        const Engine::Font::Glyph& g = font.GetGlyph(codepoint, 24);
        std::vector<uint8_t> out;
        const auto atlas = font.AtlasPixels();
        // Copies the glyph's rectangle row by row; AtlasSize is the length of one atlas row. With
        // 512 and a glyph at x 10, y 5, its row 2 starts at (5 + 2) * 512 + 10 = 3594. The glyph
        // is asked for before the atlas is read, so that one drawn on demand is already in it.
        for (int row = 0; row < g.height; ++row) {
            const auto from = atlas.begin() + (g.y + row) * font.AtlasSize() + g.x;
            out.insert(out.end(), from, from + g.width);
        }
        return out;
    };
    for (const auto& font : {Morwick::UI::Theme::Font(), Morwick::UI::Theme::BoldFont()}) {
        ASSERT_TRUE(font);
        // Two different letters from each script: Hangul, Hebrew and Armenian. If a face lacked
        // the script, both would draw the same box and their pixels would match.
        for (const auto& [a, b] : {std::pair{U'김', U'한'}, std::pair{U'ש', U'ל'}, std::pair{U'Ա', U'Բ'}}) {
            EXPECT_GT(font->GetGlyph(a, 24).width, 0);
            EXPECT_NE(pixels(*font, a), pixels(*font, b)) << static_cast<uint32_t>(a);
        }
    }
}
