// The pixel rules of the drawing primitives, checked as whole small pictures.
#include "platform/pixels/colour.h"
#include "platform/pixels/ellipse_rows.h"
#include "platform/pixels/pixel_bounds.h"
#include "platform/pixels/surface.h"
#include "tests/support/pixels.h"

#include <QFont>

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <tuple>

namespace {

using platform::Rect;
using platform::Surface;
using testing_support::art;

// White is the same value whether read as BGR or RGB, so the expected pictures do not depend on
// channel order; every surface starts black.
constexpr platform::OleColor kInk = 0xFFFFFF;
// The 32-bit extremes check that clipping happens before any arithmetic that could overflow on
// coordinates this far apart.
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// One drawing on a fresh 8×6 black surface, with the expected picture as six strings of eight
// characters, top row first; the name becomes the test name through the lambda at the end of the
// instantiation.
struct PrimitiveCase {
    const char* name;
    std::function<void(Surface&)> draw;
    std::vector<std::string> expected;
};

class Primitives : public ::testing::TestWithParam<PrimitiveCase> {};

// Each case gets its own surface, so no case sees pixels left by another.
TEST_P(Primitives, PaintExactlyTheirPixels)
{
    Surface surface;
    surface.reset(8, 6, 0x000000);
    GetParam().draw(surface);
    EXPECT_EQ(art(surface.image(), Surface::pixel(kInk)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Surface, Primitives,
    ::testing::Values(
        PrimitiveCase{"LineLeavesOutItsEndPoint", [](Surface& s) { s.line(1, 1, 5, 1, kInk); },
                      {"........", ".####...", "........", "........", "........", "........"}},
        PrimitiveCase{"LineLeftward", [](Surface& s) { s.line(5, 2, 1, 2, kInk); },
                      {"........", "........", "..####..", "........", "........", "........"}},
        PrimitiveCase{"LineDownAndUp", [](Surface& s) { s.line(2, 0, 2, 4, kInk); s.line(6, 5, 6, 2, kInk); },
                      {"..#.....", "..#.....", "..#.....", "..#...#.", "......#.", "......#."}},
        PrimitiveCase{"CornerDiagonals", [](Surface& s) { s.line(0, 2, 2, 0, kInk); s.line(5, 3, 7, 5, kInk); },
                      {"........", ".#......", "#.......", ".....#..", "......#.", "........"}},
        PrimitiveCase{"SlantedLineTiesGoTowardTheStart", [](Surface& s) { s.line(0, 0, 6, 3, kInk); },
                      {"##......", "..##....", "....##..", "........", "........", "........"}},
        PrimitiveCase{"SteepLine", [](Surface& s) { s.line(1, 0, 3, 5, kInk); },
                      {".#......", ".#......", "..#.....", "..#.....", "...#....", "........"}},
        PrimitiveCase{"ZeroLengthLinePaintsNothing", [](Surface& s) { s.line(3, 3, 3, 3, kInk); },
                      {"........", "........", "........", "........", "........", "........"}},
        PrimitiveCase{"BoxIncludesBothCornersInAnyOrder", [](Surface& s) { s.box(5, 4, 2, 1, kInk); },
                      {"........", "..####..", "..####..", "..####..", "..####..", "........"}},
        PrimitiveCase{"FillRectLeavesOutRightAndBottom", [](Surface& s) { s.fillRect({1, 1, 4, 3}, kInk); },
                      {"........", ".###....", ".###....", "........", "........", "........"}},
        PrimitiveCase{"EmptyFillRect", [](Surface& s) { s.fillRect({4, 1, 1, 3}, kInk); },
                      {"........", "........", "........", "........", "........", "........"}},
        PrimitiveCase{"PointAndClipping",
                      [](Surface& s) {
                          // Column 8 is one past the last column of an 8-wide image, so this point
                          // is dropped and only (7, 5) shows.
                          s.point(7, 5, kInk);
                          s.point(8, 5, kInk);
                          // The end point is left out, so columns -3 to 2 are drawn and clipping
                          // keeps columns 0 to 2 of row 0.
                          s.line(-3, 0, 3, 0, kInk);
                          // A box includes both corners, so it covers rows -2 to 1 and columns 6
                          // to 20; clipping leaves columns 6 and 7 of rows 0 and 1.
                          s.box(6, -2, 20, 1, kInk);
                      },
                      {"###...##", "......##", "........", "........", "........", ".......#"}},
        PrimitiveCase{"EllipseInscribedInTheRect", [](Surface& s) { s.ellipse({0, 0, 8, 6}, kInk); },
                      {"..####..", ".######.", "########", "########", ".######.", "..####.."}},
        PrimitiveCase{"EllipseOddSize", [](Surface& s) { s.ellipse({1, 0, 6, 5}, kInk); },
                      {"..###...", ".#####..", ".#####..", ".#####..", "..###...", "........"}},
        // Coordinates at the ends of the 32-bit range: clipped to the image before anything is walked.
        PrimitiveCase{"LinesAcrossTheWholeRange",
                      [](Surface& s) {
                          // The slope is exactly 1, so column x gets row x, giving (0, 0) to (5,
                          // 5) inside the image.
                          s.line(kMin, kMin, kMax, kMax, kInk);     // through (0, 0), one step per column
                          s.line(kMax, 1, kMin, 1, kInk);           // leftward along row 1
                          // The line moves one column over 2^32 rows, and its halfway point falls
                          // at row -0.5, so every row from 0 on lands on column 7.
                          s.line(6, kMin, 7, kMax, kInk);           // steep: column 7 from row 0 on
                          s.line(kMin, -10, kMax, -3, kInk);        // never enters the image
                      },
                      {"#......#", "########", "..#....#", "...#...#", "....#..#", ".....#.#"}},
        PrimitiveCase{"BoxesRunsAndPointsAtTheEnds",
                      [](Surface& s) {
                          // Both corners are included, so all of row 2 is painted once clipped.
                          s.box(kMin, 2, kMax, 2, kInk);
                          s.fillRect({kMin, 4, kMax, kMin}, kInk); // upside down: empty
                          s.fillRect({kMax, 0, kMin, 1}, kInk);    // right of left: empty
                          // Right and bottom are left out, so this paints columns 0 to 2 of row 0
                          // only.
                          s.fillRect({kMin, kMin, 3, 1}, kInk);
                          // The run's ends sit at the two extremes in reversed order, and the
                          // expected picture still has all of row 5 filled.
                          const platform::ColourRun runs[] = {{kMax, kMin, kInk}};
                          s.rowRuns(5, runs);
                          s.point(kMax, kMax, kInk);
                          // This point and the one above lie outside the image, so row 3 stays
                          // empty.
                          s.point(kMin, 3, kInk);
                      },
                      {"###.....", "........", "########", "........", "........", "########"}},
        PrimitiveCase{"EllipsesAroundTheWholeRange",
                      [](Surface& s) {
                          s.ellipse({kMin, 0, kMax, 2}, kInk);    // centre row 0.5: rows 0 and 1 all across
                          s.ellipse({kMin, kMin, kMax, kMax}, kInk); // its outline is far outside: all of it
                      },
                      {"########", "########", "########", "########", "########", "########"}},
        PrimitiveCase{"EllipseWhoseEdgeCrossesTheImage",
                      [](Surface& s) { s.ellipse({kMin, kMin, 4, kMax}, kInk); }, // its right end is column 3
                      {"####....", "####....", "####....", "####....", "####....", "####...."}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SurfaceEllipse, IsSymmetricAndNestedForSharedCentres)
{
    for (int w = 1; w <= 40; w += 3) {
        for (int h = 1; h <= 30; h += 4) {
            // The two rects share the centre (0.5, 0): the outer is 2w+1 wide and 2h high, and the
            // inner is two columns narrower and four rows shorter. For h = 1 the inner is empty,
            // so ellipseRow gives no span for it.
            const Rect outer{-w, -h, w + 1, h};
            const Rect inner{-w + 1, -h + 2, w, h - 2};
            // Every row inside the outer rect must have a span; first and last are inclusive. For
            // w = 1, columns -1 to 1 give first + last = 0 = left + right - 1.
            for (int y = -h; y < h; ++y) {
                const auto a = platform::ellipseRow(outer, y);
                ASSERT_TRUE(a.has_value()) << w << "x" << h << " row " << y;
                EXPECT_EQ(a->first + a->last, outer.left + outer.right - 1) << "left/right symmetry";
                // Row y mirrors to top + bottom - 1 - y; for h = 1 that maps row -1 to row 0.
                const auto mirrored = platform::ellipseRow(outer, outer.top + outer.bottom - 1 - y);
                EXPECT_EQ(mirrored->first, a->first) << "top/bottom symmetry";
                // With a shared centre and a smaller size, the inner span must lie within the
                // outer one on every row where it exists.
                if (const auto b = platform::ellipseRow(inner, y)) {
                    EXPECT_GE(b->first, a->first);
                    EXPECT_LE(b->last, a->last);
                }
            }
        }
    }
}

// A stack of shrinking ellipses painted as nested runs gives the same pixels as painting each ellipse in turn.
TEST(SurfaceEllipse, NestedStackMatchesEllipsesPaintedInTurn)
{
    // The first stack has centre (60, 49), on the image's bottom edge, and shrinks by 6 columns
    // and 1 row per side. The second has centre (60.5, 24.5) with an odd width and height.
    const std::vector<std::vector<platform::FilledEllipse>> stacks = {
        {{{-182, 10, 302, 88}, 0x101010}, {{-176, 11, 296, 87}, 0x202020}, {{-170, 12, 290, 86}, 0x303030},
         {{-20, 40, 140, 58}, 0x404040}},
        {{{10, 5, 111, 44}, 0x111111}, {{15, 7, 106, 42}, 0x222222}, {{20, 9, 101, 40}, 0x333333},
         {{59, 23, 62, 26}, 0x444444}},
        // Not nested (another centre): painted one after the other.
        {{{0, 0, 60, 30}, 0x555555}, {{30, 10, 100, 45}, 0x666666}},
    };
    for (const auto& stack : stacks) {
        Surface nested;
        Surface inTurn;
        nested.reset(121, 49, 0x000000);
        inTurn.reset(121, 49, 0x000000);
        nested.nestedEllipses(stack);
        for (const auto& e : stack)
            inTurn.ellipse(e.box, e.colour);
        // Whole images are compared, so a single stray pixel from either path fails the case.
        EXPECT_EQ(nested.image(), inTurn.image());
    }
}

// Stacks of every kind of placement: centred, off-centre, partly or wholly outside the image, with odd and
// even widths and heights and different steps; each painted twice in other colours (the kept layout is
// used again) and followed by the next stack on the same surface (the layout is replaced).
TEST(SurfaceEllipse, NestedStacksAnywhereMatchEllipsesPaintedInTurn)
{
    // The tiny sizes make most stacks lie largely outside the image, and 1×3 leaves a single
    // column.
    for (const auto& [width, height] : std::vector<std::pair<int, int>>{{121, 49}, {40, 9}, {7, 7}, {1, 3}}) {
        Surface nested;
        Surface inTurn;
        nested.reset(width, height, 0x000000);
        inTurn.reset(width, height, 0x000000);
        for (int cx : {-30, -1, 0, 3, width / 2, width - 1, width + 20}) {
            for (int cy : {-5, 0, height / 2, height, height + 8}) {
                // Each tuple holds the radii, the shrink per side per layer and a 0 or 1 that
                // widens the right and bottom edges to give odd sizes. For {73, 29, 3, 1, 0}, the
                // 146×58 box loses 6 columns and 2 rows per layer; with dx of 0 only the height
                // shrinks.
                for (const auto& [rx, ry, dx, dy, odd] : std::vector<std::tuple<int, int, int, int, int>>{
                         {73, 29, 3, 1, 0}, {242, 39, 6, 1, 1}, {20, 30, 1, 2, 1}, {5, 5, 1, 1, 0}, {60, 12, 0, 1, 1}}) {
                    // The second base colour repaints the same layout over the first, so every
                    // pixel must change and nothing of the earlier pass may show through.
                    for (platform::OleColor base : {0x102030u, 0x405060u}) {
                        std::vector<platform::FilledEllipse> stack;
                        Rect box{cx - rx, cy - ry, cx + rx + odd, cy + ry + odd};
                        // Layers are added until the box is empty, each one 0x010101 brighter than
                        // the last, so neighbouring layers are always told apart.
                        for (platform::OleColor k = 0; !platform::IsRectEmpty(box); ++k) {
                            stack.push_back({box, base + 0x010101u * k});
                            // Negative amounts shrink the rect by dx on the left and right and by
                            // dy on the top and bottom.
                            platform::InflateRect(box, -dx, -dy);
                        }
                        nested.nestedEllipses(stack);
                        for (const auto& e : stack)
                            inTurn.ellipse(e.box, e.colour);
                        ASSERT_EQ(nested.image(), inTurn.image())
                            << width << "x" << height << " centre " << cx << "," << cy << " radii " << rx << "," << ry;
                    }
                }
            }
        }
    }
}

TEST(SurfaceColours, OleColoursAreBgrAndSystemColoursAreTranslated)
{
    // OLE colours hold blue in the high byte, so 0x123456 has red 0x56 and blue 0x12.
    EXPECT_EQ(Surface::pixel(0x00123456), qRgb(0x56, 0x34, 0x12));
    EXPECT_EQ(Surface::pixel(0x00FFFFFF), qRgb(255, 255, 255));
    // The high bit marks a system colour; only the RGB bits are compared, so alpha plays no part.
    EXPECT_EQ(Surface::pixel(0x8000000F) & 0xFFFFFFu, Surface::pixel(*platform::translateColour(0x8000000F)) & 0xFFFFFFu);
}

// A control far larger than any screen keeps an image no larger than the cap: what lies beyond is never shown.
TEST(SurfaceReset, SizesAreCappedAtTheLargestImage)
{
    Surface surface;
    // Both 30000 and 65535 come out at kMaxImageSide, a height of kMax is capped the same way, and
    // a side already at the cap is kept.
    for (const auto& [width, height, expected] : std::vector<std::tuple<int, int, QSize>>{
             {30000, 30000, {platform::kMaxImageSide, platform::kMaxImageSide}},
             {65535, 7, {platform::kMaxImageSide, 7}},
             {9, kMax, {9, platform::kMaxImageSide}},
             {platform::kMaxImageSide, 3, {platform::kMaxImageSide, 3}}}) {
        surface.reset(width, height, kInk);
        EXPECT_EQ(surface.image().size(), expected) << width << " x " << height;
    }
    // The image is white; the line runs in black from beyond the lower-right corner, and its
    // left-out end point lies far outside, so the diagonal crosses the whole capped image.
    surface.reset(30000, 10, kInk);
    surface.line(kMax, kMax, kMin, kMin, 0); // up and left along the diagonal, across the capped image
    // A pixel on the diagonal turns black while the one just below it stays white, so the line
    // stays exactly one pixel wide after clipping from the ends of the range.
    EXPECT_EQ(surface.image().pixel(2, 2), qRgb(0, 0, 0));
    EXPECT_EQ(surface.image().pixel(2, 3), qRgb(255, 255, 255));
}

TEST(SurfaceReset, ZeroSizeHasNoImageAndIgnoresDrawing)
{
    Surface surface;
    // A zero width leaves a null image, and each later call must return without painting or
    // creating an image.
    surface.reset(0, 5, 0xFFFFFF);
    EXPECT_TRUE(surface.image().isNull());
    surface.box(0, 0, 3, 3, 0);
    surface.ellipse({0, 0, 4, 4}, 0);
    surface.drawStateText(QStringLiteral("A"), 0, 0, QFont(), 0, platform::DST_PREFIXTEXT);
    EXPECT_TRUE(surface.image().isNull());
}

} // namespace
