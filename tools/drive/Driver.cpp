/*
 * Reads a script line by line, carries out each command against the running game and stops at the
 * first line that fails. `Run` parses a line and hands it to `Execute`, which picks the lambda for
 * the command's type; input commands post events or set the virtual gamepad, then run frames so
 * that the game can take them in. Time is measured in frames run, through `frames_`, and not by a
 * clock. A failure travels up as a false return with its reason in `error_`, which `Run` clears
 * before each command and prints with the line's number.
 */
#include "drive/Driver.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include "drive/Inspect.hpp"
#include "drive/MatchRestart.hpp"
#include "engine/audio/Audio.hpp"
#include "engine/input/VirtualGamepad.hpp"
#include "engine/log/Log.hpp"
#include "engine/math/Random.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/platform/Screen.hpp"
#include "engine/platform/SystemEvents.hpp"
#include "engine/render/Graphics.hpp"
#include "engine/runtime/LiveCounts.hpp"
#include "engine/runtime/Runtime.hpp"
#include "engine/scene/Object.hpp"
#include "engine/scene/Time.hpp"
#include "engine/scene/World.hpp"

namespace Morwick::Drive {
namespace {

constexpr int kFramesPerSecond = 60;
constexpr int kTapFinger = 9;   // Above the ids a script is likely to use for its own fingers.
constexpr int kHoldFinger = 8;  // A control held down by name.
// Longer than any loading panel, count-down or celebration: a screen with nothing to touch for this long has
// no way out.
constexpr uint64_t kStuckFrames = 30 * kFramesPerSecond;

// Script seconds as whole frames, rounded to the nearest: 0.5 s is 30 frames, 0.01 s (0.6 of a
// frame) is 1 and 0.005 s is 0. A negative time gives 0.
int FramesOf(double seconds) { return std::max(0, static_cast<int>(std::lround(seconds * kFramesPerSecond))); }

// Merges several lambdas into one callable, from which `std::visit` picks the overload for the
// type a command holds. A command type that no lambda in `Execute` accepts then fails to compile
// instead of being skipped at run time.
template <class... T>
struct Overloaded : T... {
    using T::operator()...;
};
template <class... T>
Overloaded(T...) -> Overloaded<T...>;

}  // namespace

Driver::Driver(DriveSettings settings) : settings_(std::move(settings)) {
    // A script must never reach the world outside: links are refused, whatever it taps.
    Engine::Platform::SetLinkOpener([](std::string_view url) {
        Engine::Log::Info("[Drive] not opening {}", url);
        return true;
    });
}

// Defined here because the header only forward-declares `VirtualGamepad`, and `unique_ptr` needs
// the complete type to destroy it.
Driver::~Driver() = default;

// Can run two frames on the first call and on the first after an unplugging, so game state read
// before the call may be out of date after it. Callers must check for null, which means the script
// or the monkey has pulled the pad out.
Engine::VirtualGamepad* Driver::Pad() {
    if (unplugged_) return nullptr;
    if (!pad_) {
        pad_ = std::make_unique<Engine::VirtualGamepad>();
        Frames(2);  // The pad is plugged in at the next pump.
    }
    return pad_.get();
}

void Driver::Plug(bool plugged) {
    // Set before `Pad()` is called, which would otherwise still see the pad as unplugged and
    // return null.
    unplugged_ = !plugged;
    if (plugged) {
        Pad();
        return;
    }
    // Destroying the virtual pad is what unplugs it. With no pad plugged in, this does nothing and
    // the two frames still run.
    pad_.reset();
    Frames(2);  // The game hears of it at the next pump.
}

// Every frame the driver runs passes through here, which keeps `frames_` usable as its clock. The
// scene is noted after the frame has run, so one that is entered and left within a single frame is
// not recorded.
void Driver::Frame(bool draw) {
    Engine::Runtime::RunFrame(draw);
    ++frames_;
    const std::string& scene = Engine::World::ActiveScene();
    if (std::find(visited_.begin(), visited_.end(), scene) == visited_.end()) visited_.push_back(scene);
}

void Driver::Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
}

