// morwick-look: draws a model offscreen from named camera views, at times of day and quality levels, and
// writes PNGs; with --repeat it also times the drawing.
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/CommandLine.hpp"
#include "core/graphics/timeofday/TimeOfDaySystem.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/platform/Screen.hpp"
#include "engine/platform/Window.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Graphics.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/Quality.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/SpawnModel.hpp"
#include "engine/runtime/Runtime.hpp"
#include "engine/scene/GameObject.hpp"
#include "look/Views.hpp"
#include "match/graphics/MatchGraphics.hpp"

using namespace Engine;
namespace Look = Morwick::Look;
namespace App = Morwick::App;

namespace {

// What the command line asks for. Empty views, times and qualities stand for all of them, and
// Check fills them in before anything is drawn. A pan or repeat of 0 turns that part off.
struct Options {
    std::string model = "models/stadium";
    std::vector<std::string> views;
    std::vector<std::string> times;
    std::vector<int> qualities;
    std::vector<std::string> hide;
    std::string size = "1280x720";
    std::filesystem::path out = "look";
    int pan = 0;
    int repeat = 0;
    bool floor = false;
    bool match = false;
};

// Returns a pointer into the list's own storage, or null when no item has the name, so the list's
// data must outlive the result.
template <class T>
const T* Named(std::span<const T> list, std::string_view name) {
    for (const T& item : list)
        if (item.name == name) return &item;
    return nullptr;
}

std::string Names(auto list) {
    std::string names;
    for (const auto& item : list) names += (names.empty() ? "" : ", ") + std::string(item.name);
    return names;
}

// What the drawing loop needs to reach between pictures. With --match only timeOfDay and camera
// are set; otherwise timeOfDay stays null and the sun, floodlights and sky are filled in. LightFor
// chooses its way by timeOfDay, so the two sets must not be mixed.
struct Scene {
    Morwick::Graphics::TimeOfDay::TimeOfDaySystem* timeOfDay = nullptr;  ///< With --match: the game's lighting.
    Camera* camera = nullptr;
    Light* sun = nullptr;
    std::vector<Light*> floodlights;
    std::shared_ptr<Material> sky;
};

// Four spots at the heads of the corner masts, aimed at the centre spot.
void AddFloodlights(Scene& scene) {
    // Each mast is moved 22 m outwards along x and z, giving x from -34 to 119 and z from -31 to
    // 91, with this centre exactly in the middle. A lamp is then about 105 m from its target, well
    // within the range of 200.
    const Vector3 centre(42.5f, 0.0f, 30.0f);
    const float grow = 22.0f;
    const Vector3 masts[] = {{-12 - grow, 39, -9 - grow},
                             {97 + grow, 39, -9 - grow},
                             {97 + grow, 39, 69 + grow},
                             {-12 - grow, 39, 69 + grow}};
    for (const Vector3& mast : masts) {
        GameObject& object = GameObject::Create("Floodlight");
        object.GetTransform().SetPosition(mast);
        object.GetTransform().LookAt(centre);
        Light& light = object.AddComponent<Light>();
        light.type = Light::Type::Spot;
        light.color = {1.0f, 0.97f, 0.9f, 1.0f};
        light.intensity = 2.3f;
        light.range = 200.0f;
        light.spotAngle = 60.0f;
        light.innerSpotAngle = 30.0f;
        // Kept so that LightFor can switch them on and off with the time of day.
        scene.floodlights.push_back(&light);
    }
}

// The match's own stadium scene and graphics, with a few marks of kicks and tackles about the pitch.
Scene BuildMatch() {
    namespace Graphics = Morwick::MatchEngine::Graphics;
    Scene scene;
    Graphics::BuildStadium();
    scene.timeOfDay = Morwick::Graphics::TimeOfDay::TimeOfDaySystem::Current();
    GameObject& graphics = Graphics::BuildMatchGraphics(nullptr);
    Runtime::RunFrame(false);  // The pools are built as the renderers start.
    // Without a dirt renderer the marks are simply left out.
    if (auto* dirt = graphics.GetComponentInChildren<Graphics::DirtRenderer>()) {
        const Vector3 kicks[] = {{11, 0, 30}, {11.4f, 0, 30.6f}, {42.5f, 0, 30}, {78, 0, 31.5f}, {79.5f, 0, 28}};
        for (const Vector3& at : kicks) dirt->SetPosition(0, at, Math::Identity);
        dirt->SetPosition(1, {36, 0, 26}, Math::Euler(0, 30, 0));
        dirt->SetPosition(1, {77, 0, 27}, Math::Euler(0, -70, 0));
    }
    // A few standing figures with their drawn shadows, by the far goal and round the centre spot.
    const auto graph = Assets::Load<AnimatorController>("animations/PlayerAnimator");
    const Vector3 figures[] = {{79, 0, 29}, {77, 0, 33}, {44, 0, 29}, {38, 0, 33}};
    for (const Vector3& at : figures) {
        GameObject* figure = SpawnModel("models/footballer");
        // The figures share one model, so a failed load ends the loop and the scene goes on with
        // those it has.
        if (!figure) break;
        figure->GetTransform().SetPosition(at);
        // The 60 splits the two groups: the figures at x 79 and 77 turn to -90 degrees, the ones
        // at 44 and 38 to 160.
        figure->GetTransform().SetRotation(Math::Euler(0.0f, at.x > 60 ? -90.0f : 160.0f, 0.0f));
        auto& animator = figure->AddComponent<Animator>();
        animator.controller = graph;
        figure->AddComponent<Graphics::PlayerShadows>();
    }
    // The figures were added after the first frame, so one more runs with them in the scene.
    Runtime::RunFrame(false);
    GameObject& camera = GameObject::Create("Main Camera");
    camera.SetTag("MainCamera");
    scene.camera = &camera.AddComponent<Camera>();
    scene.camera->farClip = 1500.0f;
    scene.camera->clearFlags = Camera::Clear::Color;
    return scene;
}

// Returns only with a usable scene. A model that cannot be spawned ends the program with 1, and an
// unknown node to hide ends it with 2, like other wrong arguments.
Scene Build(const Options& options) {
    if (options.match) return BuildMatch();
    Scene scene;
    GameObject* model = SpawnModel(options.model);
    if (!model) std::exit(1);
    for (const auto& name : options.hide) {
        Transform* node = model->GetTransform().FindDeep(name);
        if (!node) {
            fmt::print(stderr, "morwick-look: --hide: {} has no node {}\n", options.model, name);
            std::exit(2);
        }
        // Nodes are switched off before CombineStatic, so that it meets the model with them
        // already inactive.
        node->Owner().SetActive(false);
    }
    CombineStatic(*model);
    scene.sky = Material::Load("sky");
    GameObject& sun = GameObject::Create("Sun");
    scene.sun = &sun.AddComponent<Light>();
    scene.sun->shadows = true;
    AddFloodlights(scene);
    GameObject& camera = GameObject::Create("Main Camera");
    camera.SetTag("MainCamera");
    scene.camera = &camera.AddComponent<Camera>();
    scene.camera->farClip = 1500.0f;
    // The dome covers the whole view, so drawing the scene's sky first would only cost a full-screen pass.
    scene.camera->clearFlags = Camera::Clear::Color;
    return scene;
}

// Sets the light for one time of day. It is called again for each time on the same scene, so
// whatever one time sets, the others must set as well.
void LightFor(Scene& scene, const Look::DayLight& day) {
    // The match scene has its own lighting system and no sun of ours, so this branch must return
    // before scene.sun is used.
    if (scene.timeOfDay) {
        using Morwick::Graphics::TimeOfDay::TimeOfDayTemplate;
        std::string name(day.name);
        // The templates' names begin with a capital: a day called "noon" would load
        // TimeOfDay/Noon. The name must not be empty.
        name[0] = static_cast<char>(std::toupper(name[0]));
        scene.timeOfDay->ApplyTemplate(Assets::Load<TimeOfDayTemplate>("TimeOfDay/" + name));
        return;
    }
    scene.sun->color = day.sun;
    scene.sun->intensity = day.sunIntensity;
    scene.sun->GetTransform().SetRotation(Math::Euler(day.sunPitch, day.sunYaw, 0.0f));
    // Switches the whole lamp object, not just its intensity.
    for (Engine::Light* light : scene.floodlights) light->Owner().SetActive(day.floodlights);
    RenderSettings::ambientLight = day.ambient;
    RenderSettings::fog = true;
    RenderSettings::fogColor = day.fog;
    RenderSettings::fogStart = 90.0f;
    RenderSettings::fogEnd = 900.0f;
    RenderSettings::skyTop = day.skyTop;
    RenderSettings::skyHorizon = day.skyHorizon;
    RenderSettings::skyGround = day.skyGround;
    // When the material has no texture of that name, the picture it already shows stays.
    if (scene.sky)
        if (auto picture = scene.sky->GetTexture(day.skyPicture)) scene.sky->SetMainTexture(picture);
}

// Places the camera from the view alone, so turns do not add up from call to call. A yaw of 0
// looks straight at the target.
void Aim(Camera& camera, const Look::View& view, float yaw) {
    Transform& transform = camera.GetTransform();
    transform.SetPosition(view.eye);
    transform.LookAt(view.target);
    // The yaw is multiplied on the left, which turns the camera about the world's vertical axis
    // and keeps its pitch. On the right it would turn about the camera's own tilted axis and lean
    // the horizon.
    transform.SetRotation(Math::Euler(0.0f, yaw, 0.0f) * transform.Rotation());
    camera.fieldOfView = view.fieldOfView;
}

// Milliseconds of processor time per drawn frame, over `frames` frames; reading the pixels back waits for
// the rasteriser to finish.
double TimeFrames(int frames) {
    int w = 0, h = 0;
    // This first read finishes work still under way, so that it is not charged to the frames timed
    // here. The size it returns is not used.
    Graphics::ReadPixels(w, h);
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) {
        Runtime::RunFrame(false);
        Graphics::RenderFrame();
    }
    Graphics::ReadPixels(w, h);
    // frames must be above zero; main calls this only with a positive repeat, and TimeQuad gets at
    // least 5.
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / frames;
}

