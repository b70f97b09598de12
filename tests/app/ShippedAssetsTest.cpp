// Everything in assets/ as the game reads it: every file through the reader the game uses for it, with no data
// error or warning, and the contracts between the art and the code that plays it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "ads/AdsConfiguration.hpp"
#include "core/audio/AudioCollection.hpp"
#include "core/database/DatabaseService.hpp"
#include "core/database/KitColors.hpp"
#include "core/database/PositionSkillRules.hpp"
#include "core/graphics/timeofday/TimeOfDayTemplate.hpp"
#include "engine/animation/AnimatorController.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/assets/Json.hpp"
#include "engine/assets/Model.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/input/InputActions.hpp"
#include "engine/log/Log.hpp"
#include "engine/platform/Window.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Shader.hpp"
#include "engine/render/ShaderLibrary.hpp"
#include "engine/render/Texture.hpp"
#include "engine/ui/Font.hpp"
#include "match/camera/MatchCameraAsset.hpp"
#include "match/graphics/ColorLists.hpp"
#include "match/graphics/GraphicLoaders.hpp"
#include "match/graphics/InGameKitMaterial.hpp"
#include "match/players/PlayerControllerTemplate.hpp"
#include "match/players/PlayerVisualSettings.hpp"
#include "match/players/controller/PlayerAnimatorVariable.hpp"
#include "match/players/controller/PlayerBodyAnimator.hpp"
#include "match/positions/PositionsTable.hpp"
#include "match/scenes/GoalCelebrationScene.hpp"
#include "match/settings/EngineOptions_BallDropPrediction.hpp"
#include "match/settings/EngineOptions_BallHitAnimations.hpp"
#include "match/settings/EngineOptions_CrossBallSettings.hpp"
#include "match/settings/EngineOptions_ShootingSettings.hpp"
#include "match/settings/EngineSettings.hpp"
#include "match/settings/GKSettings.hpp"
#include "match/settings/PlayerSkillCurves.hpp"
#include "match/tactics/ManagerTactics.hpp"
#include "match/tactics/PlayableFormations.hpp"
#include "match/tactics/TeamTactics.hpp"
#include "screens/common/TeamLogoMaterial.hpp"
#include "screens/common/UILargeKitMaterial.hpp"
#include "shell/scenes/ProfileItems.hpp"
#include "swipe/sound/SoundName.hpp"

namespace {

namespace fs = std::filesystem;
namespace Match = Morwick::MatchEngine;
using Engine::AnimatorController;
using Engine::AssetPtr;
using Match::Players::PlayerController::PlayerAnimatorVariable;

// Reads the files under the asset root through the game's own readers, then checks that sounds,
// animation graphs, clips and code agree on names, types and event times. A table of rules picks
// the reader by folder and extension; the reader gets the path without its extension and tells
// whether the result is usable, while a LogWatch around the call turns warnings and data errors
// into failures. The later tests load the graphs and clip files directly and compare them with the
// enums and settings in the code. The fixture sets the asset root and opens one window for the
// whole suite, which the shader programs depend on.
constexpr std::string_view BallHitEvent = "BallHitEvent";
// The clip list check and both kick tests read this one model, so they judge the same clips and
// the same events.
constexpr std::string_view ClipFile = "animations/player";

/// The warnings, errors and data errors logged while it lives.
class LogWatch {
public:
    // The data error count belongs to the whole process, so its value at construction is the
    // baseline that Problems subtracts.
    LogWatch() : dataErrors_(Engine::DataErrors::Count()) {
        Engine::Log::SetListener([this](Engine::Log::Level level, std::string_view line) {
            if (level >= Engine::Log::Level::Warning) lines_.emplace_back(line);
        });
    }
    // The listener is set to null and an earlier one is not put back, so two watches must not be
    // alive at the same time.
    ~LogWatch() { Engine::Log::SetListener(nullptr); }
    // The listener holds this object's address; a copy would carry the lines gathered so far but
    // receive no new ones, and its destruction would cut off the original.
    LogWatch(const LogWatch&) = delete;
    LogWatch& operator=(const LogWatch&) = delete;

