// The window shapes: clipped pixels per row, radii per style, the inner region, and the widget's mask.
#include "controls/glossbutton/shape/shape_geometry.h"
#include "tests/controls/glossbutton/painting/button_fixture.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

namespace {

using controls::BuildShapeRegion;
using controls::GlossButtonSnapshot;
using testing_support::PaintedButton;

struct Clipped {
    int left;  // pixels outside the shape at the left end of the row (the whole row when it is all outside)
    int right; // at the right end
    friend bool operator==(const Clipped&, const Clipped&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Clipped& c)
    {
        return out << "{" << c.left << ", " << c.right << "}";
    }
};

std::vector<Clipped> clippedPerRow(const platform::Region& region, int width, int height)
{
    std::vector<Clipped> rows;
    for (int y = 0; y < height; ++y) {
        int left = 0;
        while (left < width && !region.contains(left, y))
            ++left;
        int right = 0;
        // The right scan runs only when the left scan found an inside pixel, so an empty row is
        // never counted twice.
        while (left < width && right < width && !region.contains(width - 1 - right, y))
            ++right;
        rows.push_back({left, left == width ? width : right});
    }
    return rows;
}

TEST(WindowShape, Rounded12At121x49)
{
    // Row 0 is wholly outside the shape, while row 48 keeps the same corner as row 1. Rows 8 to 41
    // are straight rows that lose column 0 only.
    std::vector<Clipped> expected{{121, 121}, {9, 8}, {7, 6}, {5, 4}, {4, 3}, {3, 2}, {2, 1}, {2, 1}};
    expected.resize(42, Clipped{1, 0});
    for (const Clipped& c : {Clipped{2, 1}, {2, 1}, {3, 2}, {4, 3}, {5, 4}, {7, 6}, {9, 8}})
        expected.push_back(c);
    EXPECT_EQ(clippedPerRow(BuildShapeRegion(0, 0, 121, 49, 12), 121, 49), expected);
}

TEST(WindowShape, CapsuleAt120x40)
{
    const auto rows = clippedPerRow(BuildShapeRegion(0, 0, 120, 40, 21), 120, 40);
    const std::vector<int> left{120, 17, 14, 12, 10, 9, 7, 6, 5, 5, 4, 3, 3, 2, 2, 2, 1};
    for (std::size_t y = 0; y < left.size(); ++y) {
        // An even width mirrors column k onto 120 - k, so the right end loses one pixel fewer.
        EXPECT_EQ(rows[y], (Clipped{left[y], y == 0 ? 120 : left[y] - 1})) << "row " << y;
    }
}

TEST(WindowShape, InnerRegionOfRounded12At121x49)
{
    PaintedButton b(121, 49, 3);
    b.paint(0);
    const platform::Region* inner = GlossButtonSnapshot::innerRegion(*b.button);
    ASSERT_NE(inner, nullptr);
    // Rows 0 and 1 have no inside pixel up to column 60, so the scan stops at 61. Straight rows
    // start at column 2, because the region is inset by one pixel and then shaped like the window.
    std::vector<int> expected{61, 61, 10, 8, 6, 5, 4, 3, 3, 2};
    expected.resize(25, 2);
    std::vector<int> excluded;
    for (int y = 0; y < 25; ++y) {
        int x = 0;
        while (x <= 60 && !inner->contains(x, y))
            ++x;
        excluded.push_back(x);
    }
    EXPECT_EQ(excluded, expected);
}

// For the window shape the row-by-row XOR construction gives exactly the pixel test on the left half,
// mirrored onto the right.
TEST(WindowShape, ConstructionMatchesThePixelTest)
{
    for (const auto& [w, h, r] : std::vector<std::tuple<int, int, int>>{
             {121, 49, 12}, {120, 40, 21}, {30, 60, 15}, {90, 30, 10}, {90, 30, 8}, {20, 20, 12}, {7, 5, 3}, {2, 9, 1}}) {
        const platform::Region region = BuildShapeRegion(0, 0, w, h, r);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                // For example, at w = 121 column 120 takes the answer for column 1, and column 60
                // is tested directly.
                const bool expected = x <= w / 2 ? controls::InsideRoundRect(x, y, 0, 0, w, h, r)
                                                 : controls::InsideRoundRect(w - x, y, 0, 0, w, h, r);
                ASSERT_EQ(region.contains(x, y), expected) << w << "x" << h << " r" << r << " at " << x << "," << y;
            }
        }
    }
}

