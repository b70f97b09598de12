/*
 * Builds the on-screen controls of a mode and wires them to the components on the mode's object.
 * BuildInterface makes the drawer first, because the top bar's button needs it and because the
 * drawer adds the debug component that later receives the keeper pads. Control runs both ways:
 * widget callbacks call the components, and the components write back through the Label and
 * SliderView functions stored in them. Callbacks outlive the building code, so they hold Ref
 * handles and test them before use.
 */
#include "engine/input/RawInput.hpp"
#include "engine/scene/Time.hpp"
#include "engine/ui/Builder.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Selectable.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/Toggle.hpp"
#include "swipe/ai/ShootAI.hpp"
#include "swipe/camera/SlowMotion.hpp"
#include "swipe/flow/Drivers.hpp"
#include "swipe/keeper/GoalKeeperHorizontalFly.hpp"
#include "swipe/panels/Panels.hpp"
#include "swipe/replay/ShootRecord.hpp"
#include "swipe/scenes/ModeParts.hpp"
#include "swipe/sound/SoundManager.hpp"

namespace Morwick::Swipe {

using Engine::Align;
using Engine::GameObject;
namespace Ui = Engine::Ui;

namespace {

/// Holding the on-screen keeper buttons (or the arrow keys) walks the user's keeper.
class KeeperButtons : public Engine::Component {
public:
    // Polled each frame, so a held button keeps the keeper walking. It does nothing while the
    // computer controls him, and a pad counts as held once its x passes 0.5.
    void Update() override {
        GoalKeeperHorizontalFly* fly = GoalKeeperHorizontalFly::share.Get();
        if (!fly || fly->IsAIControl()) return;
        // Seen from behind the goal the screen's left is the world's +x: the keeper's "move left".
        if (Engine::RawInput::Virtual("KeeperLeft").x > 0.5f || Engine::RawInput::Key("Left")) fly->MoveGKToLeft();
        // A separate test rather than an else: with both sides held, both moves are called in the
        // same frame, left first.
        if (Engine::RawInput::Virtual("KeeperRight").x > 0.5f || Engine::RawInput::Key("Right")) fly->MoveGKToRight();
    }
};

// Gives a component a way to set a text without knowing the widget. The function holds a handle to
// the text, so a call after the text is gone does nothing.
Label LabelOf(Ui::Node node) {
    Engine::Ref<Engine::Text> text = &node.Get<Engine::Text>();
    return [text](const std::string& value) {
        if (text) text->SetText(value);
    };
}

// The same for a slider: the component can move the handle to show its own value.
SliderView ViewOf(Ui::Node node) {
    Engine::Ref<Engine::Slider> slider = &node.Get<Engine::Slider>();
    return [slider](float value) {
        if (slider) slider->SetValue(value, false);
    };
}

/// One labelled slider row; returns the slider and the value label.
std::pair<Ui::Node, Ui::Node> SliderRow(Ui::Node& column, std::string_view title, float value,
                                        std::function<void(float)> onChanged) {
    // Each slider runs from 0 to 1, so the callback receives a fraction and not a value in game
    // units. The widths 86 + 150 + 60 and two gaps of 6 make 308, which fits the 330 wide drawer
    // less its margins of 8 on each side.
    auto slider = Ui::Slider(0.0f, 1.0f, value, std::move(onChanged)).Size(150, 0);
    auto label = Ui::Text("", 13).Size(60, 0);
    column.Add(Ui::Row(6).Add(Ui::Text(title, 13).Size(86, 0)).Add(slider).Add(label));
    return {slider, label};
}

// The click sounds before the action, so it is heard even if the action leaves the scene. With no
// sound manager the action still runs, and an empty action only clicks.
void Sound(std::function<void()> action) {
    if (SoundManager::share) SoundManager::share->onClick_Button();
    if (action) action();
}

constexpr float kTopBarDrop = 58.0f;       ///< The banner's 50 points and a margin.
constexpr float kTopButtonHeight = 44.0f;  ///< The top buttons' height: the smallest touch target.

void BuildTopBar(Ui::Node& canvas, GameObject& mode, Engine::Ref<GameObject> drawer) {
    Engine::Ref<GameObject> modeRef = &mode;
    // Both rows sit under the room the shell keeps for the ad banner at the top centre, which on a phone is wide
    // enough to reach under buttons in the corners.
    auto left = Ui::Row(8).Name("TopLeft").Anchor(Align::TopLeft, {12, -kTopBarDrop}).Fit(true, true);
    canvas.Add(left);
    // The way out shows the interstitial's count-down; its routine lives on the ad manager, past this scene.
    left.Add(Ui::Button("Back",
                        [modeRef] {
                            Sound([modeRef] {
                                if (!modeRef) return;
                                // The mode's object has to carry a LoadScene. The ad is requested
                                // before the scene change is asked for.
                                auto* scenes = modeRef->GetComponent<LoadScene>();
                                scenes->ShowInterAd();
                                scenes->LoadSceneName("MainMenu");
                            });
                        })
                 .Name("LoadSceneName")
                 .Size(90, 0));
    // One button that reads as what it will do next: "Pause" while playing, "Resume" while stopped.
    auto pause = Ui::Button("Pause").Name("Pause").Size(130, 0);
    // The caption is a child of the button; it is fetched once here so that the click can rewrite
    // it.
    Engine::Ref<Engine::Text> pauseLabel = pause.Object().GetComponentInChildren<Engine::Text>();
    pause.OnClick([pauseLabel] {
        Sound([pauseLabel] {
            if (!SlowMotion::share) return;
            // The state is read from SlowMotion at each click instead of being kept here, so the
            // button follows a pause made elsewhere. It must be read before the switch: if the
            // game was paused, the click resumes it and the caption becomes "Pause".
            const bool paused = !SlowMotion::share->Enabled();
            paused ? SlowMotion::share->unPause() : SlowMotion::share->pause();
            if (pauseLabel) pauseLabel->SetText(paused ? "Pause" : "Resume");
        });
    });
    left.Add(pause);
    auto right = Ui::Row(8).Name("TopRight").Anchor(Align::TopRight, {-12, -kTopBarDrop}).Fit(true, true);
    canvas.Add(right);
    right.Add(Ui::Button("New Turn",
                         [] {
                             Sound([] {
                                 if (DemoShoot::share) DemoShoot::share->OnClick_NewTurnRandomPosition();
                             });
                         })
                  .Name("OnClick_NewTurnRandomPosition")
                  .Size(110, 0));
    // Only a mode whose object has a DemoGoalKeeper gets the camera button.
    if (auto* keeper = mode.GetComponent<DemoGoalKeeper>()) {
        Engine::Ref<DemoGoalKeeper> keeperRef = keeper;
        right.Add(Ui::Button("View",
                             [keeperRef] {
                                 Sound([keeperRef] {
                                     if (keeperRef) keeperRef->ToggleCamera();
                                 });
                             })
                      .Name("ToggleCamera")
                      .Size(80, 0));
    }
    right.Add(Ui::Button("Replay",
                         [modeRef] {
                             Sound([modeRef] {
                                 // The mode's object has to carry a RecordDebug, which runs the
                                 // whole replay from here.
                                 if (modeRef) modeRef->GetComponent<RecordDebug>()->Replay();
                             });
                         })
                  .Name("Replay")
                  .Size(90, 0));
    // The drawer of tuning panels is closed at first.
    right.Add(Ui::Button("Tune",
                         [drawer] {
                             Sound([drawer] {
                                 // Reads the drawer's current state at the click, so the one
                                 // button both opens and closes it.
                                 if (drawer) drawer->SetActive(!drawer->ActiveSelf());
                             });
                         })
                  .Name("Drawer")
                  .Size(80, 0));
}

// The panel's top edge lies 58 + 44 + 8 = 110 points below the screen's top, which leaves 8 points
// under the button row. Changing either constant moves the panel along with the buttons.
void BuildScorePanel(Ui::Node& canvas, SimpleMatchLogic& match) {
    // Under the left buttons rather than between the rows: on a phone the gap between them is narrower than
    // the score, and under the middle it would hide the crossbar.
    auto score = Ui::Panel("ShootoutScore")
                     .Anchor(Align::TopLeft, {12, -(kTopBarDrop + kTopButtonHeight + 8.0f)})
                     .Fit(true, true)
                     .Row(10, {14, 6, 14, 6});
    auto you = Ui::Text("0", 22).Bold();
    auto cpu = Ui::Text("0", 22).Bold();
    auto pair = Ui::Text("1", 16);
    auto level = Ui::Text("0", 16);
    score.Add(Ui::Text("YOU", 16))
        .Add(you)
        .Add(Ui::Text("-", 22))
        .Add(cpu)
        .Add(Ui::Text("CPU", 16))
        .Add(Ui::Text("PAIR", 13))
        .Add(pair)
        .Add(Ui::Text("LEVEL", 13))
        .Add(level);
    canvas.Add(score);
    // From here on the match logic writes the score itself. The texts given above stand until its
    // first write.
    match.textCountGoalMe = LabelOf(you);
    match.textCountGoalAI = LabelOf(cpu);
    match.textCountTurn = LabelOf(pair);
    match.textLevelShootAI = LabelOf(level);

    Engine::Ref<SimpleMatchLogic> logic = &match;
    auto result =
        Ui::Panel("ShootoutResult").Anchor(Align::Center).Fit(true, true).Column(12, {24, 20, 24, 20}, Align::Top);
    auto resultText = Ui::Heading("Duel");
    result.Add(resultText).Add(Ui::Button("Play Again", [logic] {
                                   Sound([logic] {
                                       if (logic) logic->OnClick_RestartGame();
                                   });
                               }).Name("OnClick_RestartGame"));
    canvas.Add(result);
    result.Active(false);
    match.textResult = LabelOf(resultText);
    // The logic gets the panel as well as its text, so it can show the result that is hidden here
    // at the start.
    match.panelResult = &result.Object();
    // The score shows only while the shoot-out runs.
    Engine::Ref<GameObject> scoreRef = &score.Object();
    score.Active(false);
    // The match logic reports its running state through this function and needs to know nothing of
    // the panel.
    match.onRunning = [scoreRef](bool running) {
        if (scoreRef) scoreRef->SetActive(running);
    };
}

// Fills the drawer section by section, adding the debug component behind each one to the mode's
// object, and returns a handle for the button that opens it.
Engine::Ref<GameObject> BuildDrawer(Ui::Node& canvas, ModeKind kind, GameObject& mode) {
    auto drawer = Ui::Panel("TuningDrawer").Anchor(Align::Right, {-12, -20}).Size(330, 300);
    auto scroll = Ui::ScrollView(true, 6);
    scroll.Stretch({8, 8, 8, 8});
    drawer.Add(scroll);
    canvas.Add(drawer);
    drawer.Active(false);
    Engine::Ref<GameObject> drawerRef = &drawer.Object();

    scroll.Add(Ui::Text("SOUND", 13).Bold());
    scroll.Add(Ui::Toggle("Music", true, [](bool on) {
                   if (SoundManager::share) SoundManager::share->SetBGMusicOn(on);
               }).Name("Music"));
    scroll.Add(Ui::Toggle("Sound", true, [](bool on) {
                   if (SoundManager::share) SoundManager::share->SetSFXOn(on);
               }).Name("Sound"));

    if (kind == ModeKind::Shoot) {
        Engine::Ref<GameObject> drivers = &mode;
        // Turns a function that finds a driver into a click handler. The driver is looked up at
        // the click, not while building, and `auto` lets each button pass its own lambda. Those
        // lambdas name Engine::Component* as their return type so that the three driver classes
        // reach RunOnlyDriver as one type.
        auto choose = [drivers](auto pick) {
            return [drivers, pick] {
                Sound([drivers, pick] {
                    if (drivers) RunOnlyDriver(*drivers, pick(*drivers));
                });
            };
        };
        scroll.Add(Ui::Text("PLAY", 13).Bold());
        scroll.Add(Ui::Row(6)
                       .Add(Ui::Button("Free Kicks", choose([](GameObject& d) -> Engine::Component* {
                                           return d.GetComponent<AutoResetAfterShootFinish>();
                                       }))
                                .Name("FreeKicks")
                                .Size(96, 0))
                       .Add(Ui::Button("Shoot-out", choose([](GameObject& d) -> Engine::Component* {
                                           return d.GetComponent<SimpleMatchLogic>();
                                       }))
                                .Name("SimpleMatchLogic")
                                .Size(96, 0))
                       .Add(Ui::Button("Demo", choose([](GameObject& d) -> Engine::Component* {
                                           return d.GetComponent<DemoShootAI>();
                                       }))
                                .Name("DemoShootAI")
                                .Size(96, 0)));
    }

    // A ShootDebug already on the mode is reused, so the sliders drive that one and no second is
    // added.
    auto& shot = mode.GetComponent<ShootDebug>() ? *mode.GetComponent<ShootDebug>() : mode.AddComponent<ShootDebug>();
    scroll.Add(Ui::Text("SHOT", 13).Bold());
    Engine::Ref<ShootDebug> shotRef = &shot;
    auto [speed, speedLabel] = SliderRow(scroll, "Speed", 0.5f, [shotRef](float v) {
        if (shotRef) shotRef->OnChange_SlideSpeedZ(v);
    });
    auto [distance, distanceLabel] = SliderRow(scroll, "Distance", 0.5f, [shotRef](float v) {
        if (shotRef) shotRef->OnChange_SliderBallZ(v);
    });
    auto [across, acrossLabel] = SliderRow(scroll, "Across", 0.5f, [shotRef](float v) {
        if (shotRef) shotRef->OnChange_SliderBallX(v);
    });
    auto [limit, limitLabel] = SliderRow(scroll, "Bend until", 0.6f, [shotRef](float v) {
        if (shotRef) shotRef->OnChange_SliderBallControlLimit(v);
    });
    // The other half of the wiring: the callbacks above carry the user's drags to the component,
    // and these let it set the sliders and their value labels. Each view must be paired with the
    // label of its own row.
    shot._sliderVelocityZ = ViewOf(speed);
    shot._labelSpeedZ = LabelOf(speedLabel);
    shot._sliderBallZ = ViewOf(distance);
    shot._labelBallZ = LabelOf(distanceLabel);
    shot._sliderBallX = ViewOf(across);
    shot._labelBallX = LabelOf(acrossLabel);
    shot._sliderBallControlLimit = ViewOf(limit);
    shot._labelBallControlLimit = LabelOf(limitLabel);
    scroll.Add(Ui::Button("Same Spot",
                          [] {
                              Sound([] {
                                  if (DemoShoot::share) DemoShoot::share->OnClick_NewTurnSamePosition();
                              });
                          })
                   .Name("OnClick_NewTurnSamePosition")
                   .Size(140, 0));

    auto& ai = mode.AddComponent<ShootAIDebug>();
    Engine::Ref<ShootAIDebug> aiRef = &ai;
    scroll.Add(Ui::Text("COMPUTER SHOT", 13).Bold());
    // Options count from 0, so the 2 selects "Both", and the handler receives that same index.
    scroll.Add(Ui::Dropdown({"Left", "Right", "Both"}, 2, [aiRef](int v) {
                   if (aiRef) aiRef->onValueChanged_PopupShootDirection(v);
               }).Name("ShootDirection"));
    // The returned slider and label are dropped here and for the next row: the component takes
    // these values but is given no way to write them back.
    SliderRow(scroll, "Curve", 0.0f, [aiRef](float v) {
        if (aiRef) aiRef->onChange_CurveLevel(v);
    });
    SliderRow(scroll, "Difficulty", 0.5f, [aiRef](float v) {
        if (aiRef) aiRef->onChange_Difficulty(v);
    });
    // A display only: it has no callback and takes no input, and ShootAIDebug moves it through the
    // view set below.
    auto [bend, bendLabel] = SliderRow(scroll, "Bend", 0.5f, {});
    bend.Interactable(false);
    ai._sliderCurveRange = ViewOf(bend);
    ai._labelCurve = LabelOf(bendLabel);
    // Kept in a variable because the dive panel at the end of this function needs its object too.
    auto shootButton = Ui::Button("Shoot",
                                  [aiRef] {
                                      Sound([aiRef] {
                                          if (aiRef) aiRef->OnClick_Shoot();
                                      });
                                  })
                           .Name("OnClick_Shoot")
                           .Size(140, 0);
    scroll.Add(shootButton);
    // The mode must already have a child named "ShotPathLine" when the interface is built, since
    // the result of the search is used at once.
    Engine::Ref<GameObject> pathLine = &mode.GetTransform().Find("ShotPathLine")->Owner();
    scroll.Add(Ui::Toggle("Show path", false, [pathLine](bool on) {
                   if (pathLine) pathLine->SetActive(on);
               }).Name("ShowPath"));

    auto& gk = mode.AddComponent<GKDebug>();
    Engine::Ref<GKDebug> gkRef = &gk;
    scroll.Add(Ui::Text("KEEPER", 13).Bold());
    auto [level, levelLabel] = SliderRow(scroll, "Level", 0.0f, [gkRef](float v) {
        if (gkRef) gkRef->onValueChanged_LevelGK(v);
    });
    gk._sliderLevelGK = ViewOf(level);
    gk._labelLevelGK = LabelOf(levelLabel);
    auto [predict, predictLabel] = SliderRow(scroll, "Anticipate", 1.0f / 19.0f, [gkRef](float v) {
        if (gkRef) gkRef->onValueChange_PredictFactor(v);
    });
    gk._sliderPredictFactor = ViewOf(predict);
    gk._labelPredictFactor = LabelOf(predictLabel);

    auto& fly = mode.AddComponent<GKHorizontalFlyDebug>();
    Engine::Ref<GKHorizontalFlyDebug> flyRef = &fly;
    auto [reach, reachLabel] = SliderRow(scroll, "Dive reach", 0.125f, [flyRef](float v) {
        if (flyRef) flyRef->onValueChange_GKDeltaDistance(v);
    });
    fly._sliderGKDeltaDistance = ViewOf(reach);
    fly._labelGKDeltaDistance = LabelOf(reachLabel);
    // The dive panel gets the drawer's Shoot button here; its two keeper pads follow in
    // BuildInterface, and only in the goalkeeper mode.
    fly._buttonShoot = &shootButton.Object();
    return drawerRef;
}

}  // namespace

void BuildInterface(ModeKind kind, GameObject& mode) {
    auto canvas = Ui::Canvas("SwipeInterface");
    Engine::Ref<GameObject> drawer = BuildDrawer(canvas, kind, mode);
    BuildTopBar(canvas, mode, drawer);
    // The match logic's presence decides, not the mode's kind: any mode that carries one gets the
    // score and result panels.
    if (auto* match = mode.GetComponent<SimpleMatchLogic>()) BuildScorePanel(canvas, *match);
    if (kind == ModeKind::GoalKeeper) {
        // The pad's first name, "KeeperLeft", is the one KeeperButtons asks RawInput for, so the
        // two must change together; the same holds for "KeeperRight".
        auto left =
            Ui::PadButton("KeeperLeft", "<", 96).Size(48.0f).Name("MoveGKToLeft").Anchor(Align::BottomLeft, {70, 70});
        auto right = Ui::PadButton("KeeperRight", ">", 96)
                         .Size(48.0f)
                         .Name("MoveGKToRight")
                         .Anchor(Align::BottomRight, {-70, 70});
        canvas.Add(left);
        canvas.Add(right);
        // Added in this mode alone, so the arrow keys move the keeper through it only here.
        canvas.Object().AddComponent<KeeperButtons>();
        // The keeper panel shows them only while the user keeps goal.
        if (auto* fly = mode.GetComponent<GKHorizontalFlyDebug>()) {
            fly->_buttonGKLeft = &left.Object();
            fly->_buttonGKRight = &right.Object();
        }
    }
    // A touch that lands on the interface (a control, or the drawer around them) never kicks.
    Shoot::pointerOverControl = [](Engine::Vector2 pixel) { return Engine::EventSystem::Raycast(pixel) != nullptr; };
}

}  // namespace Morwick::Swipe