// One textured quad over the whole screen: the yardstick the cost of a frame is measured against.
double TimeQuad(Scene& scene, int frames) {
    // The quad is placed from the camera as it stands, so Aim must have run before. The camera's
    // mask and clear flags are changed for the timing and put back afterwards.
    GameObject& quad = GameObject::Create("Quad");
    // A clone, so that making it double-sided does not change the material others may load.
    auto material = Material::Load("boards")->Clone();
    material->doubleSided = true;
    quad.GetTransform().SetPosition(scene.camera->GetTransform().Position() +
                                    scene.camera->GetTransform().Forward() * 1.0f);
    // The quarter turn about x stands the plane up across the line of sight.
    quad.GetTransform().SetRotation(scene.camera->GetTransform().Rotation() * Math::Euler(-90.0f, 0.0f, 0.0f));
    auto& renderer = quad.AddComponent<MeshRenderer>();
    // At a distance of 1 the view is 2 tan(fov / 2) high, and the 1% on top covers the edges. A 60
    // degree view gives 1.155, so the quad is 1.166 high; at 1280x720 it is 2.073 wide.
    const float height = 2.0f * std::tan(glm::radians(scene.camera->fieldOfView) * 0.5f) * 1.01f;
    renderer.mesh = Mesh::Create(Meshes::Plane(height * scene.camera->Aspect(), height));
    renderer.SetSharedMaterial(material);
    const int mask = scene.camera->cullingMask;
    const auto clear = scene.camera->clearFlags;
    scene.camera->clearFlags = Camera::Clear::Color;
    quad.SetLayer(31);
    // The camera now draws layer 31 alone, so the rest of the scene stays out of the timing.
    scene.camera->cullingMask = 1 << 31;
    const double ms = TimeFrames(frames);
    scene.camera->cullingMask = mask;
    scene.camera->clearFlags = clear;
    GameObject::Destroy(&quad);
    // Runs a frame after Destroy, before the next picture is drawn.
    Runtime::RunFrame(false);
    return ms;
}