// The corner test in integers answers as abs(b - r) < round(sqrt(r*r - a*a)) with halves to even.
TEST(PixelTest, CornerCircleWithoutSquareRootAgreesWithTheRoundedHalfChord)
{
    for (int r = 0; r <= 40; ++r) {
        for (int a = -45; a <= 45; ++a) {
            const long d = static_cast<long>(r) * r - static_cast<long>(a) * a;
            for (int b = -5; b <= 90; ++b) {
                const bool expected = d >= 0 && std::labs(b - r) < std::lround(std::nearbyint(std::sqrt(static_cast<double>(d))));
                // The loops are large, so ASSERT stops at the first disagreement instead of
                // reporting thousands.
                ASSERT_EQ(controls::InsideCornerCircle(a, b, r), expected) << a << "," << b << " r " << r;
            }
        }
    }
}

// The row form gives each row as a few runs; it must answer as the pixel test does everywhere.
TEST(PixelTest, RowRunsAgreeWithThePixelTest)
{
    for (int left : {0, 1, 4}) {
        for (int top : {0, 1, 2, -3}) {
            // Negative and zero widths and heights, negative tops, and x and y well outside the
            // rectangle are all checked against the pixel test.
            for (int width : {-2, 0, 1, 2, 5, 20, 61, 118}) {
                for (int height : {-1, 0, 1, 3, 8, 23, 47}) {
                    for (int r : {0, 1, 2, 3, 7, 12, 25, 60}) {
                        for (int y = top - 2; y <= top + height + 2; ++y) {
                            const controls::RoundRectRow runs = controls::InsideRoundRectRuns(y, left, top, width, height, r);
                            for (int i = 1; i < runs.count; ++i)
                                ASSERT_GT(runs.first[i], runs.last[i - 1]) << "runs in order and apart";
                            for (int x = -5; x <= left + width + 5; ++x) {
                                ASSERT_EQ(runs.contains(x), controls::InsideRoundRect(x, y, left, top, width, height, r))
                                    << x << "," << y << " in " << left << "," << top << " " << width << "x" << height << " r " << r;
                            }
                        }
                    }
                }
            }
        }
    }
}

TEST(WindowShape, CornerRadiusPerStyle)
{
    struct Case {
        std::int32_t style;
        int w, h;
        std::int32_t radius;
    };
    for (const Case& c : {Case{2, 120, 40, 21}, Case{4, 30, 60, 15}, Case{5, 121, 49, 25}, Case{3, 20, 20, 12},
                          Case{3, 233, 41, 12}, Case{6, 90, 30, 10}, Case{7, 90, 30, 8}, Case{2, 1, 1, 1}}) {
        PaintedButton b(c.w, c.h, c.style);
        EXPECT_EQ(GlossButtonSnapshot::cornerRadius(*b.button), c.radius) << "style " << c.style << " " << c.w << "x" << c.h;
    }
}

TEST(WindowShape, CornerCircleRounding)
{
    for (int b = -2; b <= 26; ++b) {
        // With a = -r, d is 0 and rounds to 0, so no b passes the strict test.
        EXPECT_FALSE(controls::InsideCornerCircle(-12, b, 12)) << b;
        EXPECT_EQ(controls::InsideCornerCircle(-11, b, 12), b >= 8 && b <= 16) << b;
    }
}