// The condition is tested before any frame runs, so one that already holds costs no time, and a
// limit of 0 s means a single test. Frames run by the repeated command count towards the limit
// too, since both are measured by `frames_`. False means either that time ran out or that the
// repeated command failed; in the second case `error_` may already hold the reason. Being a
// template on `condition`, it can be called only where this definition is visible.
bool Driver::WaitUntil(double seconds, const auto& condition, const Repeated* every) {
    const uint64_t start = frames_;
    const auto limit = static_cast<uint64_t>(FramesOf(seconds));
    uint64_t next = start;
    size_t turn = 0;
    while (true) {
        if (condition()) return true;
        if (frames_ - start >= limit) return false;
        if (every && frames_ >= next) {
            // The next turn is counted from the start of this command, not its end. The period is
            // at least one frame: with zero, a command that runs no frames, such as a dump, would
            // be due again at once and the loop would never move on.
            next = frames_ + static_cast<uint64_t>(std::max(1, FramesOf(every->seconds)));
            // The commands take turns: with two of them the order is first, second, first. The
            // first is due immediately, before any waiting.
            if (!Execute(every->commands[turn++ % every->commands.size()])) return false;
            // Tests the condition again before another frame, as the command may have just brought
            // it about.
            continue;
        }
        Frame();
    }
}

// Takes a position as fractions of the screen, (0, 0) at the top left. It only posts the event, so
// a caller has to run a frame before the game can react. Callers that pass plain numbers use 0
// when a finger goes down, 1 while it moves and 2 when it lifts.
void Driver::Touch(int finger, Engine::Vector2 fromTopLeft, int phase) {
    Engine::SystemEvents::Finger(finger, static_cast<Engine::TouchAction>(phase), fromTopLeft);
}

// A control that is not there yet is waited for, so a script can name one on a screen that is
// still loading. A press goes down and up with `kTapFinger`; a hold uses `kHoldFinger`, so that
// taps can go on while it lasts.
bool Driver::Tap(const std::string& name, Phase phase) {
    if (phase == Phase::Up && held_) {
        // Let go where the finger went down, whatever covers the control by now.
        Touch(kHoldFinger, *held_, static_cast<int>(Engine::TouchAction::Up));
        held_.reset();
        Frame();
        return true;
    }
    const ControlInfo* found = nullptr;
    // Declared outside the lambda because `found` points into it and is used after the wait.
    std::vector<ControlInfo> controls;
    const bool seen = WaitUntil(30.0, [&] {
        controls = VisibleControls();
        found = FindControl(controls, name);
        return found != nullptr;
    });
    if (!seen) {
        error_ = "no visible control " + name + " within 30 s";
        return false;
    }
    // A control's centre is in pixels from the bottom left, while a touch is a fraction from the
    // top left, hence the flipped y. On a 1280 by 720 screen a centre of (320, 180) becomes (0.25,
    // 0.75).
    const Engine::Vector2 point(found->centre.x / static_cast<float>(Engine::Screen::Width()),
                                1.0f - found->centre.y / static_cast<float>(Engine::Screen::Height()));
    if (phase == Phase::Press) {
        Touch(kTapFinger, point, static_cast<int>(Engine::TouchAction::Down));
        // The game gets frames with the finger down before it lifts, so it sees a press and a
        // release rather than both at once.
        Frames(2);
        Touch(kTapFinger, point, static_cast<int>(Engine::TouchAction::Up));
        Frames(2);
        return true;
    }
    const auto action = phase == Phase::Down ? Engine::TouchAction::Down : Engine::TouchAction::Up;
    Touch(kHoldFinger, point, static_cast<int>(action));
    // Kept as a screen position, not a control, so that the release works even if the control has
    // moved or gone by then.
    held_ = phase == Phase::Down ? std::optional<Engine::Vector2>(point) : std::nullopt;
    Frame();
    return true;
}