    /// Empty when nothing went wrong.
    std::string Problems() const {
        // Every message gets a line of its own, so the caller's comparison with an empty string
        // prints the full list when it fails.
        std::string out;
        for (const auto& line : lines_) out += "\n  " + line;
        if (const int errors = Engine::DataErrors::Count() - dataErrors_; errors > 0)
            out += "\n  " + std::to_string(errors) + " data error(s)";
        return out;
    }

private:
    std::vector<std::string> lines_;
    int dataErrors_;
};

// A reader takes a resource path and says whether the game got something usable from it.
using Reader = std::function<bool(const std::string&)>;

// Adapts a typed load to the Reader signature, with a null pointer as the only sign of failure.
// Readers for assets that refer to other files have to follow those references themselves.
template <class T>
bool Loads(const std::string& path) {
    return Engine::Assets::Load<T>(path) != nullptr;
}

// The settings type's own LoadFrom decides whether the file is usable, not the generic asset
// loader.
template <class T>
bool Settings(const std::string& path) {
    return T::LoadFrom(path) != nullptr;
}

// A clip can load and still hold nothing to play, so its length has to be above zero as well.
bool Sound(const std::string& path) {
    const auto clip = Engine::Assets::Load<Engine::AudioClip>(path);
    return clip && clip->Length() > 0.0f;
}

/// A model, and the material of each of its meshes.
bool Model(const std::string& path) {
    const auto model = Engine::Assets::Load<Engine::ModelData>(path);
    if (!model) return false;
    bool ok = true;
    for (const auto& mesh : model->meshes) {
        for (const auto& primitive : mesh.primitives) {
            // A primitive stores only the bare material name, so the folder is added here. The
            // loop goes on after a miss, and one run then lists every missing material of the
            // model.
            const bool found = Loads<Engine::Material>("materials/" + primitive.material);
            EXPECT_TRUE(found) << path << ": mesh " << mesh.name << " uses a material that is not there";
            ok = ok && found;
        }
    }
    return ok;
}

/// A sound collection, and every variant of every bucket.
bool Collection(const std::string& path) {
    const auto collection = Engine::Assets::Load<AudioManager::Public::AudioCollection>(path);
    if (!collection) return false;
    bool ok = !collection->buckets.empty();
    for (const auto& bucket : collection->buckets) {
        // An empty bucket is recorded as a test failure on the spot and does not change the
        // returned value.
        EXPECT_FALSE(bucket->clips.empty()) << path << ": a bucket without sounds";
        // Sound stands before ok on purpose: with ok first, the && would skip every remaining clip
        // after the first bad one, and their problems would stay hidden.
        for (const auto& clip : bucket->clips) ok = Sound(clip) && ok;
    }
    return ok;
}

// Takes the map key from the type itself, so a name and its reader cannot drift apart. The const
// first member makes the pair exactly the map's element type.
template <class T>
std::pair<const std::string, Reader> SettingsOf() {
    return {T::ObjectName(), Settings<T>};
}

/// The settings the match and the shell read from "Singletons/", each named after its type.
bool SingletonSettings(const std::string& path) {
    namespace Positions = Match::FieldPositions;
    namespace Options = Match::EngineOptions;
    namespace Graphics = Match::Graphics;
    // Built on the first call and kept for later files. Two types with the same ObjectName would
    // leave a single entry, because the map holds one value for each key.
    static const std::map<std::string, Reader, std::less<>> readers = {
        SettingsOf<Morwick::Ads::AdsConfiguration>(),
        SettingsOf<Positions::AttackerCornerPositioning>(),
        SettingsOf<Positions::DefenderCornerPositioning>(),
        SettingsOf<Positions::FormalPositioning>(),
        SettingsOf<Positions::KickOffPositioning>(),
        SettingsOf<Positions::KickOffPositioning_Starter>(),
        SettingsOf<Options::EngineOptions_BallDropPrediction>(),
        SettingsOf<Options::EngineOptions_BallDropPredictionForCrosses>(),
        SettingsOf<Options::EngineOptions_BallHitAnimations>(),
        SettingsOf<Options::EngineOptions_CrossBallSettings>(),
        SettingsOf<Options::EngineOptions_ShootingSettings>(),
        SettingsOf<Match::EngineSettings>(),
        SettingsOf<Match::GKSettings>(),
        SettingsOf<Match::PlayerSkillCurves>(),
        SettingsOf<Match::Tactics::PlayableFormations>(),
        SettingsOf<Match::Players::PlayerControllerTemplate>(),
        SettingsOf<Match::Players::PlayerVisualSettings>(),
        SettingsOf<Graphics::BootColors>(),
        SettingsOf<Graphics::PlayerHairColors>(),
        SettingsOf<Graphics::SockAccessoryColors>(),
        SettingsOf<Graphics::SkinColors>(),
        SettingsOf<Graphics::GraphicLoaders>(),
        SettingsOf<Graphics::InGameKitMaterial>(),
        SettingsOf<Morwick::Database::KitColors>(),
        SettingsOf<Morwick::UI::Graphics::TeamLogoMaterial>(),
        SettingsOf<Morwick::UI::Graphics::UILargeKitMaterial>(),
        SettingsOf<Morwick::Database::Rules::PositionSkillRules>(),
    };
    // Only the last part of the path is looked up: "Singletons/KitColors" would be searched as
    // "KitColors". A settings file whose type is not in the list above falls through to the
    // failure below.
    const auto reader = readers.find(fs::path(path).filename().string());
    if (reader != readers.end()) return reader->second(path);
    ADD_FAILURE() << path << ": no settings type of that name reads it";
    return false;
}

bool Tactics(const std::string& path) {
    // This folder holds two kinds of file. The whole path is compared, so a ManagerTactics in a
    // subfolder would be read as a team's tactics.
    if (path == "Tactics/ManagerTactics") return Loads<Match::Tactics::ManagerTactics>(path);
    return Loads<Match::Tactics::TeamTactics>(path);
}

// Load returns the items by value, so there is no null to test for; an empty list of avatars or
// balls is the sign of failure. The pictures and materials the items name are loaded too, since an
// entry that points at nothing is of no use.
bool Profile(const std::string& path) {
    const auto items = Morwick::Shell::ProfileItems::Load(path);
    bool ok = !items.avatars.empty() && !items.balls.empty();
    for (const auto& avatar : items.avatars) ok = Loads<Engine::Texture>(avatar.picture) && ok;
    for (const auto& ball : items.balls) {
        ok = Loads<Engine::Texture>(ball.picture) && ok;
        // A picture is stored as a full resource path, a material as a name below materials/.
        ok = Loads<Engine::Material>("materials/" + ball.material) && ok;
    }
    return ok;
}

/// A shader program: its vertex and fragment parts with the common code, rigid and skinned.
bool ShaderProgram(const std::string& path) {
    // The .vert and the .frag file of a program come down to the same name, so either one leads to
    // the whole program. Feature bits 0 ask for the plain variant and the Skinned bit for the
    // other; both have to build.
    const std::string name = fs::path(path).filename().string();
    return Engine::Shader::Exists(name) && Engine::Detail::GetProgram(name, 0) != nullptr &&
           Engine::Detail::GetProgram(name, static_cast<uint32_t>(Engine::Detail::Skinned)) != nullptr;
}

/// The clip list the art tools and their sheets read: each entry names a clip of the clip file, with its
/// length and, for a kick, the time of its ball-hit event.
bool ClipList(const std::string& path) {
    const auto document = Engine::JsonDocument::Load(path);
    const auto clips = Engine::Assets::Load<Engine::ModelData>(std::string(ClipFile));
    // Without both files there is nothing to compare, and the caller reports the false result.
    if (!document || !clips) return false;
    const auto entries = document->Root()["clips"].Items();
    // The loop below walks the list only, so a clip that the list leaves out is noticed through
    // this count.
    EXPECT_EQ(entries.size(), clips->clips.size()) << path << " lists every clip of the clip file once";
    bool ok = !entries.empty();
    for (const Engine::JsonNode& entry : entries) {
        const std::string name = entry["name"].String();
        const Engine::ClipData* clip = clips->FindClip(name);
        if (!clip) {
            ADD_FAILURE() << path << ": " << name << " is not in " << ClipFile;
            ok = false;
            continue;
        }
        // The tolerance is one frame at 30 a second: a clip of 1.200 s may be listed as anything
        // from about 1.167 to 1.233 s.
        EXPECT_NEAR(entry["length"].Float(), clip->duration, 1.0f / 30.0f) << name;
        // The time is optional. For an entry without it nothing is compared, even if the clip has
        // the event; the kick test further down counts the events from the clips' side.
        if (entry.Has("ball_hit")) {
            const auto event = std::find_if(clip->events.begin(), clip->events.end(),
                                            [](const auto& e) { return e.name == BallHitEvent; });
            if (event == clip->events.end()) {
                ADD_FAILURE() << path << ": " << name << " has a ball-hit time but no event";
                ok = false;
                continue;
            }
            // Far tighter than the length check, a thousandth of a second, because this is the
            // moment the ball is struck and not just a clip's extent.
            EXPECT_NEAR(entry["ball_hit"].Float(), event->time, 1e-3f) << name;
        }
    }
    return ok;
}

// One row of the table below. The views refer to string literals there, so they stay valid for the
// whole run.
struct Rule {
    std::string_view folder;     ///< Below assets/; a file in it or below it matches.
    std::string_view extension;  ///< With its dot.
    Reader read;
};

// The first rule that matches a file reads it; a file that no rule matches is one nothing in the game reads.
// A new kind of asset needs its reader here.
const std::vector<Rule>& Rules() {
    // Order matters where folders nest: "animations/clips" has to stand before "animations", or
    // the clip list would be read as an AnimatorController. Rows with an empty folder match by
    // extension alone, at any depth. A common .glsl file is no program by itself, so it is tried
    // through the standard shader, which keeps a mistake in it from going unnoticed.
    static const std::vector<Rule> rules = {
        {"Database", ".json", [](const std::string& p) { return Morwick::DatabaseService::ReadTeam(p) != nullptr; }},
        {"Singletons", ".json", SingletonSettings},
        {"Tactics", ".json", Tactics},
        {"Cameras", ".json", Loads<Match::Camera::MatchCamera>},
        {"TimeOfDay", ".json", Loads<Morwick::Graphics::TimeOfDay::TimeOfDayTemplate>},
        {"animations/clips", ".json", ClipList},
        {"animations", ".json", Loads<AnimatorController>},
        {"swipe/animators", ".json", Loads<AnimatorController>},
        {"audio", ".json", Collection},
        {"config/profile", ".json", Profile},
        {"input", ".json", Loads<Engine::InputActionAsset>},
        {"materials", ".json", Loads<Engine::Material>},
        {"", ".glb", Model},
        {"", ".png", Loads<Engine::Texture>},
        {"", ".ogg", Sound},
        {"fonts", ".ttf", Loads<Engine::Font>},
        {"shaders", ".frag", ShaderProgram},
        {"shaders", ".vert", ShaderProgram},
        {"shaders/common", ".glsl", [](const std::string&) { return ShaderProgram("shaders/standard"); }},
    };
    return rules;
}

// Files that ship for people, not for the program.
const std::set<std::string, std::less<>> NotData = {"fonts/LICENSE.txt", "fonts/LICENSE-Nanum.txt",
                                                    "fonts/LICENSE-DejaVu.txt"};

// The path is taken in generic form, so its separators are forward slashes on every platform, as
// in the rules.
bool Matches(const Rule& rule, const fs::path& relative) {
    const std::string path = relative.generic_string();
    // The path without its extension lets a rule name a single file as well as a folder:
    // config/profile.json has the stem "config/profile" and matches that rule exactly.
    const std::string stem = (relative.parent_path() / relative.stem()).generic_string();
    // The slash is added before the prefix test so that a rule for "audio" does not also take
    // files from a folder such as "audio2".
    const bool inFolder =
        rule.folder.empty() || stem == rule.folder || path.starts_with(std::string(rule.folder) + "/");
    // The extension is compared exactly, including its case, so a file ending in .PNG would match
    // no rule.
    return inFolder && relative.extension() == rule.extension;
}

std::vector<fs::path> ShippedFiles() {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(Engine::Assets::Root())) {
        if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), Engine::Assets::Root()));
    }
    // Directory iteration has no defined order; sorting makes the files load, and the failures
    // appear, in the same order on every run.
    std::sort(files.begin(), files.end());
    return files;
}

