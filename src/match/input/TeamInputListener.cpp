/*
 * Turns one controller's actions into steering and button commands for the side's active player.
 * Control runs in two halves: the handlers only store the stick or start a named behaviour, and
 * `Behave` later reads what they left, settles who is active, turns the stick into a direction,
 * lets `HoldStill` cancel it, then moves him through `Steer` and places the pointer. The halves
 * share the stored stick, the direction, the last valid aim and the active player. `Behave`
 * depends on its own order, since each step reads what the one before it wrote.
 */
#include "match/input/TeamInputListener.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/events/EventManager.hpp"
#include "core/input/GameInput.hpp"
#include "core/input/InputListener.hpp"
#include "core/joystick/InputMobile.hpp"
#include "engine/assets/Templates.hpp"
#include "engine/log/Log.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "match/ball/Ball.hpp"
#include "match/camera/CameraSystem.hpp"
#include "match/events/TeamChangedTactic.hpp"
#include "match/input/InputRules.hpp"
#include "match/manager/MatchManager.hpp"
#include "match/players/PlayerBase.hpp"
#include "match/players/PlayerUI.hpp"
#include "match/players/behaviours/BallChasingBehaviour.hpp"
#include "match/players/behaviours/IInputBehaviour.hpp"
#include "match/team/GameTeam.hpp"