// Plays at random for about `seconds`. Each round checks that something can be touched, makes one
// weighted pick of an action, lets the game run for a short pause and checks that it has not quit.
// The same seed gives the same draws, though where a tap on a control lands also depends on what
// is on screen.
bool Driver::Monkey(double seconds) {
    static constexpr const char* kKeys[] = {"Space", "Return", "Escape", "Up", "Down", "Left",     "Right",
                                            "A",     "S",      "D",      "W",  "Tab",  "Backspace"};
    static constexpr const char* kButtons[] = {"a",    "b",      "x",      "y",       "start",        "back",
                                               "dpup", "dpdown", "dpleft", "dpright", "leftshoulder", "rightshoulder"};
    // Local to the call and seeded from the settings alone, so a second monkey command in the same
    // script begins the same sequence again. Seed 1 gives 7936.
    Engine::Random random(settings_.seed * 7919u + 17u);
    // A point anywhere but on the main menu's exit: the monkey plays, it never quits.
    auto onExit = [](Engine::Vector2 at) {
        // Touch fractions and `rect` both count from the top left, so scaling by the screen size
        // is enough and no flip is needed here.
        const Engine::Vector2 pixel = at * Engine::Screen::Size();
        for (const ControlInfo& control : VisibleControls()) {
            const auto& r = control.rect;
            if (control.name == "ExitGame" && pixel.x >= r[0] && pixel.x <= r[0] + r[2] && pixel.y >= r[1] &&
                pixel.y <= r[1] + r[3])
                return true;
        }
        return false;
    };
    auto point = [&] {
        Engine::Vector2 at;
        // Stays a little inside the screen's edges and draws again for as long as the point lies
        // on the exit.
        do at = Engine::Vector2(random.Range(0.02f, 0.98f), random.Range(0.02f, 0.98f));
        while (onExit(at));
        return at;
    };
    auto onControl = [&] {
        std::vector<ControlInfo> controls = VisibleControls();
        std::erase_if(controls, [](const ControlInfo& control) { return control.name == "ExitGame"; });
        // With nothing left to aim at, any point will do.
        if (controls.empty()) return point();
        const ControlInfo& control = controls[static_cast<size_t>(random.Range(0, static_cast<int>(controls.size())))];
        return Engine::Vector2(control.centre.x / static_cast<float>(Engine::Screen::Width()),
                               1.0f - control.centre.y / static_cast<float>(Engine::Screen::Height()));
    };
    const int end = FramesOf(seconds);
    uint64_t lastTouchable = frames_;
    for (int frame = 0; frame < end;) {
        if (!VisibleControls().empty()) {
            // Counted in `frames_` and not in `frame`, which is only an estimate. One visible
            // control restarts the 1800 frames.
            lastTouchable = frames_;
        } else if (frames_ - lastTouchable >= kStuckFrames) {
            error_ = "no way out of scene " + Engine::World::ActiveScene() + ": nothing to touch for 30 s";
            return false;
        }
        // Out of 100 the shares are 35 taps, 15 drags, 20 keys, 15 gamepad buttons, 8 stick moves,
        // 1 plugging or unplugging, 3 texts, 2 trips to the background and 1 resize. The bounds
        // are running totals, so changing one share shifts the next action's as well.
        const int pick = random.Range(0, 100);
        if (pick < 35) {
            // Half the taps land on a control: small buttons, such as a mode's play, would be found too
            // seldom by chance alone, and whole scenes would go unvisited.
            const Engine::Vector2 at = random.Range(0, 2) ? point() : onControl();
            Touch(1, at, 0);
            Frames(2);
            // No frame is needed after letting go here or in the branches below: the pause at the
            // end of the round runs at least two.
            Touch(1, at, 2);
        } else if (pick < 50) {
            const Engine::Vector2 from = point(), to = point();
            Touch(2, from, 0);
            // Eight equal steps, one per frame, so the game sees a moving finger and not a jump.
            // The last step already lies on `to`, where the finger then lifts.
            for (int step = 1; step <= 8; ++step) {
                Frame();
                Touch(2, from + (to - from) * (static_cast<float>(step) / 8.0f), 1);
            }
            Touch(2, to, 2);
        } else if (pick < 70) {
            const char* key = kKeys[random.Range(0, static_cast<int>(std::size(kKeys)))];
            Engine::SystemEvents::Key(key, true);
            Frames(2);
            Engine::SystemEvents::Key(key, false);
        } else if (pick < 85) {
            auto button = Engine::VirtualGamepad::ButtonFromName(
                kButtons[random.Range(0, static_cast<int>(std::size(kButtons)))]);
            if (button && Pad()) {
                Pad()->SetButton(*button, true);
                Frames(2);
                Pad()->SetButton(*button, false);
            }
        } else if (pick < 93) {
            // The stick stays where it is put through the rounds that follow, so a player can run
            // on while other input arrives. It changes with the next stick pick, an unplugging or
            // the end of the monkey.
            if (Pad())
                Pad()->SetStick(Engine::GamepadSide::Left,
                                Engine::Vector2(random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)));
        } else if (pick < 94) {
            Plug(unplugged_);  // Out, or back in.
        } else if (pick < 97) {
            Engine::SystemEvents::Text("Kit");
        } else if (pick < 99) {
            Engine::SystemEvents::Background();
            Frames(10);
            Engine::SystemEvents::Foreground();
        } else {
            const int width = random.Range(0, 2) ? 844 : 1280, height = width == 844 ? 390 : 720;
            Engine::SystemEvents::Resize(width, height);
        }
        const int pause = random.Range(2, 20);
        Frames(pause);
        // The 4 is a flat charge for the action itself, whatever it really ran: a tap takes 2
        // frames, a drag 8. Each round therefore counts 6 to 23 frames, and 10 s, or 600 frames,
        // come to between 27 and 100 rounds.
        frame += pause + 4;
        if (Engine::Platform::QuitRequested()) {
            error_ = "the game quit during monkey play";
            return false;
        }
    }
    // Lets go of the stick so that it does not steer the commands that follow. Uses `pad_`
    // directly, as `Pad()` would plug one in just for this.
    if (pad_) pad_->SetStick(Engine::GamepadSide::Left, Engine::Vector2(0.0f));
    return true;
}

