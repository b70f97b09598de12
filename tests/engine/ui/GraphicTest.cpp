#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "UiFixture.hpp"
#include "engine/render/Texture.hpp"
#include "engine/ui/Font.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

using namespace Engine;
using Engine::Testing::UiTest;

namespace {

std::shared_ptr<Texture> Picture(int width, int height) {
    std::vector<uint8_t> pixels(static_cast<size_t>(width * height * 4), 255);
    return Texture::FromPixels(width, height, pixels);
}

// Quads of the canvas, drawn as the renderer would get them.
std::vector<UiQuad> Draw(Ui::Node& canvas) {
    auto& c = canvas.Get<Canvas>();
    c.Collect();
    const auto quads = c.BuildQuads();
    return {quads.begin(), quads.end()};
}

float Area(const UiQuad& quad) {
    // Shoelace over the four corners: triangles drawn as degenerate quads count once.
    float twice = 0.0f;
    for (int i = 0; i < 4; ++i) {
        const Vector3& a = quad.corners[static_cast<size_t>(i)].position;
        const Vector3& b = quad.corners[static_cast<size_t>((i + 1) % 4)].position;
        twice += a.x * b.y - b.x * a.y;
    }
    return std::abs(twice) * 0.5f;
}

}  // namespace

TEST_F(UiTest, SlicedImageKeepsCornersAndStretchesTheRest) {
    Ui::Node canvas = Ui::Canvas("Canvas", {.scaling = Canvas::Scaling::ConstantPoints});
    Ui::Node panel = Ui::Box().Anchor(Align::BottomLeft, {10, 20}).Size(100, 50).Sliced(Picture(32, 32), {8, 8, 8, 8});
    canvas.Add(panel);
    std::vector<UiQuad> quads = Draw(canvas);
    ASSERT_EQ(quads.size(), 9u);
    // Bottom left corner: 8 units square at the rectangle's corner, the texture's bottom left quarter of a border.
    const UiQuad& corner = quads[0];
    EXPECT_EQ(Vector2(corner.corners[0].position), Vector2(10, 20));
    EXPECT_EQ(Vector2(corner.corners[2].position), Vector2(18, 28));
    EXPECT_EQ(corner.corners[0].uv, Vector2(0.0f, 1.0f));
    EXPECT_EQ(corner.corners[2].uv, Vector2(0.25f, 0.75f));
    // Centre: everything between the borders, the texture's middle half.
    const UiQuad& centre = quads[4];
    EXPECT_EQ(Vector2(centre.corners[0].position), Vector2(18, 28));
    EXPECT_EQ(Vector2(centre.corners[2].position), Vector2(102, 62));
    EXPECT_EQ(centre.corners[3].uv, Vector2(0.25f, 0.25f));
    EXPECT_EQ(centre.corners[1].uv, Vector2(0.75f, 0.75f));
    float covered = 0.0f;
    for (const UiQuad& quad : quads) covered += Area(quad);
    EXPECT_FLOAT_EQ(covered, 100.0f * 50.0f);

    // Smaller than its borders: they shrink together and the middle row and column vanish.
    panel.Size(10, 10);
    quads = Draw(canvas);
    ASSERT_EQ(quads.size(), 4u);
    EXPECT_EQ(Vector2(quads[0].corners[2].position), Vector2(15, 25));
}