AssetPtr<AnimatorController> Graph(const std::string& path) { return Engine::Assets::Load<AnimatorController>(path); }

// Lists the player's graph and whatever lies in swipe/animators, so a new graph in that folder is
// covered by the graph tests without a change here.
std::vector<std::string> GraphsShipped() {
    std::vector<std::string> graphs = {Match::Players::PlayerController::PlayerBodyAnimator::GraphPath};
    static constexpr std::string_view extensions[] = {".json"};
    for (auto& path : Engine::Assets::List("swipe/animators", extensions)) graphs.push_back(std::move(path));
    return graphs;
}

// Walks a motion and its children depth first and appends to out without clearing it. A clip used
// twice is added twice, and a motion with no clip anywhere below it adds nothing, which callers
// take to mean that the state plays nothing.
void CollectClips(const Engine::AnimatorMotionDef& motion, std::vector<std::string>& out) {
    if (motion.kind == Engine::AnimatorMotionDef::Kind::Clip) out.push_back(motion.clip);
    for (const auto& child : motion.children) CollectClips(child, out);
}

/// The kick triggers: the parameters that come in _R/_L pairs.
std::vector<std::string> KickTriggers() {
    // Derived from the enum, so a new kick is checked as soon as it has its name: "Pass_R" and
    // "Pass_L" are kept, "Spin" is not.
    std::vector<std::string> kicks;
    for (const auto& entry : Morwick::Utilities::EnumNames<PlayerAnimatorVariable>::entries) {
        const std::string_view name = entry.name;
        if (name.ends_with("_R") || name.ends_with("_L")) kicks.emplace_back(name);
    }
    return kicks;
}