namespace Morwick::MatchEngine::Input {

namespace {

using Engine::Vector3;
using Players::PlayerBase;
using Players::InputBehaviours::IInputBehaviour;
namespace Behaviours = Players::Behaviours;

constexpr float ValidDirection = 0.2f;    ///< A stick shorter than this keeps the last aim.
constexpr float StepLength = 2.0f;        ///< Metres ahead of the player a run is aimed at.
constexpr float CelebrationReach = 1.0f;  ///< Metres from a celebration point the stick steers again.
// Compared squared in `HoldStill`, so a square root is not needed; at this size only a stick
// practically at its anchor counts as resting.
constexpr double StickRestTolerance = 1e-10;

// Also false for a player without a controller, so a true result lets the caller use the
// controller without another check.
bool PhysicsOn(const PlayerBase& player) {
    return player.PlayerController && player.PlayerController->IsPhysicsEnabled();
}

// Null both when there is no ball and when nobody holds it; callers treat the two alike, as a
// loose ball.
PlayerBase* Holder() {
    const Ball* ball = Ball::Current();
    return ball ? ball->HolderPlayer.Get() : nullptr;
}

// A null behaviour gives false, because `dynamic_cast` of null is null. Callers can therefore pass
// `ActiveBehaviour` unchecked.
bool IsInputBehaviour(const Behaviours::BaseBehaviour* behaviour) {
    return dynamic_cast<const IInputBehaviour*>(behaviour) != nullptr;
}

/// The first behaviour of the player's list with that class name.
Behaviours::BaseBehaviour* Find(PlayerBase& player, std::string_view name) {
    for (Behaviours::BaseBehaviour* behaviour : player.Behaviours())
        if (behaviour && behaviour->Name() == name) return behaviour;
    // The callers cast this result with `dynamic_cast`, which passes null through, so an unknown
    // name simply arms nothing.
    return nullptr;
}

bool Paused() { return MatchPause::IsPaused(); }

// Only a full 1 counts: a release at 0 or an analogue value of 0.6 is not a press.
bool Pressed(const Engine::InputContext& context) { return context.value.x == 1.0f; }

}  // namespace

TeamInputListener::TeamInputListener(int playerIndex, GameTeam& team)
    : listener_(std::make_unique<Morwick::Input::InputListener>(Morwick::GameInput::MatchEngineMap, playerIndex)),
      gameTeam(&team) {
    // Without the template the listener still works: the follower reference stays empty and
    // `PlacePointer` returns early.
    if (Engine::GameObject* pointer = Engine::Templates::Instantiate(PointerTemplate)) {
        inputPointer = Engine::Ref<Engine::GameObject>(pointer);
        const auto& children = pointer->GetTransform().Children();
        // The first child is the part that gets moved, shown and hidden; the root object is kept
        // only so that the destructor can destroy it.
        if (!children.empty())
            inputPointerFollower =
                Engine::Ref<Engine::RectTransform>(children.front()->Owner().GetComponent<Engine::RectTransform>());
        // Placed again with the name tags, once the camera has moved for the frame, so it never trails its
        // player; the tags make way above it. The entry goes with the pointer, which goes with this listener.
        Players::PlayerUI::KeepClear(inputPointerFollower, [this]() -> const Engine::Transform* {
            PlayerBase* player = ActivePlayer();
            if (!player) return nullptr;
            PlacePointer(*player);
            return player->PlayerController ? &player->PlayerController->BodyObject().GetTransform() : nullptr;
        });
    }
    // Each name is the key that ties a handler to its action in the map, so changing a string here
    // alone cuts that button off. The handlers are bound to `this`, which is why the destructor
    // has to clear them.
    listener_->RegisterAction("Move", this, &TeamInputListener::MoveInput);
    listener_->RegisterAction("ChangePlayer", this, &TeamInputListener::ChangePlayerInput);
    listener_->RegisterAction("Pass", this, &TeamInputListener::PassInput);
    listener_->RegisterAction("ThroughtPass", this, &TeamInputListener::ThroughtPass);
    listener_->RegisterAction("Tackle", this, &TeamInputListener::TackleInput);
    listener_->RegisterAction("Shoot", this, &TeamInputListener::ShootInput);
    listener_->RegisterAction("Cross", this, &TeamInputListener::CrossInput);
    listener_->RegisterAction("ChangeTacticHigh", this, &TeamInputListener::ChangeTacticHighInput);
    listener_->RegisterAction("ChangeTacticLow", this, &TeamInputListener::ChangeTacticLowInput);
    Engine::Log::Info("Team Input Listener Created.");
}

TeamInputListener::~TeamInputListener() {
    // Handlers go first, so none bound to this object is left registered while the rest of it is
    // torn down. The pointer check below covers a template that could not be instantiated.
    Clear();
    if (Engine::GameObject* pointer = inputPointer.Get()) Engine::GameObject::Destroy(pointer);
}

void TeamInputListener::Clear() { listener_->Clear(); }

PlayerBase* TeamInputListener::ActivePlayer() const { return m_ActivePlayer.Get(); }

Vector3 TeamInputListener::Direction() const { return direction; }

Engine::RectTransform* TeamInputListener::PointerFollower() const { return inputPointerFollower.Get(); }

// Null is accepted: it logs an empty name, empties the reference and turns every arrow of the side
// off.
void TeamInputListener::SetActivePlayer(PlayerBase* player) {
    const bool named = player && player->MatchPlayer.Player;
    Engine::Log::Info("Assigned active player: {}", named ? player->MatchPlayer.Player->Name : std::string());
    m_ActivePlayer = Engine::Ref<PlayerBase>(player);
    GameTeam* team = gameTeam.Get();
    if (!team) return;
    // Walks the whole side instead of just the old and new player, so at most one arrow is left on
    // whatever was lit before.
    for (PlayerBase* member : team->GamePlayers())
        if (member) member->SetArrowActive(member == player);
}

// Chooses by who has the ball: an outfield teammate holding it, else the hardest presser against
// an opponent, else the nearest chaser. The current player is left out of the search, so pressing
// the change button moves control to somebody else.
void TeamInputListener::AssignPlayer() {
    GameTeam* team = gameTeam.Get();
    if (!team) return;
    PlayerBase* const current = ActivePlayer();
    PlayerBase* const holder = Holder();
    // The user's own man has the ball, so a change request must not take him away.
    if (holder && holder == current) return;
    // The null test comes first because the lists are walked unchecked; the lambdas and casts
    // below dereference the player only after this has passed.
    const auto inPool = [&](const PlayerBase* player) { return player && !player->IsGK() && player != current; };

    if (holder && holder->Team == team) {
        if (!holder->IsGK()) {
            Engine::Log::Info("[TeamInputListener] Holder takes control.");
            SetActivePlayer(holder);
            return;
        }
    } else if (holder) {
        // An opponent has it: the keenest presser, if any teammate presses.
        PlayerBase* best = nullptr;
        auto bestEffort = Players::PlayerController::MovementType::BestHeCanDo;
        // The lowest `MovementType` value wins and a tie keeps the earlier player. The `best &&`
        // test lets the first presser in whatever his value, so the starting `bestEffort` never
        // shuts anyone out.
        for (PlayerBase* player : team->GamePlayers()) {
            if (!inPool(player)) continue;
            const auto* press = dynamic_cast<const Behaviours::TryToTackleBehaviour*>(player->ActiveBehaviour);
            if (!press || (best && press->MovementType >= bestEffort)) continue;
            best = player;
            bestEffort = press->MovementType;
        }
        // With nobody pressing, control stays where it is. If there was no active player either,
        // `Behave` asks again on its next call.
        if (best) SetActivePlayer(best);
        return;
    }

    // A loose ball, or the own keeper has it: the nearest chaser.
    PlayerBase* best = nullptr;
    // Infinity lets the first chaser with a finite distance win; it is still infinite when the
    // fallback below starts, since that runs only if nobody was chosen here.
    float bestDistance = std::numeric_limits<float>::infinity();
    for (PlayerBase* player : team->GamePlayers()) {
        if (!inPool(player)) continue;
        const auto* chase = dynamic_cast<const Behaviours::BallChasingWithoutCondition*>(player->ActiveBehaviour);
        if (chase && chase->ChasingDistance() < bestDistance) {
            best = player;
            bestDistance = chase->ChasingDistance();
        }
    }
    if (!best) {
        const Ball* ball = Ball::Current();
        // Reads the player without a null check, so `inPool` has to be tested before it, as both
        // uses do.
        const auto chasing = [](const PlayerBase* player) {
            return dynamic_cast<const Behaviours::BallChasingBehaviour*>(player->ActiveBehaviour) != nullptr;
        };
        const auto players = team->GamePlayers();
        // Decides the field for the loop: if anyone in the pool is chasing, only chasers compete,
        // otherwise the whole pool does.
        const bool anyChasing =
            std::any_of(players.begin(), players.end(), [&](const PlayerBase* p) { return inPool(p) && chasing(p); });
        for (PlayerBase* player : players) {
            if (!inPool(player) || (anyChasing && !chasing(player))) continue;
            // With no ball every distance is 0, and since 0 < 0 is false the first eligible player
            // is kept.
            const float distance = ball ? Behaviours::BallChasingBehaviour::BallChasingDistance(*player, *ball) : 0.0f;
            if (!best || distance < bestDistance) {
                best = player;
                bestDistance = distance;
            }
        }
    }
    // `best` is null here only when the pool is empty. That clears the active player, and `Behave`
    // searches again on its next call.
    SetActivePlayer(best);
}

void TeamInputListener::Behave(float deltaTime) {
    GameTeam* team = gameTeam.Get();
    if (!team) return;
    if (!ActivePlayer()) {
        Engine::Log::Info("[TeamInputListener] Input listener doesnt have a player. Looking for a player to control.");
        AssignPlayer();
    }
    PlayerBase* holder = Holder();
    // Control follows the ball to a teammate without a button press. The keeper is excepted, so
    // his holding the ball does not pull control to him.
    if (holder && holder->Team == team && holder != ActivePlayer() && !holder->IsGK()) SetActivePlayer(holder);
    PlayerBase* player = ActivePlayer();
    if (!player) {
        if (Engine::RectTransform* follower = inputPointerFollower.Get()) follower->Owner().SetActive(false);
        return;
    }

    // Another map in front (the pause panel) put every match action back to rest without a word.
    const Engine::PlayerInput* input = listener_->PlayerInput();
    if (input && input->CurrentActionMap() != Morwick::GameInput::MatchEngineMap) stick_ = Engine::Vector2(0.0f);
    const auto* cameras = Camera::CameraSystem::Current();
    // With physics off the direction is zero but `stick_` is untouched, so a held stick steers
    // again as soon as physics returns. Without a camera system the yaw is taken as 0.
    direction = PhysicsOn(*player) ? InputRules::StickToPitch(stick_, cameras ? cameras->Yaw() : 0.0f) : Vector3(0.0f);
    // A stick at 0.1 gives a direction of length 0.1 and leaves the old aim, while 0.5 replaces
    // it. Letting go therefore does not lose the aim for a pass.
    if (Engine::Math::Magnitude(direction) > ValidDirection) m_lastValidDirection = direction;
    // Never aimed yet: aim where he faces. His travel direction is zero once stopped at once.
    if (Engine::Math::Magnitude(m_lastValidDirection) < ValidDirection && player->PlayerController)
        m_lastValidDirection = player->PlayerController->Forward();

    // Has to follow the aim update and precede `Steer`: it may zero `direction`, which should stop
    // the run but not wipe the remembered aim.
    HoldStill(*player);
    // Every input behaviour in his list gets the aim, not only the active one, so whichever a
    // button starts already has a direction.
    for (Behaviours::BaseBehaviour* behaviour : player->Behaviours())
        if (auto* armed = dynamic_cast<IInputBehaviour*>(behaviour)) armed->SetInputDirection(m_lastValidDirection);
    Steer(*player, deltaTime);
    PlacePointer(*player);
}

// Works by zeroing `direction`, which `Steer` then reads as no deflection; only the on-screen
// stick at rest also stops him at once.
void TeamInputListener::HoldStill(PlayerBase& player) {
    const MatchManager* manager = MatchManager::Current();
    if (manager && Enums::HasFlag(manager->Status(), Enums::MatchStatus::Special)) {
        direction = Vector3(0.0f);
        // With no celebration points this stays infinite, so the method returns below without an
        // instant stop.
        float nearest = std::numeric_limits<float>::infinity();
        for (const auto& point : manager->celebrationPoints)
            if (point) nearest = std::min(nearest, Engine::Math::Distance(point->Position(), player.Position()));
        if (nearest > CelebrationReach) return;
    }
    // The on-screen stick at rest means "stop" only while it is what steers him: a pad or the keys leave
    // it at rest all along.
    const Engine::RectTransform* stick = Morwick::Input::InputMobile::Joystick();
    // `stickOnScreen_` comes from the last Move event, so touching a pad or key switches this stop
    // off until the on-screen stick is used again.
    if (!stickOnScreen_ || !stick) return;
    const Engine::Vector2 at = stick->AnchoredPosition();
    if (static_cast<double>(glm::dot(at, at)) > StickRestTolerance * StickRestTolerance) return;
    direction = Vector3(0.0f);
    // A tackle under way runs him at the ball with the thumb off the stick, as it does by keys or pad.
    if (!IsInputBehaviour(player.ActiveBehaviour)) player.InstantStop();
}

// Decides between leaving him to his input action, braking and running. Deflection only sets the
// effort of the run; the direction alone sets where it goes.
void TeamInputListener::Steer(PlayerBase& player, float deltaTime) {
    const float deflection = Engine::Math::Magnitude(direction);
    const MatchManager* manager = MatchManager::Current();
    const Enums::MatchStatus status = manager ? manager->Status() : Enums::MatchStatus::Playing;
    // A pass under way turns him to the receiver it chose: a stick still held elsewhere would turn him back
    // every frame, and a set piece, which waits until he faces the receiver, would never be taken.
    if (IsInputBehaviour(player.ActiveBehaviour)) return;
    // Only while the status lacks `Playing` and he holds the ball. A missing manager counts as
    // `Playing`, so this turn is then skipped.
    if (PhysicsOn(player) && !Enums::HasFlag(status, Enums::MatchStatus::Playing) && Holder() == &player &&
        deflection > 0.0f)
        player.LookTo(deltaTime, direction);  // A set-piece taker aims with the stick.
    const auto effort = InputRules::Effort(deflection, MOVE_DEADZONE);
    if (!effort) {
        player.Stop(deltaTime);
        return;
    }
    // Normalizing keeps the target 2 m ahead however far the stick is pushed: from (10, 0, 5) with
    // direction (0.6, 0, 0) it is (12, 0, 5).
    player.MoveTo(deltaTime, player.Position() + Engine::Math::Normalized(direction) * StepLength, true, *effort);
}

// Without a camera the given point comes back unchanged with -90 degrees, which `PlacePointer`
// draws as the downward glyph.
std::pair<Engine::Vector2, float> TeamInputListener::GetArrowIndicatorPositionAndAngle(Vector3 screenPoint) const {
    const Engine::Camera* camera = Engine::Camera::Main();
    const Ball* ball = Ball::Current();
    if (!camera) return {Engine::Vector2(screenPoint), -90.0f};
    // Without a ball the player's own point stands in for it, so the placement still gets two
    // valid points.
    const Vector3 ballPoint = ball ? camera->WorldToScreenPoint(ball->Position()) : screenPoint;
    const Engine::Vector2 screen(static_cast<float>(camera->PixelWidth()), static_cast<float>(camera->PixelHeight()));
    const InputRules::PointerPlacement placement = InputRules::PlacePointer(screenPoint, ballPoint, screen);
    return {placement.position, placement.angle};
}

// Runs from `Behave` and again from the callback given to `KeepClear`, so it must give the same
// result when repeated within a frame.
void TeamInputListener::PlacePointer(const PlayerBase& player) {
    Engine::RectTransform* follower = inputPointerFollower.Get();
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!follower) return;
    // While a scripted scene owns the match (a celebration, the walk-off) the stick steers nobody.
    const MatchManager* manager = MatchManager::Current();
    const bool scripted = manager && Enums::HasFlag(manager->Status(), Enums::MatchStatus::Special);
    const bool shown = camera != nullptr && !scripted;
    // Set on each call, so the pointer hidden by a scripted scene or by a missing player comes
    // back by itself.
    follower->Owner().SetActive(shown);
    if (!shown) return;
    const Vector3 point = camera->WorldToScreenPoint(player.Position() + inputWorldOffset);
    const auto [pixels, angle] = GetArrowIndicatorPositionAndAngle(point);
    const Engine::Canvas* canvas = follower->Owner().GetComponentInParent<Engine::Canvas>();
    // Turns screen pixels into canvas units: pixel 960 at scale 1.5 becomes 640. A missing canvas
    // or a scale of 0 falls back to 1, which avoids dividing by zero.
    const float scale = canvas && canvas->ScaleFactor() > 0.0f ? canvas->ScaleFactor() : 1.0f;
    follower->SetAnchoredPosition(pixels / scale);
    follower->GetTransform().SetLocalRotation(Engine::Math::AngleAxis(angle, Engine::Math::Forward));
    // Interface quads are drawn unrotated: the chevron itself turns toward the nearest of four ways.
    if (auto* glyph = follower->Owner().GetComponentInChildren<Engine::Text>()) {
        // The mask wraps negative turns, where a remainder would stay negative: -90 rounds to -1,
        // and -1 & 3 is 3, down. An angle of 50 gives 0.56, which rounds to 1, up.
        const int quarter = static_cast<int>(std::lround(angle / 90.0f)) & 3;  // 0 right, 1 up, 2 left, 3 down.
        constexpr std::string_view glyphs[] = {">", "^", "<", "V"};
        // The text is written only when the quarter changes, not on each placement.
        if (glyph->GetText() != glyphs[quarter]) glyph->SetText(glyphs[quarter]);
    }
}

