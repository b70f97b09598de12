// The stadium at each time of day from the broadcast camera, written to pictures/time_of_day_*.png to be
// looked at. The checks catch what a viewer would see first: a night as bright as the day, an unlit pitch
// under the floodlights, a sky that does not match the hour.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "core/CoreTestSupport.hpp"
#include "core/graphics/timeofday/TimeOfDaySystem.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/platform/Screen.hpp"
#include "engine/platform/Window.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Graphics.hpp"
#include "engine/render/Quality.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/SpawnModel.hpp"

using namespace Morwick::Graphics::TimeOfDay;
using Morwick::Data::DayTimes;

namespace {

constexpr int Width = 960, Height = 540;
// The floodlights aim at this point, and the brightness of the pitch is sampled around it.
const Engine::Vector3 Centre{42.5f, 0.0f, 30.0f};
// The floodlight heads of the stadium model, at the corners of the ring behind the stands.
const Engine::Vector3 Floodlights[] = {{-34, 38, -31}, {119, 38, -31}, {119, 38, 91}, {-34, 38, 91}};

struct Shot {
    float pitch = 0.0f;  ///< Mean luminance 0..1 of the grass round the centre spot.
    // Mean colour of five points near the top edge, with channels from 0 to 1.
    Engine::Vector3 sky{0.0f};
};

class TimeOfDayPictureTest : public CoreTest::WorldTest {
protected:
    static void SetUpTestSuite() {
        // Must be set before the window opens, and does not replace a driver chosen in the
        // environment.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        window = Engine::Window::Open({.width = Width, .height = Height, .vsync = false});
        if (window) Engine::Screen::Set(Width, Height);
    }
    static void TearDownTestSuite() { window.reset(); }

    void SetUp() override {
        WorldTest::SetUp();
        // Skipping in SetUp also keeps the test body from running, so the code below may count on
        // a window.
        if (!window) GTEST_SKIP() << Engine::Window::LastError();
        Engine::Assets::SetRoot(MORWICK_ASSETS);
        std::filesystem::create_directories("pictures");
        Engine::Log::SetLevel(Engine::Log::Level::Warning);
        // The first three pictures are taken at this level; the test lowers it before the last
        // one.
        Engine::Quality::SetLevel(3);

        Engine::GameObject* stadium = Engine::SpawnModel("models/stadium");
        ASSERT_TRUE(stadium);
        system = &Engine::GameObject::Create("TimeOfDay").AddComponent<TimeOfDaySystem>();
        // The system's sky renderer stays unset if the model has no node of this name.
        if (Engine::Transform* sky = stadium->GetTransform().FindDeep("Sky"))
            system->SkyRenderer = Engine::Ref<Engine::Renderer>(sky->Owner().GetComponent<Engine::MeshRenderer>());
        auto& sun = Engine::GameObject::Create("Sun").AddComponent<Engine::Light>();
        sun.shadows = true;
        system->MainLight = Engine::Ref<Engine::Light>(&sun);
        for (const Engine::Vector3& at : Floodlights) {
            auto& spot = Engine::GameObject::Create("Floodlight").AddComponent<Engine::Light>();
            spot.type = Engine::Light::Type::Spot;
            spot.color = {1.0f, 0.97f, 0.9f, 1.0f};
            // Each head is about 105 units from the centre spot (76.5 across, 38 up, 61 along), so
            // the range reaches well beyond it.
            spot.range = 170.0f;
            spot.spotAngle = 62.0f;
            spot.innerSpotAngle = 40.0f;
            spot.GetTransform().SetPosition(at);
            spot.GetTransform().LookAt(Centre);
            system->SpotLight.emplace_back(&spot);
        }
        auto& cameraObject = Engine::GameObject::Create("Main Camera");
        cameraObject.SetTag("MainCamera");
        camera = &cameraObject.AddComponent<Engine::Camera>();
        camera->fieldOfView = 40.0f;
        camera->farClip = 1500.0f;
        cameraObject.GetTransform().SetPosition({42.5f, 21.0f, -16.0f});
        // Aims a little beyond the centre spot, which lies at z = 30, so the spot falls in the
        // lower half of the picture.
        cameraObject.GetTransform().LookAt({42.5f, 0.0f, 34.0f});
    }