// Returns an exit status when the program should end at once, and nothing when it should go on.
// The help text takes its names from the same tables that Check searches, so the two cannot drift
// apart.
std::optional<int> ParseOptions(int argc, char** argv, App::CommonOptions& common, Options& options) {
    return App::Parse(
        argc, argv,
        "Draws a model offscreen from named views at times of day and quality levels, and writes PNGs.\n"
        "Views: " +
            Names(Look::Views()) + ". Times: " + Names(Look::DayLights()) + ".",
        common, nullptr, [&](void* parser) {
            auto& app = *static_cast<CLI::App*>(parser);
            app.add_option("--model", options.model, "Model to draw, a resource path")->type_name("PATH");
            app.add_option("--view", options.views, "Views to draw (default: all)")->type_name("NAME");
            app.add_option("--time", options.times, "Times of day (default: all)")->type_name("NAME");
            app.add_option("--quality", options.qualities, "Quality levels 0 to 4 (default: all)")
                ->type_name("N")
                ->check(CLI::Range(0, 4));
            app.add_option("--size", options.size, "Picture size, such as 1280x720")->type_name("WxH");
            app.add_option("--out", options.out, "Folder for the pictures (default: look)")->type_name("DIR");
            app.add_option("--pan", options.pan, "Also draw a strip of N frames while the camera pans")
                ->type_name("N")
                ->check(CLI::Range(0, 64));
            app.add_option("--repeat", options.repeat, "Time N frames of each picture and print the cost")
                ->type_name("N")
                ->check(CLI::Range(0, 1000));
            app.add_option("--hide", options.hide, "Nodes of the model to leave out, to see what they cost")
                ->type_name("NODE");
            app.add_flag("--floor", options.floor, "Also time one full-screen textured quad");
            app.add_flag(
                "--match", options.match,
                "Draw the match's stadium scene, lit by the game's times of day, with a few dirt marks and figures");
        });
}