class ShippedAssets : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        Engine::Assets::SetRoot(MORWICK_ASSETS);
        // Opening may fail and leave the pointer null. Only the test that builds shaders looks at
        // it, so the others still run on a machine without a display.
        window = Engine::Window::Open({.width = 64, .height = 64, .vsync = false});
    }
    // Closed here and not left to static destruction, whose order between source files is
    // undefined.
    static void TearDownTestSuite() { window.reset(); }
    inline static std::unique_ptr<Engine::Window> window;
};

TEST_F(ShippedAssets, EveryFileIsReadCleanlyByTheReaderTheGameUsesForIt) {
    // The skip leaves the whole test, so files that need no shader are not read either when there
    // is no window.
    if (!window) GTEST_SKIP() << "shaders need a GL ES context: " << Engine::Window::LastError();
    const auto files = ShippedFiles();
    // With a wrong or half-empty asset root the loop would have little to look at and pass, so a
    // minimum number of files is required first.
    ASSERT_GT(files.size(), 300u);
    for (const fs::path& file : files) {
        const std::string path = file.generic_string();
        if (NotData.contains(path)) continue;
        const auto rule = std::find_if(Rules().begin(), Rules().end(), [&](const Rule& r) { return Matches(r, file); });
        if (rule == Rules().end()) {
            ADD_FAILURE() << path << ": nothing in the game reads it";
            continue;
        }
        // A fresh watch for each file ties every message to the file being read.
        LogWatch watch;
        // Tactics/ManagerTactics.json is passed on as "Tactics/ManagerTactics", the form that
        // asset paths have in the code.
        const bool read = rule->read((file.parent_path() / file.stem()).generic_string());
        EXPECT_TRUE(read) << path << ": the reader got nothing usable";
        EXPECT_EQ(watch.Problems(), "") << path;
    }
}

