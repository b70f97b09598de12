// Draws a sample screen on the processor into a raw RGBA file, to look at what the toolkit makes without a
// renderer. Runs only when MORWICK_UI_PREVIEW names the output file (8-bit sRGB RGBA, rows from the top,
// preceded by the width and height as two 32-bit integers). MORWICK_UI_PREVIEW_SIZE=WxH picks the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "UiFixture.hpp"
#include "engine/render/Texture.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Dropdown.hpp"
#include "engine/ui/Font.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/TextField.hpp"

using namespace Engine;
using Engine::Testing::UiTest;

namespace Engine::Testing {
const std::vector<uint8_t>* PixelsOf(const Texture* texture);
}

namespace {

struct Raster {
    int width, height;
    std::vector<Color> pixels;
    const Font* font = nullptr;

    Raster(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w * h), Color(0.02f, 0.18f, 0.05f, 1.0f)) {}

    float Coverage(const UiQuad& quad, Vector2 uv) const {
        if (!quad.texture) return 1.0f;
        if (!font || quad.texture != font->AtlasTexture()) {
            const auto* kept = Engine::Testing::PixelsOf(quad.texture);
            if (!kept || quad.texture->PixelFormat() != Texture::Format::Rgba8) return 1.0f;
            const int w = quad.texture->Width(), h = quad.texture->Height();
            const int x = std::clamp(static_cast<int>(uv.x * static_cast<float>(w)), 0, w - 1);
            const int y = std::clamp(static_cast<int>(uv.y * static_cast<float>(h)), 0, h - 1);
            return static_cast<float>((*kept)[static_cast<size_t>((y * w + x) * 4 + 3)]) / 255.0f;
        }
        const int size = font->AtlasSize();
        const int x = std::clamp(static_cast<int>(uv.x * static_cast<float>(size)), 0, size - 1);
        const int y = std::clamp(static_cast<int>(uv.y * static_cast<float>(size)), 0, size - 1);
        return static_cast<float>(font->AtlasPixels()[static_cast<size_t>(y * size + x)]) / 255.0f;
    }

    // A pixel belongs to the quad when its centre lies in either triangle; it is blended once.
    void Quad(const UiQuad& quad, float scale) {
        const auto& v = quad.corners;
        Vector2 p[4];
        UiRect box{Vector2(1e9f), Vector2(-1e9f)};
        for (int i = 0; i < 4; ++i) {
            p[i] = Vector2(v[static_cast<size_t>(i)].position) * scale;
            box = {glm::min(box.min, p[i]), glm::max(box.max, p[i])};
        }
        if (quad.clip) box = box.Intersect({quad.clip->min * scale, quad.clip->max * scale});
        const int tris[2][3] = {{0, 1, 2}, {0, 2, 3}};
        for (int y = std::max(0, static_cast<int>(box.min.y));
             y < std::min(height, static_cast<int>(std::ceil(box.max.y))); ++y) {
            for (int x = std::max(0, static_cast<int>(box.min.x));
                 x < std::min(width, static_cast<int>(std::ceil(box.max.x))); ++x) {
                const Vector2 c(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
                for (const auto& t : tris) {
                    const Vector2 a = p[t[0]], b = p[t[1]], d = p[t[2]];
                    const float area = (b.x - a.x) * (d.y - a.y) - (d.x - a.x) * (b.y - a.y);
                    if (std::abs(area) < 1e-6f) continue;
                    const float w0 = ((b.x - c.x) * (d.y - c.y) - (d.x - c.x) * (b.y - c.y)) / area;
                    const float w1 = ((d.x - c.x) * (a.y - c.y) - (a.x - c.x) * (d.y - c.y)) / area;
                    const float w2 = 1.0f - w0 - w1;
                    if (w0 < -1e-6f || w1 < -1e-6f || w2 < -1e-6f) continue;
                    const Vector2 uv = v[static_cast<size_t>(t[0])].uv * w0 + v[static_cast<size_t>(t[1])].uv * w1 +
                                       v[static_cast<size_t>(t[2])].uv * w2;
                    const Color colour = v[0].color;
                    const float alpha = colour.a * Coverage(quad, uv);
                    Color& out = pixels[static_cast<size_t>((height - 1 - y) * width + x)];
                    out = Color(Vector3(out) * (1.0f - alpha) + Vector3(colour) * alpha, 1.0f);
                    break;
                }
            }
        }
    }

    void Save(const char* path) const {
        std::ofstream file(path, std::ios::binary);
        const int32_t size[2] = {width, height};
        file.write(reinterpret_cast<const char*>(size), sizeof(size));
        for (const Color& c : pixels) {
            for (int i = 0; i < 4; ++i) {
                const float linear = std::clamp(i == 3 ? 1.0f : c[i], 0.0f, 1.0f);
                const float srgb =
                    linear <= 0.0031308f ? linear * 12.92f : 1.055f * std::pow(linear, 1 / 2.4f) - 0.055f;
                const auto byte = static_cast<char>(static_cast<uint8_t>(std::lround(srgb * 255.0f)));
                file.write(&byte, 1);
            }
        }
    }
};

}  // namespace