TEST_F(UiTest, FilledImagesShowTheirShare) {
    struct Case {
        Image::FillMethod method;
        Image::FillOrigin origin;
        float amount;
        size_t quads;
        float area;  // Share of the rectangle covered.
    };
    const Case cases[] = {
        {Image::FillMethod::Horizontal, Image::FillOrigin::Left, 0.3f, 1, 0.3f},
        {Image::FillMethod::Horizontal, Image::FillOrigin::Right, 0.3f, 1, 0.3f},
        {Image::FillMethod::Vertical, Image::FillOrigin::Top, 0.75f, 1, 0.75f},
        {Image::FillMethod::Radial, Image::FillOrigin::Top, 0.125f, 1, 0.125f},
        {Image::FillMethod::Radial, Image::FillOrigin::Bottom, 0.25f, 1, 0.25f},
        {Image::FillMethod::Radial, Image::FillOrigin::Left, 0.625f, 3, 0.625f},
        {Image::FillMethod::Radial, Image::FillOrigin::Right, 1.0f, 4, 1.0f},
        {Image::FillMethod::Horizontal, Image::FillOrigin::Left, 0.0f, 0, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.method) << "/" << static_cast<int>(c.origin) << " "
                                        << c.amount);
        World::Clear();
        Ui::Node canvas = Ui::Canvas("Canvas", {.scaling = Canvas::Scaling::ConstantPoints});
        Ui::Node bar =
            Ui::Box().Anchor(Align::BottomLeft, {0, 0}).Size(200, 100).Background(Color(1.0f), Picture(8, 8));
        bar.Get<Image>().SetFill(c.method, c.origin);
        bar.Get<Image>().SetFillAmount(c.amount);
        canvas.Add(bar);
        const std::vector<UiQuad> quads = Draw(canvas);
        ASSERT_EQ(quads.size(), c.quads);
        float covered = 0.0f;
        for (const UiQuad& quad : quads) covered += Area(quad);
        EXPECT_NEAR(covered, c.area * 200.0f * 100.0f, 1e-2f);
        // The texture is cut with the shape, not squeezed into it.
        for (const UiQuad& quad : quads) {
            for (const auto& corner : quad.corners) EXPECT_NEAR(corner.uv.x, corner.position.x / 200.0f, 1e-5f);
        }
    }
    // Clockwise from the top: the first eighth lies right of the centre line.
    Ui::Node canvas = Ui::Canvas("Canvas", {.scaling = Canvas::Scaling::ConstantPoints});
    Ui::Node dial = Ui::Box().Anchor(Align::BottomLeft).Size(100, 100).Background(Color(1.0f));
    dial.Get<Image>().SetFill(Image::FillMethod::Radial, Image::FillOrigin::Top, true);
    dial.Get<Image>().SetFillAmount(0.1f);
    canvas.Add(dial);
    const std::vector<UiQuad> sweep = Draw(canvas);
    ASSERT_EQ(sweep.size(), 1u);
    for (const auto& corner : sweep[0].corners) EXPECT_GE(corner.position.x, 50.0f - 1e-4f);
}

TEST_F(UiTest, QuadsBatchByTextureWithoutChangingWhatShowsOnTop) {
    Ui::Node canvas = Ui::Canvas("Canvas", {.scaling = Canvas::Scaling::ConstantPoints});
    auto a = Picture(4, 4), b = Picture(4, 4);
    // a, b, a side by side: the second a may join the first. Then a b lying over the first a must stay above it.
    canvas.Add(Ui::Image(a).Anchor(Align::BottomLeft, {0, 0}).Size(10, 10));
    canvas.Add(Ui::Image(b).Anchor(Align::BottomLeft, {20, 0}).Size(10, 10));
    canvas.Add(Ui::Image(a).Anchor(Align::BottomLeft, {40, 0}).Size(10, 10));
    Draw(canvas);
    EXPECT_EQ(canvas.Get<Canvas>().BatchCount(), 2);

    canvas.Add(Ui::Image(b).Anchor(Align::BottomLeft, {5, 5}).Size(10, 10));
    canvas.Add(Ui::Image(a).Anchor(Align::BottomLeft, {8, 8}).Size(10, 10));
    const std::vector<UiQuad> quads = Draw(canvas);
    EXPECT_EQ(canvas.Get<Canvas>().BatchCount(), 3);  // The b over the first a may join the other b.
    const auto drawnAt = [&](Vector2 origin) {
        for (size_t i = 0; i < quads.size(); ++i) {
            if (Vector2(quads[i].corners[0].position) == origin) return i;
        }
        return quads.size();
    };
    EXPECT_LT(drawnAt({0, 0}), drawnAt({5, 5}));
    EXPECT_LT(drawnAt({5, 5}), drawnAt({8, 8}));
}

class TextTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        if (!Font::Default()) GTEST_SKIP() << "no Roboto Condensed in the assets or the system";
        canvas = std::make_unique<Ui::Node>(Ui::Canvas("Canvas", {.scaling = Canvas::Scaling::ConstantPoints}));
    }
    std::unique_ptr<Ui::Node> canvas;

    Text& Lay(Ui::Node& node) {
        Draw(*canvas);
        return node.Get<Text>();
    }
};

TEST_F(TextTest, Utf8DecodesAndBrokenBytesBecomeReplacements) {
    std::vector<char32_t> out;
    Text::Decode("Müller", out);
    EXPECT_EQ(out, (std::vector<char32_t>{U'M', U'ü', U'l', U'l', U'e', U'r'}));
    Text::Decode("a\xC3", out);  // Cut short.
    EXPECT_EQ(out, (std::vector<char32_t>{U'a', 0xFFFD}));
    Text::Decode("\xE2\x82\xAC\xF0\x9F\x8F\x86\x80", out);  // Euro sign, trophy, a stray continuation byte.
    EXPECT_EQ(out, (std::vector<char32_t>{0x20AC, 0x1F3C6, 0xFFFD}));
}

TEST_F(TextTest, GlyphsAreSharpAtTheirPixelSizeAndAligned) {
    Screen::Set(2532, 1170, 3.0f);
    Ui::Node label = Ui::Text("Müller", 16).Anchor(Align::BottomLeft, {10.3f, 20}).Size(200, 30);
    canvas->Add(label);
    const Text& text = Lay(label);
    EXPECT_EQ(text.PixelSize(), 48);
    ASSERT_EQ(text.Glyphs().size(), 6u);
    EXPECT_EQ(text.Glyphs()[1].codepoint, U'ü');
    float previous = 0.0f;
    for (const auto& glyph : text.Glyphs()) {
        // Whole pixels: no glyph is smeared across two.
        for (float edge : {glyph.rect.min.x, glyph.rect.min.y, glyph.rect.max.x, glyph.rect.max.y})
            EXPECT_NEAR(edge * 3.0f, std::round(edge * 3.0f), 1e-3f);
        EXPECT_GT(glyph.rect.min.x, previous - 1.0f);
        previous = glyph.rect.min.x;
    }
    // The umlaut reaches above the plain lower-case letters.
    EXPECT_GT(text.Glyphs()[1].rect.max.y, text.Glyphs()[4].rect.max.y);

    for (Align align : {Align::Left, Align::Center, Align::Right}) {
        label.Align(align);
        const Text& laid = Lay(label);
        const UiRect box = label.Rect().CanvasRect();
        const float left = laid.Glyphs().front().rect.min.x - box.min.x;
        const float right = box.max.x - laid.Glyphs().back().rect.max.x;
        if (align == Align::Left) EXPECT_LT(left, 2.0f);
        if (align == Align::Right) EXPECT_LT(right, 2.0f);
        if (align == Align::Center) EXPECT_NEAR(left, right, 2.0f);
    }
}

TEST_F(TextTest, WrapsAtSpacesAndTruncatesOrShrinksToFit) {
    Ui::Node label = Ui::Text("Wembley Park stands tall", 20).Anchor(Align::BottomLeft, {0, 0}).Size(90, 200);
    label.Wrap();
    canvas->Add(label);
    const Text& text = Lay(label);
    ASSERT_GE(text.LineCount(), 3);
    int line = 0;
    for (const auto& glyph : text.Glyphs()) {
        EXPECT_LE(glyph.rect.max.x, 90.0f + 1.0f);
        EXPECT_GE(glyph.line, line);  // Lines go down in order.
        line = glyph.line;
    }
    // Words stay whole: the first glyph of each new line starts a word.
    const std::string words = "WPst";
    int seen = -1;
    size_t word = 0;
    for (const auto& glyph : text.Glyphs()) {
        if (glyph.line != seen) {
            seen = glyph.line;
            ASSERT_LT(word, words.size());
            EXPECT_EQ(glyph.codepoint, static_cast<char32_t>(words[word++]));
        }
    }
    // Lines below the box are dropped when truncating; shrinking makes the text fit.
    label.Size(90, 30);
    label.Overflow(Text::Overflow::Truncate);
    EXPECT_EQ(Lay(label).LineCount(), 1);
    label.Overflow(Text::Overflow::Shrink);
    const Text& shrunk = Lay(label);
    EXPECT_LT(shrunk.PixelSize(), 20);
    for (const auto& glyph : shrunk.Glyphs()) EXPECT_GE(glyph.rect.min.y, -1.0f);
    // A word longer than the line breaks inside itself rather than running off.
    label.Size(30, 200).Overflow(Text::Overflow::Visible).SetText("Goalkeeper");
    for (const auto& glyph : Lay(label).Glyphs()) EXPECT_LE(glyph.rect.max.x, 31.0f);
}