TEST_F(ShippedAssets, EverySoundIsOneThatSomethingPlays) {
    // Filled from the two collections and the swipe-shot sounds first; only then are the files in
    // the folders compared with it, so that a sound nobody plays stands out.
    std::set<std::string> played;
    for (const std::string collection : {"audio/MatchAudio", "audio/UINavigationAudio"}) {
        const auto sounds = Engine::Assets::Load<AudioManager::Public::AudioCollection>(collection);
        ASSERT_NE(sounds, nullptr) << collection;
        for (const auto& bucket : sounds->buckets) played.insert(bucket->clips.begin(), bucket->clips.end());
    }
    using Morwick::Swipe::SOUND_NAME;
    // None serves as the end mark, so it has to stay the last enumerator and the values before it
    // have to run from 0 without gaps.
    for (int i = 0; i < static_cast<int>(SOUND_NAME::None); ++i) {
        const std::string path(Morwick::Swipe::SoundPath(static_cast<SOUND_NAME>(i)));
        EXPECT_TRUE(Sound(path)) << path << " is a sound of the swipe-shot mode";
        played.insert(path);
    }
    static constexpr std::string_view extensions[] = {".ogg"};
    // The set compares paths letter by letter, so a file and the bucket that names it must agree
    // in case too.
    for (const std::string folder : {"sounds", "Sound"}) {
        for (const auto& path : Engine::Assets::List(folder, extensions, true))
            EXPECT_TRUE(played.contains(path)) << path << " is in no bucket and no swipe-shot sound";
    }
}