TEST(WindowShape, BecomesTheMaskAndRectangularStylesRemoveIt)
{
    PaintedButton b(121, 49, 3);
    EXPECT_EQ(b.button->mask(), BuildShapeRegion(0, 0, 121, 49, 12).toQRegion());
    b.button->setStyle(0);
    EXPECT_TRUE(b.button->mask().isEmpty());
    // A rectangular style drops the mask and the inner region but keeps the radius from the last
    // rounded layout.
    EXPECT_EQ(GlossButtonSnapshot::cornerRadius(*b.button), 12) << "the radius outlives the rounded style";
    EXPECT_EQ(GlossButtonSnapshot::innerRegion(*b.button), nullptr);
}

TEST(WindowShape, ClipsMouseInputToTheShape)
{
    QWidget form;
    form.resize(200, 100);
    testing_support::RecordingHost host;
    host.userMode = false;
    auto* button = new controls::GlossButton(host, &form);
    button->setGeometry(10, 10, 121, 49);
    // Properties are initialised before the style is set, so the shape is applied to a loaded
    // button.
    controls::UserControl_InitProperties(*button);
    button->setStyle(3);
    EXPECT_EQ(form.childAt(10, 10), nullptr);      // the cut top-left corner
    // Row 24 is a straight row whose column 0 lies outside the shape (Clipped{1, 0}), so the form
    // sees no child there. Column 120 is inside.
    EXPECT_EQ(form.childAt(10, 10 + 24), nullptr); // column 0 of a straight row
    EXPECT_EQ(form.childAt(10 + 120, 10 + 24), button);
    EXPECT_EQ(form.childAt(10 + 60, 10 + 24), button);
    button->setStyle(0);
    EXPECT_EQ(form.childAt(10, 10), button);
}

class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            ++paints;
        // Returning false lets the paint event reach the button, so counting does not change what
        // is drawn.
        return false;
    }
};

TEST(WindowShape, ApplyingAnUnchangedShapeCausesNoRepaint)
{
    PaintedButton b(121, 49, 3);
    b.button->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(b.button.get()));
    // Paints still pending from showing the button are handled before the filter is installed, so
    // only paints caused by applyShape are counted.
    QApplication::processEvents();
    PaintCounter counter;
    b.button->installEventFilter(&counter);
    for (int i = 0; i < 3; ++i) {
        GlossButtonSnapshot::applyShape(*b.button);
        QApplication::processEvents();
    }
    EXPECT_EQ(counter.paints, 0);
    // A change of style changes the mask. This shows the counter does see the repaints it should.
    b.button->setStyle(0);
    QApplication::processEvents();
    EXPECT_GT(counter.paints, 0);
    b.button->removeEventFilter(&counter);
}

// What the window shows, as the gallery tool writes it: the image inside the shape, the container outside.
TEST(WindowShape, WindowImageShowsTheContainerOutsideTheShape)
{
    constexpr QRgb kOutside = qRgb(1, 2, 3);
    // The 1 x 20 Style 3 mask is a single pixel at (-1, -1). That mask is not empty yet covers no
    // image pixel, so the whole image shows the container. The Style 0 case has an empty mask,
    // which counts as showing the whole image.
    for (const auto& [w, h, style] : std::vector<std::tuple<int, int, std::int32_t>>{{121, 49, 5}, {40, 31, 6}, {1, 20, 3}, {50, 20, 0}}) {
        PaintedButton b(w, h, style);
        // The copy gives the comparison a frame of its own, not a reference into the button.
        const QImage painted = b.paint(0).copy();
        const QImage shown = GlossButtonSnapshot::windowImage(*b.button, kOutside);
        const QRegion mask = b.button->mask();
        ASSERT_EQ(shown.size(), painted.size());
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const bool inside = mask.isEmpty() || mask.contains(QPoint(x, y));
                ASSERT_EQ(shown.pixel(x, y), inside ? painted.pixel(x, y) : kOutside) << w << "x" << h << " at " << x << "," << y;
            }
        }
    }
}

} // namespace
