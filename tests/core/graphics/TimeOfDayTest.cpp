// Lighting follows the template's entry for the quality level, and only changes when asked to.
#include "core/CoreTestSupport.hpp"
#include "core/graphics/timeofday/TimeOfDaySystem.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Quality.hpp"
#include "engine/render/Shader.hpp"
#include "engine/scene/GameObject.hpp"

using namespace Morwick::Graphics::TimeOfDay;
using Morwick::Data::DayTimes;

namespace {

// The values grow with the index, so a number read back tells which entry was applied. Entry 2 has
// a sun of 1.2, spots of 4 and fog from 20 to 120, while entry 4 has a sun of 1.4. Change a factor
// here and the figures expected below change with it.
TimeOfDayTemplate MakeTemplate() {
    TimeOfDayTemplate made;
    for (int i = 0; i < TimeOfDayTemplate::ENTRY_COUNT; ++i) {
        auto& entry = made.entries[static_cast<size_t>(i)];
        entry.LightIntensity = 1.0f + 0.1f * static_cast<float>(i);
        entry.SpotLightIntensity = 2.0f * static_cast<float>(i);
        entry.FogStart = 10.0f * static_cast<float>(i);
        entry.FogEnd = 100.0f + 10.0f * static_cast<float>(i);
        // Read back through the shader global "_ConstantPower": 0.25 * 2 = 0.5 for entry 2 and 1.0
        // for entry 4.
        entry.PlayerFakeShadowPower = 0.25f * static_cast<float>(i);
        entry.AmbientColor = Engine::Color(0.1f * static_cast<float>(i), 0.2f, 0.3f, 1.0f);
        entry.LightRotation = {50.0f, 30.0f, 0.0f};
    }
    // The name of a texture slot in the "sky" material, which the sky test looks up with
    // GetTexture.
    made.sky.texture = "_Night";
    return made;
}

class TimeOfDayTest : public CoreTest::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        Engine::Assets::SetRoot(MORWICK_ASSETS);
        auto& object = Engine::GameObject::Create("TimeOfDay");
        system = &object.AddComponent<TimeOfDaySystem>();
        auto& sun = Engine::GameObject::Create("Sun").AddComponent<Engine::Light>();
        system->MainLight = Engine::Ref<Engine::Light>(&sun);
        // Two floodlights, so that a check on the second shows the intensity goes past the head of
        // the list.
        for (int i = 0; i < 2; ++i) {
            auto& spot = Engine::GameObject::Create("Floodlight").AddComponent<Engine::Light>();
            spot.type = Engine::Light::Type::Spot;
            system->SpotLight.emplace_back(&spot);
        }
    }
    void TearDown() override {
        // The quality level is global and one test moves it to 2 and 4, so it is put back to a
        // fixed level before the next test.
        Engine::Quality::SetLevel(3);
        WorldTest::TearDown();
    }
    TimeOfDaySystem* system = nullptr;
};

TEST_F(TimeOfDayTest, AppliesTheEntryOfTheQualityLevelUntilRefreshed) {
    Engine::Quality::SetLevel(2);
    system->ApplyTemplate(std::make_shared<TimeOfDayTemplate>(MakeTemplate()));
    // A reference to the live light, so the checks after the quality change and the refresh read
    // the current values without fetching it again.
    const Engine::Light& sun = *system->MainLight;
    EXPECT_FLOAT_EQ(sun.intensity, 1.2f);
    EXPECT_FLOAT_EQ(system->SpotLight[1]->intensity, 4.0f);
    EXPECT_FLOAT_EQ(Engine::RenderSettings::fogStart, 20.0f);
    EXPECT_FLOAT_EQ(Engine::RenderSettings::fogEnd, 120.0f);
    EXPECT_FLOAT_EQ(Engine::RenderSettings::ambientLight.r, 0.2f);
    EXPECT_FLOAT_EQ(Engine::Shader::GetGlobalFloat("_ConstantPower"), 0.5f);
    const Engine::Quaternion expected = Engine::Math::Euler(50.0f, 30.0f, 0.0f);
    // A quaternion and its negative are the same rotation, so the dot product may be 1 or -1, and
    // only its size is compared.
    EXPECT_NEAR(std::abs(glm::dot(sun.GetTransform().Rotation(), expected)), 1.0f, 1e-5f);

    Engine::Quality::SetLevel(4);
    EXPECT_FLOAT_EQ(sun.intensity, 1.2f) << "a quality change alone leaves the lighting";
    system->RefreshTemplate();
    EXPECT_FLOAT_EQ(sun.intensity, 1.4f);
    EXPECT_FLOAT_EQ(Engine::Shader::GetGlobalFloat("_ConstantPower"), 1.0f);
}

