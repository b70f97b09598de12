// Shirt prints: each render is a new texture of the creator's size that only its caller holds, and on a
// real context the letters land where the back print reads them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include <glm/gtc/matrix_transform.hpp>

#include "core/CoreTestSupport.hpp"
#include "core/graphics/TextCreator.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/platform/Screen.hpp"
#include "engine/platform/Window.hpp"
#include "engine/render/Graphics.hpp"
#include "engine/render/InterfaceBatch.hpp"
#include "engine/render/Light.hpp"
#include "engine/ui/Text.hpp"

using Morwick::Graphics::RenderTextureCreators::TextCreator;

namespace {

constexpr int Width = 640, Height = 360;

class TextCreatorTest : public CoreTest::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // The final 0 keeps a driver already set in the environment, so a run can still choose its
        // own.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        Engine::Assets::SetRoot(MORWICK_ASSETS);
        creator = &TextCreator::Create();
    }
    // One window for the suite, opened before any text is laid out: the font's glyph atlas goes to the GPU
    // when first drawn and lives in that context.
    static void SetUpTestSuite() {
        // Needed here as well, since this runs before the first SetUp and the window opens on the
        // next line.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        // Stays null where no window can be opened; the test that reads pixels then skips itself,
        // and the other one runs without it.
        window = Engine::Window::Open({.width = Width, .height = Height, .vsync = false});
        if (window) Engine::Screen::Set(Width, Height);
    }
    // Closes the window when the suite ends instead of leaving it to the destruction of statics at
    // exit.
    static void TearDownTestSuite() { window.reset(); }
    static inline std::unique_ptr<Engine::Window> window;
    TextCreator* creator = nullptr;
};

TEST_F(TextCreatorTest, EachRenderIsANewTextureThatOnlyItsCallerHolds) {
    std::shared_ptr<Engine::RenderTexture> seven = creator->Render("7", Engine::Color(1.0f), 2.0f);
    ASSERT_TRUE(seven);
    EXPECT_EQ(seven->Width(), 256);
    EXPECT_EQ(seven->Height(), 256);
    EXPECT_EQ(creator->text->GetText(), "7");
    // The size argument arrives as the scale of the text object, while the texture keeps its
    // resolution.
    EXPECT_EQ(creator->text->GetTransform().LocalScale(), Engine::Vector3(2.0f));

    // Read anew at each render: the next texture is 128 wide, and the one already handed out is
    // untouched.
    creator->resolution = 128;
    std::shared_ptr<Engine::RenderTexture> name = creator->Render("Haldane", Engine::Color(1.0f), 0.75f);
    EXPECT_NE(name, seven);
    EXPECT_EQ(name->Width(), 128);
    EXPECT_FALSE(creator->camera->targetTexture) << "the camera keeps no texture between renders";

    std::weak_ptr<Engine::RenderTexture> watch = seven;
    // This was the test's one owning pointer, so the texture can expire here only if the creator
    // kept no copy.
    seven.reset();
    EXPECT_TRUE(watch.expired()) << "the caller's texture is freed once the caller lets it go";
    EXPECT_FALSE(creator->camera->Enabled()) << "the creator's camera never draws with the frame";
}

/// Coverage of a picture drawn to the screen: the box of pixels brighter than the background.
struct Box {
    // Starts inside out, with minima far above any pixel and maxima below zero, so the first
    // bright pixel sets all four sides and an untouched box counts as empty.
    int x0 = 1 << 20, y0 = 1 << 20, x1 = -1, y1 = -1;
    bool Empty() const { return x1 < 0; }
};

// Scans a square of four-byte pixels stored row by row from the top. The box is measured from the
// square's own corner, so screen pixel 435 in a square starting at 430 is recorded as 5.
Box Coverage(const std::vector<uint8_t>& pixels, int width, int left, int top, int size) {
    Box box;
    for (int y = top; y < top + size; ++y) {
        for (int x = left; x < left + size; ++x) {
            const uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
            // All three channels must reach half brightness, which white letters do and the dark
            // navy behind them does not.
            if (p[0] < 128 || p[1] < 128 || p[2] < 128) continue;
            box.x0 = std::min(box.x0, x - left), box.x1 = std::max(box.x1, x - left);
            box.y0 = std::min(box.y0, y - top), box.y1 = std::max(box.y1, y - top);
        }
    }
    return box;
}