PlayerBase* TeamInputListener::Steerable() const {
    PlayerBase* player = ActivePlayer();
    return player && PhysicsOn(*player) ? player : nullptr;
}

// Arms the behaviour before activating it, so the trigger is already set when it comes to run. A
// second button during an input action is dropped, not queued.
void TeamInputListener::ActivatePlayerBehaviour(std::string_view behaviourName) {
    PlayerBase* player = ActivePlayer();
    if (!player || IsInputBehaviour(player->ActiveBehaviour)) return;  // An input action under way stays.
    if (auto* armed = dynamic_cast<IInputBehaviour*>(Find(*player, behaviourName))) armed->SetTriggered(true);
    Engine::Log::Info("[TeamInputListener]{}", behaviourName);
    player->ActivateBehaviour(behaviourName);
}

// Disarms before the reset, so the behaviour is no longer triggered when his behaviours are chosen
// afresh. Unlike activation, it does not ask whether an input action is under way.
void TeamInputListener::DectivatePlayerBehaviour(std::string_view behaviourName) {
    PlayerBase* player = ActivePlayer();
    if (!player) return;
    if (auto* armed = dynamic_cast<IInputBehaviour*>(Find(*player, behaviourName))) armed->SetTriggered(false);
    player->ResetBehaviours();
}