TEST_F(ShippedAssets, ThePlayerGraphHasTheThirtyTwoParametersInTheCodesOrder) {
    const auto graph = Graph(Match::Players::PlayerController::PlayerBodyAnimator::GraphPath);
    ASSERT_NE(graph, nullptr);
    const auto& names = Morwick::Utilities::EnumNames<PlayerAnimatorVariable>::entries;
    // The enumerator's value is used as the number of parameters, which holds as long as it stands
    // last and the numbering starts at 0.
    const size_t count = static_cast<size_t>(PlayerAnimatorVariable::ParameterCount);
    // A literal count makes a new parameter a deliberate step: the enum, the graph and this test
    // change together.
    ASSERT_EQ(count, 32u);
    // Stops the test on a mismatch, because the loop below uses one index for both lists.
    ASSERT_EQ(graph->parameters.size(), count);
    using Type = Engine::AnimatorParameterType;
    // Only the exceptions are listed, and any other parameter must be a trigger. With these eight
    // out of 32 in the enum, 24 triggers remain.
    const std::map<std::string_view, Type> notTriggers = {
        {"Horizontal", Type::Float}, {"Vertical", Type::Float},      {"MoveSpeed", Type::Float},
        {"Agility", Type::Float},    {"IsHoldingBall", Type::Bool},  {"ThrowInIdle", Type::Bool},
        {"IsHappy", Type::Bool},     {"CelebrationIndex", Type::Int}};
    for (size_t i = 0; i < count; ++i) {
        // Compared position by position, so the right names in another order fail as well.
        EXPECT_EQ(graph->parameters[i].name, names[i].name) << "parameter " << i;
        const auto kind = notTriggers.find(names[i].name);
        EXPECT_EQ(graph->parameters[i].type, kind == notTriggers.end() ? Type::Trigger : kind->second) << names[i].name;
    }
}

TEST_F(ShippedAssets, EveryStateTheCodePlaysOrWatchesIsInItsGraph) {
    const auto player = Graph(Match::Players::PlayerController::PlayerBodyAnimator::GraphPath);
    ASSERT_NE(player, nullptr);
    // The celebration cuts to its clip's state and back; a kick is watched by the state of its trigger's name,
    // a tackle by "Spin", and a new kick waits while any of the settings' blockers plays.
    std::vector<std::string> wanted = {"NormalLocomotion", "Spin"};
    for (const auto& clip : Match::MatchScenes::GoalCelebrationScene::celebrationClips) wanted.emplace_back(clip.state);
    for (auto& kick : KickTriggers()) wanted.push_back(std::move(kick));
    const auto* kicks = Match::EngineOptions::EngineOptions_BallHitAnimations::Current();
    ASSERT_NE(kicks, nullptr);
    // A blocker is an enum value; its name has to be the name of a state as well.
    for (const auto blocker : kicks->BallHitActionBlockers) wanted.push_back(Morwick::Utilities::ToString(blocker));
    // FindState gives a negative index for an unknown name. Only layer 0 is searched, so a state
    // moved to another layer fails here.
    for (const auto& state : wanted) EXPECT_GE(player->FindState(0, state), 0) << "player graph: " << state;

    // The swipe-shot keeper and his clone play, and ask for, these by name, and steer them by these values.
    static constexpr std::string_view keeperStates[] = {"idle", "move left", "move right", "save", "save center"};
    using Type = Engine::AnimatorParameterType;
    const std::pair<std::string_view, Type> keeperParameters[] = {
        {"move", Type::Int}, {"direction", Type::Float}, {"distance", Type::Float}, {"height", Type::Float}};
    for (const auto& path : GraphsShipped()) {
        // The prefix picks out the keeper graphs; other graphs in the folder do not need these
        // states and parameters.
        if (!path.starts_with("swipe/animators/keeper")) continue;
        const auto keeper = Graph(path);
        ASSERT_NE(keeper, nullptr) << path;
        for (const auto state : keeperStates) EXPECT_GE(keeper->FindState(0, state), 0) << path << ": " << state;
        for (const auto& [name, type] : keeperParameters) {
            const int index = keeper->FindParameter(name);
            // Asserted and not just expected, since the next line uses the index.
            ASSERT_GE(index, 0) << path << ": " << name;
            EXPECT_EQ(keeper->parameters[index].type, type) << path << ": " << name;
        }
    }
}