TEST_F(TextCreatorTest, NumbersFillThePictureAndNamesItsMiddleBand) {
    if (!window) GTEST_SKIP() << Engine::Window::LastError();
    std::filesystem::create_directories("pictures");

    // The three prints shown side by side on navy, as a player graphic would receive them.
    const std::shared_ptr<Engine::RenderTexture> prints[] = {
        creator->Render("7", Engine::Color(1.0f), 3.0f),
        creator->Render("10", Engine::Color(1.0f), 3.0f),
        creator->Render("Vandenberghe-Okafor", Engine::Color(1.0f), 0.75f),
    };
    // The function is called during RenderFrame and refers to locals of this test, so the pass has
    // to be removed before they go.
    const int pass = Engine::InterfaceBatch::AddPass(0, [&] {
        Engine::InterfaceBatch::BeginList(glm::ortho(0.0f, float(Width), 0.0f, float(Height), -1.0f, 1.0f));
        const Engine::Color navy(0.02f, 0.03f, 0.09f, 1.0f), white(1.0f);
        // Screen y runs upwards here while the texture's v runs downwards, so the lower corners
        // take v = 1 to keep the letters upright.
        auto quad = [&](float x, float y, const Engine::Texture* texture, Engine::Color color) {
            Engine::InterfaceBatch::AddQuad({{{{x, y, 0}, {0, 1}, color},
                                              {{x + 200, y, 0}, {1, 1}, color},
                                              {{x + 200, y + 200, 0}, {1, 0}, color},
                                              {{x, y + 200, 0}, {0, 0}, color}}},
                                            texture);
        };
        for (int i = 0; i < 3; ++i) {
            // Navy goes first, and the print is laid over it.
            quad(10.0f + 210.0f * i, 80.0f, nullptr, navy);
            quad(10.0f + 210.0f * i, 80.0f, prints[i].get(), white);
        }
    });
    Engine::RenderSettings::skyTop = Engine::RenderSettings::skyHorizon = Engine::RenderSettings::skyGround =
        Engine::Color(0.3f, 0.3f, 0.3f, 1.0f);
    Engine::Graphics::RenderFrame();
    Engine::Graphics::SaveScreenshot("pictures/shirt_prints.png");
    int w = 0, h = 0;
    const auto pixels = Engine::Graphics::ReadPixels(w, h);
    Engine::InterfaceBatch::RemovePass(pass);
    ASSERT_EQ(w, Width);

    // The quads span y 80 to 280 from the bottom, which in a picture 360 high begins at row 360 -
    // 80 - 200 = 80.
    const int top = Height - 80 - 200;  // Rows run from the top.
    for (int i = 0; i < 2; ++i) {
        // Squares start at 10 and 220; the name's, third in the row, starts at 10 + 2 * 210 = 430.
        const Box number = Coverage(pixels, w, 10 + 210 * i, top, 200);
        ASSERT_FALSE(number.Empty()) << "number " << i;
        EXPECT_GT(number.y1 - number.y0, 120) << "a number fills most of the print's height";
        EXPECT_GT(number.y0, 5) << "and is not cut at the top";
        EXPECT_LT(number.y1, 195) << "nor at the bottom";
    }
    const Box name = Coverage(pixels, w, 430, top, 200);
    ASSERT_FALSE(name.Empty());
    // Three pixels of slack on either side of the band allow for soft letter edges.
    EXPECT_GE(name.y0, 72) << "the name stays in the band the back print shows (y 75 to 125 of 200)";
    EXPECT_LE(name.y1, 128);
    EXPECT_GT(name.x0, 2) << "a long name is drawn smaller rather than cut";
    EXPECT_LT(name.x1, 197);
    EXPECT_GT(name.x1 - name.x0, 150) << "and still uses the width";
}

}  // namespace
