// Draws the ads' placeholders and panels on the processor, to look at them without a renderer. Runs only
// when MORWICK_ADS_PREVIEW names a folder; each picture is raw 8-bit sRGB RGBA, rows from the top, after
// its width and height as two 32-bit integers.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "AdTestSupport.hpp"
#include "ads/AdManager.hpp"
#include "ads/scenes/AdTemplates.hpp"
#include "engine/platform/LocalAds.hpp"
#include "engine/render/Texture.hpp"
#include "engine/ui/Builder.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Font.hpp"

using namespace Engine;
using Morwick::Testing::AdsTest;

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

namespace {

void Draw(const std::string& path) {
    Raster raster(Screen::Width(), Screen::Height());
    for (Canvas* each : Canvas::All()) {
        each->Collect();
        for (const UiQuad& quad : each->BuildQuads()) {
            const Font* bold = Font::DefaultBold().get();
            raster.font = quad.texture && bold && quad.texture == bold->AtlasTexture() ? bold : Font::Default().get();
            raster.Quad(quad, each->ScaleFactor());
        }
    }
    raster.Save(path.c_str());
}

/// A stand-in for a game screen under the ads: a title and a few buttons.
void GameScreen() {
    Ui::Node canvas = Ui::Canvas("Game");
    Ui::Panel(canvas, "Menu")
        .Anchor(Align::Center, {0, -20})
        .Size(300, 0)
        .Fit(false, true)
        .Column(8, {16, 16, 16, 16})
        .Add(Ui::Heading("MAIN MENU"))
        .Add(Ui::Button("PLAY"))
        .Add(Ui::Button("PROFILE"));
}

}  // namespace

TEST_F(AdsTest, PreviewPlaceholders) {
    const char* folder = std::getenv("MORWICK_ADS_PREVIEW");
    if (!folder) GTEST_SKIP() << "set MORWICK_ADS_PREVIEW to a folder to draw the ads";
    struct Size {
        int width, height;
        float pixelsPerPoint;
    };
    for (Size size : {Size{1280, 720, 1.0f}, Size{2340, 1080, 3.0f}, Size{1024, 768, 2.0f}}) {
        const std::string stem =
            std::string(folder) + "/" + std::to_string(size.width) + "x" + std::to_string(size.height);
        World::Clear();
        Screen::Set(size.width, size.height, size.pixelsPerPoint);
        LocalAdSettings settings;
        settings.loadSeconds = 0.05;
        settings.rewardSeconds = 5.0;
        Ads::Install(std::make_unique<LocalAdNetwork>(settings));
        GameScreen();
        Morwick::Ads::AddAdServices();
        auto& ads = *Morwick::Ads::AdManager::Instance();
        Frames(6);
        ads.ShowBanner();
        Frames(2);
        Draw(stem + "-banner.rgba");
        ads.HideBanner();
        ads.ShowMREC();
        Frames(2);
        Draw(stem + "-mrec.rgba");
        ads.HideMREC();
        ads.ShowBanner();
        ads.ShowInterstitial();
        Frames(2);
        Draw(stem + "-countdown.rgba");
        RunFor(1.6);
        Draw(stem + "-interstitial.rgba");
        EventSystem::Submit();
        Frames(40);
        ads.ShowRewardedAd([] {});
        RunFor(1.2);
        Draw(stem + "-rewarded.rgba");
        RunFor(4.0);
        Draw(stem + "-rewarded-earned.rgba");
        EventSystem::Submit();
        Frames(2);
        ads.AdNotAvailable->SetActive(true);
        Frames(2);
        Draw(stem + "-noad.rgba");
    }
}