// Acts on the manager's user team, not on `gameTeam`, and does nothing without a manager or such a
// team.
void TeamInputListener::UpdateTactic(bool increase) {
    const MatchManager* manager = MatchManager::Current();
    GameTeam* user = manager ? manager->UserTeam() : nullptr;
    if (!user) return;
    const Tactics::TacticPresetTypes preset = InputRules::StepPreset(user->Team.TacticPresetType, increase);
    // Stored before the event is raised, so a handler that reads the team's record already finds
    // the new preset.
    user->Team.TacticPresetType = preset;
    Morwick::Events::EventManager::Trigger<Events::TeamChangedTactic>(
        std::make_shared<Events::TeamChangedTactic>(user, preset));
}

bool TeamInputListener::MoveInput(const Engine::InputContext& context) {
    // Remembered even while paused, so a direction held through the pause steers on after it.
    stick_ = context.ReadVector2();
    // The control's path tells where the value came from; `HoldStill` needs this to know whether
    // the on-screen stick at rest means anything.
    stickOnScreen_ = context.control.starts_with("<OnScreen>");
    if (Paused()) return false;
    Engine::Log::Info("[MoveInput] Joystick Input Value: ({}, {})", stick_.x, stick_.y);
    return true;
}

// The release is taken as well but changes nothing; only the full press picks another player.
bool TeamInputListener::ChangePlayerInput(const Engine::InputContext& context) {
    if (Paused()) return false;
    if (Pressed(context)) {
        Engine::Log::Info("[TeamInputListener] Change Player");
        AssignPlayer();
    }
    return true;
}

