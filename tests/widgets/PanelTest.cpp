/*
 * Tests how panels show and hide, alone and in answer to events sent through the EventManager. A
 * panel sits on an object of its own and switches a child that carries the canvas group. The
 * fixture counts the start and end signals of both directions and records the sounds, so tests can
 * tell a change that ran from one that was skipped or broken off. Frames moves time on for fades
 * and waits; checks made without it expect the result within the call.
 */
#include "WidgetsTestSupport.hpp"
#include "core/events/EventManager.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Text.hpp"
#include "widgets/panels/CancelCloses.hpp"
#include "widgets/panels/ServicePanels.hpp"
#include "widgets/theme/UiSounds.hpp"

using namespace Morwick::UI;
using Morwick::Events::EventManager;
using Morwick::UI::Events::BigLoadingEvent;
using Morwick::UI::Events::CloseAllPanelsEvent;
using Morwick::UI::Events::LoadingEvent;

namespace {

// The -ing counts rise when a change starts, the others when it has finished. A broken-off change
// leaves the first ahead of the second.
struct Counts {
    int appearing = 0, appeared = 0, disappearing = 0, disappeared = 0;
};

class PanelTest : public WidgetsTest::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // Takes the place of the real player, so sounds are noted by id and nothing is played.
        UiSounds::SetPlayer([this](std::string_view id, float) { sounds.emplace_back(id); });
    }
    void TearDown() override {
        // The player holds a pointer to this fixture, so it has to go before the fixture does.
        UiSounds::SetPlayer({});
        WorldTest::TearDown();
    }
    /// A panel on its own object with its canvas group on a child, as screens lay them out.
    template <class P = Panel>
    P& MakePanel(const char* name) {
        Engine::GameObject& object = Engine::GameObject::Create(name);
        // A child that starts switched off. The panel stays on the active parent and can still
        // hear events while its view is hidden.
        Engine::GameObject& view = Engine::GameObject::Create("View", &object.GetTransform(), false);
        P& panel = object.AddComponent<P>();
        panel.canvasGroup = Engine::Ref<Engine::CanvasGroup>(&view.AddComponent<Engine::CanvasGroup>());
        panel.appearSoundId = "PANEL_APPEAR";
        panel.disappearSoundId = "PANEL_DISAPPEAR";
        // The four handlers keep this reference. Adding more panels does not move the entries of a
        // std::map, so it stays valid.
        Counts& c = counts[&panel];
        panel.OnAppearingEvent.Connect([&c] { ++c.appearing; });
        panel.AppearedEvent.Connect([&c] { ++c.appeared; });
        panel.OnDisappearingEvent.Connect([&c] { ++c.disappearing; });
        panel.DisappearEvent.Connect([&c] { ++c.disappeared; });
        return panel;
    }
    // Builds an alpha fade towards the target. The group may be null, which one of the cases below
    // needs.
    static Animators::UIAnimation Fade(Engine::CanvasGroup* group, float target, float speed = 4.0f) {
        Animators::UIAnimation fade;
        fade.PlayAlphaAnimation = true;
        fade.CanvasGroup = Engine::Ref<Engine::CanvasGroup>(group);
        fade.AlphaSpeed = speed;
        fade.TargetAlpha = target;
        return fade;
    }
    // Tells whether the view is switched on. That is not the same as IsActive, the panel's own
    // state: a panel can be closed while its view stays on.
    static bool Shown(const Panel& panel) { return panel.canvasGroup.Get()->Owner().ActiveSelf(); }

    std::map<const Panel*, Counts> counts;
    std::vector<std::string> sounds;
};

TEST_F(PanelTest, APanelWithNothingToFadeShowsAndHidesWithinTheCall) {
    // No fades listed, a fade switched off, a fade with no group: each reaches its end state at once.
    struct Case {
        const char* name;
        // Whether a fade is listed at all, whether its alpha part is on, and whether it has a
        // group to work on.
        bool list, playAlpha, group;
    };
    const Case cases[] = {{"none", false, false, false}, {"off", true, false, true}, {"no group", true, true, false}};
    for (const Case& c : cases) {
        Panel& panel = MakePanel(c.name);
        if (c.list) {
            Animators::UIAnimation fade = Fade(c.group ? panel.canvasGroup.Get() : nullptr, 1.0f);
            fade.PlayAlphaAnimation = c.playAlpha;
            panel.appearAnimation = {fade};
            // The target of 1 does not matter for hiding, because this fade does not run.
            panel.disappearAnimation = {fade};
        }
        panel.Appear();
        // No frame has passed since the call, so the end signal must have come from inside it.
        EXPECT_EQ(counts[&panel].appeared, 1) << c.name;
        EXPECT_TRUE(Shown(panel)) << c.name;
        panel.Disappear();
        EXPECT_EQ(counts[&panel].disappeared, 1) << c.name;
        EXPECT_FALSE(Shown(panel)) << c.name;
        EXPECT_FALSE(panel.canvasGroup.Get()->blocksRaycasts) << c.name;
    }
}