// Checks the size and the names, then fills in the defaults. After it returns true, each view and
// time in options is known to exist, and main relies on that when it dereferences Named without a
// test.
bool Check(Options& options, int& width, int& height) {
    char x = 0;
    // The order of the tests matters: width and height are compared only once all three values
    // have been read.
    if (std::sscanf(options.size.c_str(), "%d%c%d", &width, &x, &height) != 3 || x != 'x' || width < 64 ||
        height < 64 || width > 8192 || height > 8192) {
        fmt::print(stderr, "morwick-look: --size: expected WxH, such as 1280x720, got {}\n", options.size);
        return false;
    }
    for (const auto& name : options.views)
        if (!Named(Look::Views(), name)) {
            fmt::print(stderr, "morwick-look: --view: no view {} (there are {})\n", name, Names(Look::Views()));
            return false;
        }
    for (const auto& name : options.times)
        if (!Named(Look::DayLights(), name)) {
            fmt::print(stderr, "morwick-look: --time: no time {} (there are {})\n", name, Names(Look::DayLights()));
            return false;
        }
    // Filled in after the checks, as names straight from the table need none.
    if (options.views.empty())
        for (const auto& view : Look::Views()) options.views.emplace_back(view.name);
    if (options.times.empty())
        for (const auto& day : Look::DayLights()) options.times.emplace_back(day.name);
    if (options.qualities.empty()) options.qualities = {0, 1, 2, 3, 4};
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    App::CommonOptions common;
    Options options;
    if (auto status = ParseOptions(argc, argv, common, options)) return *status;
    int width = 0, height = 0;
    // Wrong arguments end the program here, before a window is opened or a folder made.
    if (!Check(options, width, height)) return 2;
    if (!App::ApplyCommon(common, argv[0])) return 1;
    // Must come before the window opens, because SDL reads the variable when its video starts. The
    // 0 keeps a driver the caller has chosen.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    auto window = Window::OpenOrExit({.title = "morwick-look", .width = width, .height = height, .vsync = false});
    Screen::Set(width, height);
    std::filesystem::create_directories(options.out);

    Scene scene = Build(options);
    // Starts as true when --floor is not given. Otherwise the quad is timed once, after the first
    // picture, and not again.
    bool floorDone = !options.floor;
    for (const auto& time : options.times) {
        LightFor(scene, *Named(Look::DayLights(), time));
        for (int quality : options.qualities) {
            Quality::SetLevel(quality);
            // LightFor ran under the previous quality level, so the template is refreshed once the
            // new one is set.
            if (scene.timeOfDay) scene.timeOfDay->RefreshTemplate();
            for (const auto& name : options.views) {
                const Look::View& view = *Named(Look::Views(), name);
                // Each picture goes through the same steps: aim, run a frame, draw, save. Saving
                // earlier would store the picture before.
                Aim(*scene.camera, view, 0.0f);
                Runtime::RunFrame(false);
                Graphics::RenderFrame();
                // View, time and level together keep the pictures of one run apart. A second run
                // into the same folder uses the same names.
                const std::string stem = fmt::format("{}_{}_q{}", view.name, time, quality);
                if (!Graphics::SaveScreenshot((options.out / (stem + ".png")).string())) return 1;
                if (options.repeat > 0) {
                    const double ms = TimeFrames(options.repeat);
                    // The counts are those of the last frame drawn, while the time is the mean
                    // over all the repeated ones.
                    const FrameStats& stats = Graphics::LastFrame();
                    fmt::print("{:<10} {:<10} q{}  {:7.1f} ms  {:4} draws {:8} triangles\n", view.name, time, quality,
                               ms, stats.drawCalls, stats.triangles);
                }
                // The quad is timed over at least 5 frames, so --floor also works without
                // --repeat.
                if (!floorDone) {
                    fmt::print("{:<10} {:<10} q{}  {:7.1f} ms  (one full-screen textured quad)\n", "quad", time,
                               quality, TimeQuad(scene, std::max(options.repeat, 5)));
                    floorDone = true;
                    Aim(*scene.camera, view, 0.0f);
                }
                for (int frame = 0; frame < options.pan; ++frame) {
                    // t runs from 0 to 1 and the yaw from minus half of panDegrees to plus half.
                    // With 5 frames over 40 degrees the yaws are -20, -10, 0, 10 and 20. A single
                    // frame would divide by zero, so it takes t = 0, the start of the pan.
                    const float t =
                        options.pan > 1 ? static_cast<float>(frame) / static_cast<float>(options.pan - 1) : 0;
                    Aim(*scene.camera, view, (t - 0.5f) * view.panDegrees);
                    Runtime::RunFrame(false);
                    Graphics::RenderFrame();
                    if (!Graphics::SaveScreenshot((options.out / fmt::format("{}_pan{:02}.png", stem, frame)).string()))
                        return 1;
                }
            }
        }
    }
    return 0;
}