// Asks for a press but not for the ball, so the short pass can be armed before he has it.
bool TeamInputListener::PassInput(const Engine::InputContext& context) {
    if (Paused()) return false;
    if (Steerable() && Pressed(context)) ActivatePlayerBehaviour("InputShortPassBehaviour");
    return true;
}

bool TeamInputListener::ThroughtPass(const Engine::InputContext& /*context*/) {
    if (Paused()) return false;
    if (PlayerBase* player = Steerable()) {
        // The opposite of the test in `TackleInput`: for a steerable player one of the two
        // handlers declines, depending on whether he holds the ball.
        if (Holder() != player) return false;
        ActivatePlayerBehaviour("InputThroughtPassBehaviour");
    }
    return true;
}

// A held action: the button going down starts the tackle and letting go ends it, so both edges
// matter here, unlike the one-shot buttons.
bool TeamInputListener::TackleInput(const Engine::InputContext& context) {
    if (Paused()) return false;
    PlayerBase* player = Steerable();
    if (!player) return true;
    if (Holder() == player) return false;
    if (context.ReadButton()) {
        Engine::Log::Info("[TackleInput] Tackle on");
        ActivatePlayerBehaviour("InputTackleBehaviour");
    } else {
        Engine::Log::Info("[TackleInput] Tackle off");
        DectivatePlayerBehaviour("InputTackleBehaviour");
    }
    return true;
}

