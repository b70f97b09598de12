/*
 * Opens a window and turns one rectangle of the world at a time into a PNG. Begin empties the
 * world, fits the rectangle and stores scale_ and centre_, which Caption reads to place its text,
 * so Begin has to come before Ground, Caption and Capture. Capture runs two frames, asks for the
 * second as the picture, and empties the world again. Without a window Begin sets up no camera and
 * Capture returns false.
 */
#include "sheets/Stage.hpp"

#include <cmath>
#include <cstdio>
#include "engine/assets/Assets.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/platform/Screen.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Graphics.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/Quality.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/runtime/Runtime.hpp"
#include "engine/scene/Time.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/Builder.hpp"
#include "engine/ui/UiSystem.hpp"

namespace Sheets {

using namespace Engine;

namespace {
constexpr float DegreesToRadians = 3.14159265f / 180.0f;
}  // namespace

// A window that fails to open leaves window_ null once the reason is printed. The object still
// exists, so callers have to ask Ready.
Stage::Stage(StageSettings settings) : settings_(settings) {
    Platform::Install();
    UiSystem::Install();
    window_ = Window::Open({.width = settings.width, .height = settings.height, .resizable = false, .vsync = false});
    if (!window_) std::fprintf(stderr, "morwick-sheets: %s\n", Window::LastError().c_str());
}

// Objects go while the window is still open, and the platform they all rest on goes last.
Stage::~Stage() {
    World::Clear();
    window_.reset();
    UiSystem::Uninstall();
    Platform::Shutdown();
}

void Stage::Begin(float left, float right, float bottom, float top) {
    World::Clear();
    Time::Reset();
    if (!window_) return;
    const float pitch = settings_.pitchDegrees * DegreesToRadians;
    // Seen from above at the pitch, heights shrink by its cosine.
    const float shown = (top - bottom) * std::cos(pitch);
    const float width = static_cast<float>(settings_.width), height = static_cast<float>(settings_.height);
    // The smaller ratio makes both directions fit. At 1600 by 1200 and a pitch of 10 degrees, a
    // rectangle 16 wide and 10 high shows 9.85 high: 100 pixels a metre by width, 121.8 by height,
    // so 100 is taken. Needs left < right and bottom < top.
    scale_ = std::min(width / (right - left), height / shown);
    centre_ = {(left + right) * 0.5f, (top + bottom) * 0.5f};
    Screen::Set(settings_.width, settings_.height);
    Quality::SetLevel(4);

    GameObject& cameraObject = GameObject::Create("Main Camera");
    cameraObject.SetTag("MainCamera");
    Camera& camera = cameraObject.AddComponent<Camera>();
    camera.orthographic = true;
    // Half the visible height in metres: 600 / 100 = 6 in the example above.
    camera.orthographicSize = height * 0.5f / scale_;
    camera.nearClip = 1.0f;
    camera.farClip = 100.0f;
    camera.clearFlags = Camera::Clear::Color;
    camera.background = Color(0.78f, 0.82f, 0.86f, 1.0f);
    const Vector3 centre(centre_.x, centre_.y, 0.0f);
    // The sine and cosine form a unit vector, so the camera stands exactly 40 from the centre,
    // between the clip planes at 1 and 100.
    cameraObject.GetTransform().SetPosition(centre + Vector3(0.0f, std::sin(pitch), -std::cos(pitch)) * 40.0f);
    cameraObject.GetTransform().LookAt(centre);

    GameObject& sunObject = GameObject::Create("Sun");
    Light& sun = sunObject.AddComponent<Light>();
    sun.intensity = 1.25f;
    sun.shadows = true;
    sun.shadowStrength = 0.6f;
    sunObject.GetTransform().SetRotation(Math::Euler(45.0f, -25.0f, 0.0f));
    RenderSettings::ambientLight = Color(0.42f, 0.44f, 0.50f, 1.0f);
}

void Stage::Ground(float left, float right, float y) {
    GameObject& strip = GameObject::Create("Ground");
    auto& renderer = strip.AddComponent<MeshRenderer>();
    renderer.mesh = Mesh::Create(Meshes::Box({right - left, 0.04f, 1.2f}));
    auto grass = std::make_shared<Material>("standard");
    grass->SetColor({0.30f, 0.42f, 0.28f, 1.0f});
    renderer.SetSharedMaterial(grass);
    // The box is 0.04 thick, so lowering its middle by 0.02 puts its top at y.
    strip.GetTransform().SetPosition({(left + right) * 0.5f, y - 0.02f, 0.0f});
}

void Stage::Caption(const std::string& text, float x, float y, float size) {
    // Counts on across sheets, so no two caption canvases share a name.
    static int count = 0;
    const float pitch = settings_.pitchDegrees * DegreesToRadians;
    const float px = static_cast<float>(settings_.width) * 0.5f + (x - centre_.x) * scale_;
    // Uses the same cosine as Begin, or captions would drift from the objects they label. py grows
    // downwards, hence the minus sign where it is used as an offset.
    const float py = static_cast<float>(settings_.height) * 0.5f + (centre_.y - y) * std::cos(pitch) * scale_;
    Ui::Node canvas =
        Ui::Canvas("Captions" + std::to_string(count++), {.scaling = Engine::Canvas::Scaling::ConstantPoints});
    canvas.Add(Ui::Text(text, size).Color({0.05f, 0.07f, 0.12f, 1.0f}).Anchor(Align::TopLeft, {px, -py}).Size(600, 20));
}

bool Stage::Capture(const std::filesystem::path& file) {
    if (!window_) return false;
    std::filesystem::create_directories(file.parent_path());
    Runtime::RunFrame(false);
    Graphics::CaptureNextFrame(file.string());
    Runtime::RunFrame(true);
    World::Clear();
    std::printf("%s\n", file.string().c_str());
    return true;
}

}  // namespace Sheets