// Prints the state as one line of JSON on standard output, while failures go to standard error, so
// a reader can take the output line by line. It runs no frame: what it shows is the state the last
// command left behind.
void Driver::Dump() {
    nlohmann::json line;
    line["scene"] = Engine::World::ActiveScene();
    line["time_scale"] = Engine::Time::TimeScale();
    line["objects"] = Engine::Object::LiveCount();
    const Engine::LiveCounts live = Engine::CountLive();
    // `memory` is the game's own heap where the program counts it; `heap` adds what the C libraries and the
    // GL driver hold, which grows as the driver caches the draw states it meets.
    const int64_t own = settings_.ownHeap ? settings_.ownHeap() : live.memoryBytes;
    line["counts"] = {{"objects", live.objects}, {"subscriptions", live.subscriptions},
                      {"tasks", live.tasks},     {"gl_objects", live.glObjects},
                      {"assets", live.assets},   {"memory", own},
                      {"heap", live.memoryBytes}};
    line["texts"] = VisibleTexts();
    nlohmann::json controls = nlohmann::json::array();
    for (const ControlInfo& control : VisibleControls()) {
        controls.push_back(
            {{"name", control.name}, {"text", control.text}, {"rect", control.rect}, {"focused", control.focused}});
    }
    line["controls"] = std::move(controls);
    line["sounds"] = Engine::Audio::TakePlayedSounds();
    line["scenes"] = Engine::World::SceneNames();
    line["visited"] = visited_;
    // The run draws only for a screenshot, so these are the counts of the last shot's frame.
    const Engine::FrameStats& drawn = Engine::Graphics::LastFrame();
    line["frame"] = {{"draws", drawn.drawCalls}, {"triangles", drawn.triangles}};
    AddSwipeSection(line);
    AddMatchSection(line);
    // An indent of -1 keeps the object on one line. The `replace` handler swaps invalid UTF-8 in a
    // text for a replacement character, where the default would throw.
    std::printf("%s\n", line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace).c_str());
    // Hands the line over at once, also when the output is a pipe and would be buffered.
    std::fflush(stdout);
}