TEST_F(TextTest, OutlineDrawsUnderTheFill) {
    Ui::Node label = Ui::Text("GOAL", 24).Anchor(Align::BottomLeft, {0, 0}).Size(200, 40);
    label.Outline(Color(0, 0, 0, 1), 2);
    canvas->Add(label);
    const std::vector<UiQuad> quads = Draw(*canvas);
    ASSERT_EQ(quads.size(), 4u * 9u);
    for (size_t i = 0; i < 4 * 8; ++i) EXPECT_EQ(quads[i].corners[0].color, Color(0, 0, 0, 1));
    for (size_t i = 4 * 8; i < quads.size(); ++i) EXPECT_EQ(quads[i].corners[0].color, Color(1.0f));
    EXPECT_NE(quads[0].texture, nullptr);
}

// Name tags: a canvas in an object's plane, its units scaled to metres by the object.
TEST_F(UiTest, WorldCanvasLiesInItsObjectsPlane) {
    Ui::Node tag = Ui::WorldCanvas("Tag", {200, 40}, 0.01f);
    tag.Object().GetTransform().SetPosition({3, 2, 5});
    Ui::Node bar = Ui::Box().Stretch().Background(Color(1.0f));
    tag.Add(bar);
    const std::vector<UiQuad> quads = Draw(tag);
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(Vector2(quads[0].corners[0].position), Vector2(-100, -20));
    EXPECT_EQ(Vector2(quads[0].corners[2].position), Vector2(100, 20));
    const Matrix4& toWorld = tag.Object().GetTransform().LocalToWorld();
    const Vector3 corner = Vector3(toWorld * Vector4(quads[0].corners[2].position, 1.0f));
    EXPECT_NEAR(corner.x, 4.0f, 1e-5f);
    EXPECT_NEAR(corner.y, 2.2f, 1e-5f);
    // It takes no pointers: a screen point at its projection hits nothing.
    EXPECT_EQ(EventSystem::Raycast({640, 360}), nullptr);
}

// Interface animations scale objects through their transforms: drawing and hitting both follow, about the pivot.
TEST_F(UiTest, LocalScaleShrinksAnObjectAndItsChildrenAboutItsPivot) {
    Ui::Node canvas = Ui::Canvas("Canvas", {.scaling = Canvas::Scaling::ConstantPoints});
    Ui::Node card =
        Ui::Box().Anchor(Align::BottomLeft, {100, 100}).Pivot({0.5f, 0.5f}).Size(200, 100).Background(Color(1.0f));
    Ui::Node badge = Ui::Box().Anchor(Align::TopRight).Size(20, 20).Background(Color(1.0f));
    card.Add(badge);
    canvas.Add(card);
    card.Object().GetTransform().SetLocalScale({0.5f, 0.5f, 1.0f});
    const std::vector<UiQuad> quads = Draw(canvas);
    ASSERT_EQ(quads.size(), 2u);
    // The pivot, the card's centre, stays put.
    const UiRect shown = quads[0].Bounds();
    EXPECT_EQ(shown.Center(), card.Rect().CanvasRect().Center());
    EXPECT_EQ(shown.Size(), Vector2(100, 50));
    EXPECT_EQ(quads[1].Bounds().max, shown.max);  // The badge keeps to the shrunk card's corner.
    EXPECT_EQ(quads[1].Bounds().Size(), Vector2(10, 10));
    const UiRect full = card.Rect().CanvasRect();
    EXPECT_EQ(EventSystem::Raycast(full.min + Vector2(2, 2)), nullptr);
    EXPECT_EQ(EventSystem::Raycast(full.Center()), &card.Object());
}