TEST_F(PanelTest, ShowingTwiceStartsOnceAndSoundsOnce) {
    Panel& panel = MakePanel("p");
    panel.Appear();
    // Already shown, so this call must neither signal a start nor play the sound again.
    panel.Appear();
    EXPECT_EQ(counts[&panel].appearing, 1);
    EXPECT_EQ(sounds, std::vector<std::string>{"PANEL_APPEAR"});
    EXPECT_TRUE(panel.IsActive());
    EXPECT_TRUE(panel.canvasGroup.Get()->interactable);
}

TEST_F(PanelTest, FadesReportTheEndOnceAfterTheLastAndAShowDuringHidingKeepsItShown) {
    Panel& panel = MakePanel("p");
    Engine::CanvasGroup* group = panel.canvasGroup.Get();
    // The two fades run at different speeds to the same target. The end may be signalled once,
    // after the slower one.
    panel.appearAnimation = {Fade(group, 1.0f, 10.0f), Fade(group, 1.0f, 2.0f)};
    panel.disappearAnimation = {Fade(group, 0.0f, 2.0f)};
    // Starts from clear, so the fades have a way to go and do not end at once.
    group->alpha = 0.0f;
    panel.Appear();
    Frames(10);  // The quick fade is done, the slow one is not.
    EXPECT_EQ(counts[&panel].appeared, 0);
    Frames(30);
    EXPECT_EQ(counts[&panel].appeared, 1);

    panel.Disappear();
    Frames(10);
    panel.Appear();  // Stops the hiding fade: the hidden state never comes.
    Frames(60);
    EXPECT_EQ(counts[&panel].disappeared, 0);
    EXPECT_TRUE(Shown(panel));
    // The second show counts as a full one with an end of its own, although the hiding before it
    // did not finish.
    EXPECT_EQ(counts[&panel].appeared, 2);
}

TEST_F(PanelTest, HidingAPanelWhoseCanvasIsOffOnlyTurnsItsInputOff) {
    Panel& panel = MakePanel("p");
    // Keeps the view switched on after hiding, so the panel has to stop pointers through the
    // canvas group instead.
    panel.dontDisableWhenDisappear = true;
    panel.Appear();
    panel.Disappear();
    EXPECT_TRUE(Shown(panel));  // Kept on by request, but no longer hit by pointers.
    EXPECT_FALSE(panel.canvasGroup.Get()->blocksRaycasts);

    Panel& other = MakePanel("q");
    other.Appear();
    // Something else has switched the view off while the panel still counts as shown. Hiding it
    // now clears that state but sends no signals, as there is nothing to see going away.
    other.canvasGroup.Get()->Owner().SetActive(false);
    other.Disappear();
    EXPECT_FALSE(other.IsActive());
    EXPECT_EQ(counts[&other].disappearing, 0);
    EXPECT_EQ(counts[&other].disappeared, 0);
}

TEST_F(PanelTest, RecordsShowEmptyRecordsHideAndCloseAllHidesEveryPanel) {
    LoadingPanel& loading = MakePanel<LoadingPanel>("Loading");
    Panel& plain = MakePanel("Plain");
    Panel& hidden = MakePanel("Hidden");
    plain.Appear();

    // A record shows the overlay and a null pointer hides it. A record without a text still shows
    // it, as the overlay test further down relies on.
    EventManager::Trigger<LoadingEvent>(std::make_shared<LoadingEvent>("PREPARING_MATCH"));
    EXPECT_TRUE(loading.IsActive());
    EXPECT_TRUE(Shown(loading));
    EventManager::Trigger<LoadingEvent>(nullptr);
    EXPECT_FALSE(loading.IsActive());
    EXPECT_FALSE(Shown(loading));

    // Brings the overlay back, so the next event has two shown panels to close and one hidden
    // panel to leave alone.
    EventManager::Trigger<LoadingEvent>(std::make_shared<LoadingEvent>());
    EventManager::Trigger<CloseAllPanelsEvent>(std::make_shared<CloseAllPanelsEvent>());
    EXPECT_FALSE(loading.IsActive());
    EXPECT_FALSE(plain.IsActive());
    EXPECT_EQ(counts[&hidden].disappearing, 0);  // Already hidden: untouched.

    // The key is turned into the line players read; with no key the line is empty.
    EXPECT_EQ(LoadingPanel::LineFor(std::string("PREPARING_MATCH")), "Preparing the match");
    EXPECT_EQ(LoadingPanel::LineFor(std::nullopt), "");
}