TEST_F(ShippedAssets, EveryClipAGraphNamesIsInItsClipFile) {
    for (const auto& path : GraphsShipped()) {
        const auto graph = Graph(path);
        ASSERT_NE(graph, nullptr) << path;
        ASSERT_FALSE(graph->clipSource.empty()) << path << " names no clip file";
        // Each graph is checked against the clip file it names itself, which need not be the
        // player's.
        const auto clips = Engine::Assets::Load<Engine::ModelData>(graph->clipSource);
        ASSERT_NE(clips, nullptr) << path << ": " << graph->clipSource;
        for (const auto& layer : graph->layers) {
            for (const auto& state : layer.states) {
                std::vector<std::string> named;
                CollectClips(state.motion, named);
                // A state whose motion holds no clip would otherwise pass, because the loop below
                // would have nothing to check.
                EXPECT_FALSE(named.empty()) << path << ": " << layer.name << "." << state.name << " plays nothing";
                for (const auto& clip : named)
                    EXPECT_NE(clips->FindClip(clip), nullptr) << path << ": " << state.name << " plays " << clip;
            }
        }
    }
}

TEST_F(ShippedAssets, EachKickClipReleasesTheBallOnceAndNoOtherClipOfThePlayerDoes) {
    const auto player = Graph(Match::Players::PlayerController::PlayerBodyAnimator::GraphPath);
    const auto clips = Engine::Assets::Load<Engine::ModelData>(std::string(ClipFile));
    ASSERT_TRUE(player && clips);
    const auto kicks = KickTriggers();
    std::set<std::string> kickClips, otherClips;
    for (const auto& layer : player->layers) {
        for (const auto& state : layer.states) {
            std::vector<std::string> named;
            CollectClips(state.motion, named);
            // A state counts as a kick when it has the same name as a trigger, so renaming one
            // without the other moves its clips into the other set.
            const bool kick = std::find(kicks.begin(), kicks.end(), state.name) != kicks.end();
            (kick ? kickClips : otherClips).insert(named.begin(), named.end());
        }
    }
    // Compares distinct clips with triggers. If each kick state had one clip and two of them
    // shared it, the set would be one short and the test would stop here.
    ASSERT_GE(kickClips.size(), kicks.size());
    for (const auto& clip : clips->clips) {
        const auto hits = std::count_if(clip.events.begin(), clip.events.end(),
                                        [](const auto& event) { return event.name == BallHitEvent; });
        // Asked first, so a clip played by both a kick and another state is held to the rule for
        // kicks.
        if (kickClips.contains(clip.name)) {
            EXPECT_EQ(hits, 1) << clip.name;
        } else if (otherClips.contains(clip.name)) {
            EXPECT_EQ(hits, 0) << clip.name << " would release a pending kick";
        } else {
            EXPECT_LE(hits, 1) << clip.name;  // kicks of other figures: one contact at most
        }
        for (const auto& event : clip.events) {
            // Both bounds are strict: an event at time 0 or exactly at the clip's end fails.
            if (event.name == BallHitEvent) EXPECT_TRUE(event.time > 0.0f && event.time < clip.duration) << clip.name;
        }
    }
}

// A kick along the ground that meets the ball later than a quarter of a second after the order feels late on
// the controls; headers, volleys, throws and the keeper's kicks wait for the ball and are not held to it.
TEST_F(ShippedAssets, GroundKicksMeetTheBallWithinAQuarterOfASecond) {
    const auto clips = Engine::Assets::Load<Engine::ModelData>(std::string(ClipFile));
    ASSERT_TRUE(clips);
    // Six kinds with two feet make twelve clips. They are looked up directly by trigger name in
    // the clip file and not through the graph, so a clip has to keep the name of its trigger.
    for (const char* kind : {"Pass", "ThroughPass", "LongBall", "Cross", "Shoot", "Chip"}) {
        for (const char* foot : {"_R", "_L"}) {
            const std::string name = std::string(kind) + foot;
            const auto clip =
                std::find_if(clips->clips.begin(), clips->clips.end(), [&](const auto& c) { return c.name == name; });
            // This assertion and the one on the event guard the end iterators, which must not be
            // dereferenced; the test therefore stops at the first clip or event that is missing.
            ASSERT_NE(clip, clips->clips.end()) << name;
            const auto hit = std::find_if(clip->events.begin(), clip->events.end(),
                                          [](const auto& event) { return event.name == BallHitEvent; });
            ASSERT_NE(hit, clip->events.end()) << name;
            // The extra thousandth absorbs rounding in the stored time: a hit at 0.2505 s passes,
            // one at 0.252 s does not.
            EXPECT_LE(hit->time, 0.25f + 1e-3f) << name;
        }
    }
}

}  // namespace