    /// Broadcast view for the picture and the pitch; then a look up over the far stand for the sky.
    Shot Take(DayTimes dayTime, const char* file) {
        Engine::Task<> load = system->LoadTemplate(dayTime);
        // Frames are needed for the load to finish and its settings to take hold before anything
        // is drawn.
        Frames(3);
        EXPECT_TRUE(load.Done());
        Shot shot = Measure(file);
        Engine::Transform& view = camera->GetTransform();
        // Kept so the camera can be put back; the next call takes its pitch reading from the same
        // view.
        const Engine::Vector3 from = view.Position();
        const Engine::Quaternion turn = view.Rotation();
        view.SetPosition({42.5f, 2.0f, 20.0f});
        view.LookAt({42.5f, 40.0f, 90.0f});
        // Only the sky is used from this second picture. It is saved under its own name, such as
        // sky_time_of_day_night.png, so it does not overwrite the first.
        shot.sky = Measure((std::string("sky_") + file).c_str()).sky;
        view.SetPositionAndRotation(from, turn);
        return shot;
    }

    // Draws one frame, saves it and samples the same pixels, so the numbers returned belong to the
    // picture on disk.
    Shot Measure(const char* file) {
        Engine::Graphics::RenderFrame();
        Engine::Graphics::SaveScreenshot(std::string("pictures/") + file);
        int w = 0, h = 0;
        const auto pixels = Engine::Graphics::ReadPixels(w, h);
        auto at = [&](int x, int y) {
            x = std::clamp(x, 0, w - 1), y = std::clamp(y, 0, h - 1);  // The sky view does not see the spot.
            // Four bytes a pixel, rows from the top; dividing by 255 brings the channels to 0..1.
            const uint8_t* p = &pixels[(static_cast<size_t>(y) * w + x) * 4];
            return Engine::Vector3(p[0], p[1], p[2]) / 255.0f;
        };
        Shot shot;
        const Engine::Vector3 spot = camera->WorldToScreenPoint(Centre);
        // Screen points count y from the bottom and the pixels from the top, so y = 200 in a
        // picture 540 high becomes row 339.
        const int cx = static_cast<int>(spot.x), cy = h - 1 - static_cast<int>(spot.y);
        int count = 0;
        // A grid of 21 rows by 41 columns, 861 samples, so a pitch line crossing it changes the
        // mean only a little.
        for (int y = cy - 30; y <= cy + 30; y += 3) {
            for (int x = cx - 120; x <= cx + 120; x += 6, ++count) {
                const Engine::Vector3 c = at(x, y);
                // Green weighs most, as it does to the eye.
                shot.pitch += 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
            }
        }
        shot.pitch /= static_cast<float>(count);
        // At the window's width of 960 this visits x = 100, 300, 500, 700 and 900. The divisor 5
        // depends on that width.
        for (int x = 100; x < w; x += 200) shot.sky += at(x, 4) / 5.0f;
        return shot;
    }

    static inline std::unique_ptr<Engine::Window> window;
    TimeOfDaySystem* system = nullptr;
    Engine::Camera* camera = nullptr;
};

TEST_F(TimeOfDayPictureTest, MorningAfternoonAndNightReadAsTheirHours) {
    const Shot morning = Take(DayTimes::Morning, "time_of_day_morning.png");
    // The daylight pitch is the yardstick for both night pictures below.
    const Shot afternoon = Take(DayTimes::Afternoon, "time_of_day_afternoon.png");
    const Shot night = Take(DayTimes::Night, "time_of_day_night.png");
    Engine::Quality::SetLevel(0);
    // Applies the template again at the lowered quality before the night is taken once more.
    system->RefreshTemplate();
    const Shot nightLow = Take(DayTimes::Night, "time_of_day_night_low.png");

    EXPECT_GT(afternoon.pitch, 0.25f) << "a sunny pitch reads green, not dark";
    EXPECT_GT(night.pitch, afternoon.pitch * 0.55f) << "the floodlights light the pitch at night";
    EXPECT_GT(nightLow.pitch, afternoon.pitch * 0.55f);
    // Asks for a lead of blue over red, so a grey sky fails however bright it is.
    EXPECT_GT(afternoon.sky.b, afternoon.sky.r + 0.15f) << "a blue afternoon sky";
    EXPECT_LT(night.sky.r + night.sky.g + night.sky.b, 0.75f) << "a dark night sky: deep navy, not black";
    // The sums run from 0 to 3, so the morning must be lighter than the night by 0.2 a channel on
    // average.
    EXPECT_GT(morning.sky.r + morning.sky.g + morning.sky.b, night.sky.r + night.sky.g + night.sky.b + 0.6f);
}

}  // namespace