TEST_F(PanelTest, TheBigCoverHidesWhenItsWaitEndsEvenIfAskedToShowMeanwhile) {
    BigLoadingPanel& cover = MakePanel<BigLoadingPanel>("Cover");
    EventManager::Trigger<BigLoadingEvent>(std::make_shared<BigLoadingEvent>());
    // For the big cover a null record does not hide at once but starts a wait of 1000 ms, so it is
    // still up 30 frames later.
    EventManager::Trigger<BigLoadingEvent>(nullptr);
    Frames(30);
    EXPECT_TRUE(cover.IsActive());
    // Asking to show again does not call off the running wait, and the cover goes when that wait
    // ends.
    EventManager::Trigger<BigLoadingEvent>(std::make_shared<BigLoadingEvent>());
    Frames(40);  // Past 1000 ms of the first empty record.
    EXPECT_FALSE(cover.IsActive());
}

TEST_F(PanelTest, TheLoadingOverlayKeepsTheSnapCursorOffWhileShown) {
    // Has to exist before the overlay shows, since its flag is what the overlay turns off and on
    // again.
    auto& snap = Engine::GameObject::Create("Snap").AddComponent<GamepadInput::SnapManager>();
    LoadingPanel& loading = MakePanel<LoadingPanel>("Loading");
    EventManager::Trigger<LoadingEvent>(std::make_shared<LoadingEvent>());
    EXPECT_FALSE(snap.isAllowed);
    EventManager::Trigger<LoadingEvent>(nullptr);
    EXPECT_TRUE(snap.isAllowed);
    EXPECT_FALSE(loading.IsActive());
}

TEST_F(PanelTest, AnErrorBoxShowsItsMessageAndItsCloseButtonHidesEveryErrorBox) {
    ErrorPanel& first = MakePanel<ErrorPanel>("Error");
    ErrorPanel& second = MakePanel<ErrorPanel>("Error2");
    Engine::GameObject& text = Engine::GameObject::Create("Message", &first.canvasGroup.Get()->Owner().GetTransform());
    // Set on the first box alone. The second has neither a text nor a button and must cope with
    // both being unset when the event comes.
    first.errorMessageText = Engine::Ref<Engine::Text>(&text.AddComponent<Engine::Text>(std::string()));
    Engine::GameObject& close = Engine::GameObject::Create("Close");
    first.closeButton = Engine::Ref<InteractiveUIElement>(&close.AddComponent<InteractiveUIElement>());
    Frames(1);  // Started: the button is wired.

    // One event opens both boxes, as both listen for it.
    EventManager::Trigger<Events::ErrorEvent>(std::make_shared<Events::ErrorEvent>("No connection"));
    EXPECT_TRUE(first.IsActive());
    EXPECT_TRUE(second.IsActive());
    EXPECT_EQ(first.errorMessageText.Get()->GetText(), "No connection");
    // The button belongs to the first box, yet the second closes too.
    first.closeButton.Get()->OnPointerClick({});
    EXPECT_FALSE(first.IsActive());
    EXPECT_FALSE(second.IsActive());
}

}  // namespace

TEST_F(PanelTest, CancelClosesTheShownPanelButNotWithThePressThatOpenedIt) {
    Panel& panel = MakePanel("Dialog");
    auto& cancel = Engine::GameObject::Create("Cancel").AddComponent<CancelCloses>();
    cancel.panel = Engine::Ref<Panel>(&panel);
    // Lets the new component start before the first press is sent.
    Frames(1);
    // Fire returns whether someone took the press. An unused one has to stay free for others.
    EXPECT_FALSE(Fire("Cancel", {1.0f, 0.0f})) << "nothing shown, nothing to close";

    panel.Appear();
    // Sent in the same frame as the show, so it counts as the press that opened the panel and is
    // left alone. One frame later the same press closes it.
    EXPECT_FALSE(Fire("Cancel", {1.0f, 0.0f})) << "the press that opened it";
    EXPECT_TRUE(panel.IsActive());
    Frames(1);
    // A value of zero means the button was let go, which must not close anything.
    EXPECT_FALSE(Fire("Cancel", {0.0f, 0.0f})) << "a release is no press";
    EXPECT_TRUE(Fire("Cancel", {1.0f, 0.0f}));
    EXPECT_FALSE(panel.IsActive());
    // One start of hiding in all, so the refused presses before it did not begin one.
    EXPECT_EQ(counts[&panel].disappearing, 1);
    EXPECT_FALSE(Fire("Cancel", {1.0f, 0.0f})) << "closes once";
}