bool TeamInputListener::ShootInput(const Engine::InputContext& context) {
    if (Paused()) return false;
    if (Steerable() && Pressed(context)) ActivatePlayerBehaviour("InputShootBehaviour");
    return true;
}

bool TeamInputListener::CrossInput(const Engine::InputContext& context) {
    if (Paused()) return false;
    if (PlayerBase* player = Steerable()) {
        // Declines the release too, where `PassInput` and `ShootInput` take it.
        if (!Pressed(context) || Holder() != player) return false;
        ActivatePlayerBehaviour("InputCrossBehaviour");
    }
    return true;
}

// Neither tactic handler looks at the pause or at the active player, so a step is taken whenever
// the action fires.
bool TeamInputListener::ChangeTacticHighInput(const Engine::InputContext& /*context*/) {
    UpdateTactic(true);
    return true;
}

bool TeamInputListener::ChangeTacticLowInput(const Engine::InputContext& /*context*/) {
    UpdateTactic(false);
    return true;
}

GeneralUserInput::GeneralUserInput(int playerIndex)
    : listener_(std::make_unique<Morwick::Input::InputListener>(Morwick::GameInput::MatchEngineMap, playerIndex)) {
    // The lambda captures nothing and acts through `MatchPause` alone, so it needs no side, player
    // or other state of this object.
    listener_->RegisterAction("Pause", [](const Engine::InputContext&) {
        MatchPause::Pause();
        return true;
    });
}

GeneralUserInput::~GeneralUserInput() { Clear(); }

void GeneralUserInput::Clear() { listener_->Clear(); }

}  // namespace Morwick::MatchEngine::Input