TEST_F(UiTest, PreviewSampleScreen) {
    const char* out = std::getenv("MORWICK_UI_PREVIEW");
    if (!out) GTEST_SKIP() << "set MORWICK_UI_PREVIEW to draw the sample screen";
    // A phone held sideways (844 x 390 points) unless MORWICK_UI_PREVIEW_SIZE says WIDTHxHEIGHT.
    int width = 1688, height = 780;
    if (const char* size = std::getenv("MORWICK_UI_PREVIEW_SIZE")) std::sscanf(size, "%dx%d", &width, &height);
    Screen::Set(width, height, 2.0f);
    const Ui::Style& style = Ui::CurrentStyle();

    Ui::Node canvas = Ui::Canvas("Menu");
    Ui::Node menu = Ui::Panel(canvas, "Menu")
                        .Anchor(Align::TopLeft, {24, -16})
                        .Size(300, 0)
                        .Fit(false, true)
                        .Column(6, {16, 12, 16, 12});
    Ui::Node play = Ui::Button("PLAY");
    menu.Add(Ui::Heading("MORWICK FOOTBALL"))
        .Add(play)
        .Add(Ui::Toggle("Night match", true))
        .Add(Ui::Slider(0, 1, 0.65f))
        .Add(Ui::Dropdown({"Amateur", "Semi-pro", "Legendary"}, 2))
        .Add(Ui::TextField("Your Name").CharacterLimit(16));
    Ui::Node list = Ui::Panel(canvas, "Squad").Anchor(Align::Right, {-24, 40}).Size(260, 230);
    Ui::Node view = Ui::ScrollView(true, 4).Stretch({8, 8, 8, 8});
    for (const char* name : {"1  Okafor  GK", "2  Lindqvist  RB", "4  Müller  CB", "5  Sørensen  CB", "3  Díaz  LB",
                             "8  Kowalczyk  CM", "10  Ålund  AM"})
        view.Add(Ui::Button(name).Align(Align::Left));
    list.Add(view);
    canvas.Add(Ui::Stick("Stick").Anchor(Align::BottomLeft, {340, 0}));
    canvas.Add(Ui::PadButton("Shoot", "SHOOT").Anchor(Align::BottomRight, {-24, 24}));
    Ui::Node score = Ui::Text("2 - 1", 40).Anchor(Align::Top, {0, -12}).Size(200, 50).Align(Align::Center).Bold();
    score.Outline(Color(0, 0, 0, 1), 2);
    canvas.Add(score);
    canvas.Add(Ui::Text("11 pt: the smallest text on a phone", 11)
                   .Anchor(Align::Bottom, {0, 8})
                   .Size(220, 16)
                   .TextColor(style.mutedText));

    Frame();
    // Hover the play button, focus the name field and type into it, as a player would.
    Frame([&] { RawInput::PointerMove(Pointer::MouseId, CentreOf(play)); });
    auto* field = canvas.Object().GetComponentInChildren<TextField>();
    EventSystem::SetFocused(&field->Owner());
    Frame([] { RawInput::AddText("Müller"); });
    Frame();

    const auto draw = [](const std::string& path) {
        Raster raster(Screen::Width(), Screen::Height());
        for (Canvas* each : Canvas::All()) {
            each->Collect();
            for (const UiQuad& quad : each->BuildQuads()) {
                // Bold text uses another atlas; sample it from that font.
                const Font* bold = Font::DefaultBold().get();
                raster.font =
                    quad.texture && bold && quad.texture == bold->AtlasTexture() ? bold : Font::Default().get();
                raster.Quad(quad, each->ScaleFactor());
            }
        }
        raster.Save(path.c_str());
    };
    draw(out);
    // Then with the drop-down open over everything.
    auto* dropdown = canvas.Object().GetComponentInChildren<Dropdown>();
    Tap(1, dropdown->Owner().GetComponent<RectTransform>()->ScreenRect().Center());
    Frame();
    draw(std::string(out) + ".open");
}