TEST_F(TimeOfDayTest, TheSkyShowsThePictureOfTheTimeOfDay) {
    auto& dome = Engine::GameObject::Create("Sky").AddComponent<Engine::MeshRenderer>();
    dome.SetSharedMaterial(Engine::Material::Load("sky"));
    system->SkyRenderer = Engine::Ref<Engine::Renderer>(&dome);
    // The renderer is already set at this point, so applying the template can reach the dome's
    // material.
    system->ApplyTemplate(std::make_shared<TimeOfDayTemplate>(MakeTemplate()));
    const Engine::Material& sky = *dome.SharedMaterial();
    // Without this stop, two empty textures would compare as equal in the next check.
    ASSERT_TRUE(sky.GetTexture("_Night"));
    EXPECT_EQ(sky.MainTexture(), sky.GetTexture("_Night"));
}

TEST_F(TimeOfDayTest, TheShippedTemplatesLoadAndDiffer) {
    // Indexed by the value of the enum, so the three times of day must stay within 0 to 2.
    float sunAt[3] = {};
    for (DayTimes dayTime : {DayTimes::Morning, DayTimes::Afternoon, DayTimes::Night}) {
        Engine::Task<> load = system->LoadTemplate(dayTime);
        // Gives the load at most five frames; one that never ends fails the assertion instead of
        // hanging the run.
        for (int i = 0; i < 5 && !load.Done(); ++i) Frames(1);
        ASSERT_TRUE(load.Done());
        // Rethrows the exception of a failed load, which Done() alone would not reveal.
        load.await_resume();
        ASSERT_TRUE(system->CurrentTemplate());
        sunAt[static_cast<int>(dayTime)] = system->MainLight->intensity;
    }
    EXPECT_EQ(Engine::DataErrors::Count(), 0);
    // Night is loaded last, so the floodlights still hold its values here.
    EXPECT_GT(system->SpotLight[0]->intensity, 1.0f) << "floodlights are on at night";
    EXPECT_LT(sunAt[2], sunAt[0]);
    EXPECT_LT(sunAt[0], sunAt[1]);
}

TEST_F(TimeOfDayTest, AMissingTemplateFailsTheLoadAndAppliesNothing) {
    system->templates.Entries.pop_back();  // No night.
    Engine::Task<> load = system->LoadTemplate(DayTimes::Night);
    Frames(3);
    // A failed load counts as done too; the error only comes out when the result is taken.
    ASSERT_TRUE(load.Done());
    EXPECT_THROW(load.await_resume(), std::runtime_error);
    EXPECT_FALSE(system->CurrentTemplate());
}

// A field left out takes the value of the entry before it. Entry 1 keeps the FogEnd of 500, the
// empty entry 2 repeats 3 and 500, and entry 4 gets its 50 from entry 3.
TEST_F(TimeOfDayTest, EntriesInheritWhatTheyLeaveOutAndMustBeFive) {
    auto good = Engine::JsonDocument::Parse(
        R"({"entries":[{"LightIntensity":2,"FogEnd":500},{"LightIntensity":3},{},{"FogEnd":50},{}]})", "Good.json");
    auto read = TimeOfDayTemplate::Read(good->Root());
    ASSERT_TRUE(read);
    EXPECT_FLOAT_EQ(read->entries[2].LightIntensity, 3.0f);
    EXPECT_FLOAT_EQ(read->entries[2].FogEnd, 500.0f);
    EXPECT_FLOAT_EQ(read->entries[4].FogEnd, 50.0f);
    EXPECT_EQ(Engine::DataErrors::Count(), 0);

    // One entry short, the whole template is refused with a single data error that names the
    // document and the field.
    auto four = Engine::JsonDocument::Parse(R"({"entries":[{},{},{},{}]})", "Four.json");
    EXPECT_FALSE(TimeOfDayTemplate::Read(four->Root()));
    EXPECT_EQ(Engine::DataErrors::Count(), 1);
    const auto errors = Lines(Engine::Log::Level::Error);
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.back().find("Four.json: entries"), std::string::npos) << errors.back();
}

}  // namespace