// Runs one command to its end, frames included, and also serves the repeated commands of
// `WaitUntil`, so it can be entered again while an outer wait is running.
bool Driver::Execute(const Command& command) {
    using namespace Engine;
    // Shared by keys and gamepad buttons. A full press holds for two frames and runs one more
    // after the release, three in all; a lone down or up runs one.
    auto press = [&](auto set, Phase phase) {
        if (phase != Phase::Up) set(true);
        if (phase == Phase::Press) Frames(2);
        if (phase != Phase::Down) set(false);
        Frame();
    };
    return std::visit(Overloaded{
                          [&](const Wait& c) { return Frames(FramesOf(c.seconds)), true; },
                          [&](const TapControl& c) { return Tap(c.name, c.phase); },
                          [&](const TapPoint& c) {
                              Touch(kTapFinger, c.point, 0);
                              Frames(2);
                              Touch(kTapFinger, c.point, 2);
                              Frames(2);
                              return true;
                          },
                          [&](const Finger& c) {
                              Touch(c.id, c.point, static_cast<int>(c.phase));
                              Frame();
                              return true;
                          },
                          [&](const Swipe& c) {
                              // At least two frames, so that there is a move between touching and
                              // lifting however short the time is.
                              const int frames = std::max(2, FramesOf(c.seconds));
                              Touch(0, c.points.front(), 0);
                              for (int f = 1; f <= frames; ++f) {
                                  Frame();
                                  // Along the polyline by share of its points, one step per frame.
                                  const float t = static_cast<float>(f) / static_cast<float>(frames) *
                                                  static_cast<float>(c.points.size() - 1);
                                  // The clamp matters on the last frame. With three points and
                                  // four frames `t` is 0.5, 1, 1.5 and 2; for the 2 the segment
                                  // stays 1 and the share becomes 1, which lands exactly on the
                                  // last point. The path needs two points or more.
                                  const size_t i = std::min(static_cast<size_t>(t), c.points.size() - 2);
                                  const Vector2 at =
                                      c.points[i] + (c.points[i + 1] - c.points[i]) * (t - static_cast<float>(i));
                                  Touch(0, at, f == frames ? 2 : 1);
                              }
                              Frame();
                              return true;
                          },
                          [&](const Key& c) {
                              if (!SystemEvents::Key(c.name, true)) {
                                  error_ = "unknown key " + c.name;
                                  return false;
                              }
                              press([&](bool down) { SystemEvents::Key(c.name, down); }, c.phase);
                              return true;
                          },
                          [&](const Drive::Pad& c) {
                              auto button = VirtualGamepad::ButtonFromName(c.button);
                              if (!button) {
                                  error_ = "unknown gamepad button " + c.button;
                                  return false;
                              }
                              Engine::VirtualGamepad* pad = this->Pad();
                              if (!pad) {
                                  error_ = "the gamepad is unplugged";
                                  return false;
                              }
                              press([&](bool down) { pad->SetButton(*button, down); }, c.phase);
                              return true;
                          },
                          [&](const PadPlug& c) { return Plug(c.plugged), true; },
                          [&](const Stick& c) {
                              Engine::VirtualGamepad* pad = Pad();
                              if (!pad) {
                                  error_ = "the gamepad is unplugged";
                                  return false;
                              }
                              pad->SetStick(GamepadSide::Left, c.value);
                              Frame();
                              return true;
                          },
                          [&](const Type& c) {
                              SystemEvents::Text(c.text);
                              Frame();
                              return true;
                          },
                          [&](const Background&) {
                              SystemEvents::Background();
                              Frames(2);
                              return true;
                          },
                          [&](const Foreground&) {
                              SystemEvents::Foreground();
                              Frames(2);
                              return true;
                          },
                          [&](const Resize& c) {
                              SystemEvents::Resize(c.width, c.height);
                              Frames(2);
                              return true;
                          },
                          [&](const UntilScene& c) {
                              if (WaitUntil(
                                      c.seconds, [&] { return World::ActiveScene() == c.name; }, c.every.get()))
                                  return true;
                              // A failed repeated command has already given its reason, which says
                              // more than the timeout would.
                              if (!error_.empty()) return false;
                              error_ = "scene " + c.name + " not reached; the scene is " + World::ActiveScene();
                              return false;
                          },
                          [&](const UntilText& c) {
                              auto shown = [&] {
                                  for (const auto& text : VisibleTexts()) {
                                      // Any part of a text will do, in matching case: "Goal" is
                                      // found in "Goals: 3". Tapping, in contrast, compares the
                                      // whole name or label.
                                      if (text.find(c.text) != std::string::npos) return true;
                                  }
                                  return false;
                              };
                              if (WaitUntil(c.seconds, shown, c.every.get())) return true;
                              if (!error_.empty()) return false;
                              error_ = "text \"" + c.text + "\" did not show";
                              return false;
                          },
                          [&](const Drive::Monkey& c) { return Monkey(c.seconds); },
                          [&](const Shot& c) {
                              // An absolute `file` replaces the output folder, as `operator/` does
                              // for paths.
                              const auto path = settings_.out / c.file;
                              // Has to be asked for before the frame runs, and that frame has to
                              // be a drawn one.
                              Graphics::CaptureNextFrame(path.string());
                              Frame(true);
                              if (!std::filesystem::exists(path)) {
                                  error_ = "no screenshot written to " + path.string();
                                  return false;
                              }
                              return true;
                          },
                          [&](const Drive::Dump&) { return Dump(), true; },
                          [&](const Drive::Restart& c) {
                              // A goal's celebration or a restart under way first plays out.
                              WaitUntil(30.0, [] { return MatchInPlay(); });
                              // The wait's result is not used: after 30 s the restart is tried in
                              // any case, and `SetUpRestart` is handed `error_` for its reason.
                              if (!SetUpRestart(c, error_)) return false;
                              Frame();
                              return true;
                          },
                      },
                      command);
}

