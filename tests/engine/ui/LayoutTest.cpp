/*
 * Builds small widget trees on a canvas and checks the rectangles they resolve to, in canvas units
 * with y growing upwards. One test covers anchors and canvas scaling at several screen shapes, one
 * covers rectangles read again after a change, and one covers column, row and grid layouts. The
 * layout test calls Collect on the canvas before it reads any child that a layout places, while
 * the anchor tests read the rectangles straight away. The expected numbers are worked out by hand
 * from the screen size, the paddings and the gaps.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiFixture.hpp"
#include "engine/ui/Layout.hpp"

using namespace Engine;
using Engine::Testing::UiTest;

namespace {

// Compares each edge within a thousandth of a unit, since scaled sizes are rarely exact. All
// failures are reported from these same lines, so `what` is what tells one rectangle from another
// in the log.
void ExpectRect(const UiRect& rect, Vector2 min, Vector2 max, const char* what) {
    EXPECT_NEAR(rect.min.x, min.x, 1e-3f) << what;
    EXPECT_NEAR(rect.min.y, min.y, 1e-3f) << what;
    EXPECT_NEAR(rect.max.x, max.x, 1e-3f) << what;
    EXPECT_NEAR(rect.max.y, max.y, 1e-3f) << what;
}

}  // namespace

// A corner button, a stretched bottom bar and a centred panel, at the two extremes of screen shape. The
// reference layout must always fit, and anchored edges must follow the screen's edges.
TEST_F(UiTest, AnchoredRectsFollowTheScreenFromFourThreeToTwentyOneNine) {
    struct Case {
        int width, height;
        float ppp;
    };
    const Case cases[] = {{2048, 1536, 2.0f}, {2560, 1080, 3.0f}, {2532, 1170, 3.0f}};
    for (const Case& screen : cases) {
        SCOPED_TRACE(testing::Message() << screen.width << "x" << screen.height);
        // Each pass starts from an empty world, so only one canvas exists at a time, and the
        // screen is set before the tree is built.
        World::Clear();
        Screen::Set(screen.width, screen.height, screen.ppp);
        Ui::Node canvas = Ui::Canvas();
        Ui::Node corner = Ui::Box().Anchor(Align::TopRight, {-16, -16}).Size(120, 44);
        Ui::Node bar = Ui::Box().Anchor({0, 0}, {1, 0}).Pivot({0.5f, 0}).Size(0, 60);
        // Replaces the zero width given by Size. The anchors span the full width, so a delta of
        // -40 makes the bar 40 narrower than the canvas, and the centred pivot splits that into 20
        // at each side.
        bar.Rect().SetSizeDelta({-40, 60});
        Ui::Node panel = Ui::Box().Anchor(Align::Center).Size(400, 300);
        Ui::Node inner = Ui::Box().Anchor(Align::BottomLeft, {10, 10}).Size(50, 20);
        panel.Add(inner);
        canvas.Add(corner).Add(bar).Add(panel);

        const Canvas& c = canvas.Get<Canvas>();
        // The smaller ratio wins, so the 844 x 390 reference fits both ways and the other axis
        // gains room. 2560 x 1080 gives min(3.033, 2.769) = 2.769, hence a canvas about 924 wide
        // and 390 high.
        const float scale = std::min(screen.width / 844.0f, screen.height / 390.0f);
        EXPECT_NEAR(c.ScaleFactor(), scale, 1e-4f);
        const Vector2 size = c.Size();
        EXPECT_GE(size.x, 844.0f - 1e-3f);
        EXPECT_GE(size.y, 390.0f - 1e-3f);
        EXPECT_NEAR(size.x * scale, static_cast<float>(screen.width), 1e-2f);

        ExpectRect(corner.Rect().CanvasRect(), {size.x - 136, size.y - 60}, {size.x - 16, size.y - 16}, "corner");
        ExpectRect(bar.Rect().CanvasRect(), {20, 0}, {size.x - 20, 60}, "bar");
        const Vector2 middle = size * 0.5f;
        ExpectRect(panel.Rect().CanvasRect(), middle - Vector2(200, 150), middle + Vector2(200, 150), "panel");
        // The panel's lower left corner is at middle - (200, 150). The offset of 10 each way puts
        // the inner box at middle - (190, 140), and its 50 x 20 size ends it at middle - (140,
        // 120).
        ExpectRect(inner.Rect().CanvasRect(), middle - Vector2(190, 140), middle - Vector2(140, 120), "inner");
        // In pixels the corner keeps its distance to the screen's corner in points times the scale.
        EXPECT_NEAR(corner.Rect().ScreenRect().max.x, screen.width - 16 * scale, 1e-2f);
    }
}

// No frame runs and Collect is not called between a change and the next read, so reading the
// rectangle must itself notice a new screen size, a changed parent or a new parent.
TEST_F(UiTest, CachedRectsFollowScreenParentAndReparenting) {
    Ui::Node canvas = Ui::Canvas("Canvas", {.scaling = Canvas::Scaling::ConstantPoints});
    Ui::Node left = Ui::Box().Anchor({0, 0}, {0.5f, 1});
    Ui::Node right = Ui::Box().Anchor({0.5f, 0}, {1, 1});
    left.Rect().SetSizeDelta(Vector2(0));
    right.Rect().SetSizeDelta(Vector2(0));
    Ui::Node child = Ui::Box().Stretch({10, 10, 10, 10});
    canvas.Add(left).Add(right);
    left.Add(child);
    // The fixture's screen is 1280 wide at one pixel per point, so the left half ends at 640 and
    // the child's inset of 10 leaves 630. This first read also gives any cached value the chance
    // to go stale below.
    EXPECT_EQ(child.Rect().CanvasRect().max.x, 630.0f);

    Screen::Set(1000, 500, 1.0f);
    EXPECT_EQ(child.Rect().CanvasRect().max.x, 490.0f);
    left.Rect().SetAnchorMax({0.2f, 1});
    EXPECT_EQ(child.Rect().CanvasRect().max.x, 190.0f);
    // The child moves from the left box to the right one, which spans 500 to 1000 on the new
    // screen. With the same insets it now runs from 510 to 990.
    right.Add(child);
    EXPECT_EQ(child.Rect().CanvasRect().min.x, 510.0f);
    EXPECT_EQ(child.Rect().CanvasRect().max.x, 990.0f);
}

TEST_F(UiTest, ColumnsRowsAndGridsPlaceChildren) {
    Ui::Node canvas = Ui::Canvas("Canvas", {.scaling = Canvas::Scaling::ConstantPoints});
    Ui::Node column = Ui::Box().Anchor(Align::TopLeft).Size(200, 400).Column(8, {10, 10, 10, 10});
    std::vector<Ui::Node> rows;
    for (float height : {44.0f, 20.0f, 60.0f}) {
        rows.push_back(Ui::Box().Prefer(-1, height));
        column.Add(rows.back());
    }
    Ui::Node skipped = Ui::Box().IgnoreLayout().Size(5, 5);
    column.Add(skipped);
    canvas.Add(column);
    canvas.Get<Canvas>().Collect();

    // Rows are placed downwards from the canvas top at 720. After the padding of 10 the first
    // takes 44, then a gap of 8 puts the second at 62 below the top and the third at 90. Their
    // width is the column's 200 less 10 at each side.
    const float top = 720.0f;
    ExpectRect(rows[0].Rect().CanvasRect(), {10, top - 54}, {190, top - 10}, "row 0");
    ExpectRect(rows[1].Rect().CanvasRect(), {10, top - 82}, {190, top - 62}, "row 1");
    ExpectRect(rows[2].Rect().CanvasRect(), {10, top - 150}, {190, top - 90}, "row 2");
    EXPECT_EQ(skipped.Rect().CanvasRect().Size(), Vector2(5, 5));

    // A fitted column takes its children's height; a row expanding its children shares out the spare width.
    column.Fit(false, true);
    Ui::Node row = Ui::Box().Anchor(Align::BottomLeft).Size(300, 50).Row(10);
    row.Get<RowLayout>().expandWidth = true;
    Ui::Node a = Ui::Box().Prefer(40, 50), b = Ui::Box().Prefer(60, 50).Flexible(3, -1);
    row.Add(a).Add(b);
    canvas.Add(row);
    canvas.Get<Canvas>().Collect();
    // The sum is 160. The skipped box adds neither its height nor a gap.
    EXPECT_NEAR(column.Rect().CanvasRect().Height(), 10 + 44 + 8 + 20 + 8 + 60 + 10, 1e-3f);
    // 190 spare split 1:3.
    EXPECT_NEAR(a.Rect().CanvasRect().Width(), 40 + 190 * 0.25f, 1e-3f);
    EXPECT_NEAR(b.Rect().CanvasRect().min.x, 40 + 190 * 0.25f + 10, 1e-3f);

    // Three cells of 70 and two gaps of 10 fill the width of 230 exactly, so the fourth cell wraps
    // to a second row, which starts 40 + 10 below the top.
    Ui::Node grid = Ui::Box().Anchor(Align::TopRight).Size(230, 200).Grid({70, 40}, {10, 10});
    std::vector<Ui::Node> cells;
    for (int i = 0; i < 4; ++i) {
        cells.push_back(Ui::Box());
        grid.Add(cells.back());
    }
    canvas.Add(grid);
    canvas.Get<Canvas>().Collect();
    const UiRect g = grid.Rect().CanvasRect();
    ExpectRect(cells[2].Rect().CanvasRect(), {g.min.x + 160, g.max.y - 40}, {g.min.x + 230, g.max.y}, "third cell");
    ExpectRect(cells[3].Rect().CanvasRect(), {g.min.x, g.max.y - 90}, {g.min.x + 70, g.max.y - 50}, "second row");
}