// Lines are parsed one at a time as they are reached, so a mistake in a late line shows only after
// the earlier ones have been played.
int Driver::Run(std::istream& script) {
    std::string text;
    int number = 0;
    while (std::getline(script, text)) {
        ++number;
        ParseResult parsed = ParseLine(text);
        if (!parsed.error.empty()) {
            std::fprintf(stderr, "morwick-drive: line %d: %s\n", number, parsed.error.c_str());
            return 1;
        }
        // Neither an error nor a command: the line has nothing to run, but it has been counted.
        if (!parsed.command) continue;
        const uint64_t errors = Engine::Log::ErrorCount();
        error_.clear();
        const bool worked = Execute(*parsed.command);
        // A command also fails when the game logged an error during it, even if its own work
        // succeeded. Comparing counts leaves out errors logged before it.
        if (!worked || Engine::Log::ErrorCount() != errors) {
            if (error_.empty()) error_ = "an error was logged";
            std::fprintf(stderr, "morwick-drive: line %d: %s: %s\n", number, text.c_str(), error_.c_str());
            return 1;
        }
        // A quit without an error ends the script early as a success, and the remaining lines are
        // not run.
        if (Engine::Platform::QuitRequested()) return 0;
    }
    return 0;
}

}  // namespace Morwick::Drive
