// Regions as pixel sets: XOR of rectangles, rounded rectangles, the point test and the QRegion they become.
#include "platform/pixels/pixel_bounds.h"
#include "platform/pixels/region.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace {

using platform::Region;

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kBound = platform::kMaxImageSide;

std::vector<std::string> art(const Region& region, int width, int height)
{
    std::vector<std::string> lines;
    for (int y = 0; y < height; ++y) {
        std::string line;
        for (int x = 0; x < width; ++x)
            line += region.contains(x, y) ? '#' : '.';
        lines.push_back(line);
    }
    return lines;
}

TEST(Region, XorTogglesPixelsAndNormalisesCorners)
{
    Region region = Region::rect(0, 0, 6, 4);
    region.xorRect(4, 3, 2, 1);  // reversed corners: the pixels (2..3, 1..2) go out
    region.xorRect(3, 2, 8, 3);  // overlaps: (3, 2) comes back in, (4..5, 2) go out, (6..7, 2) come in
    region.xorRect(1, 1, 1, 3);  // no width: nothing changes
    EXPECT_EQ(art(region, 8, 4), (std::vector<std::string>{"######..", "##..##..", "##.#..##", "######.."}));

    region.xorRect(3, 2, 8, 3);
    region.xorRect(2, 1, 4, 3);
    EXPECT_EQ(region, Region::rect(6, 4, 0, 0));
}

TEST(Region, EqualityComparesPixelsNotStorage)
{
    Region a = Region::rect(0, 0, 4, 4);
    a.xorRect(0, -5, 4, 0);
    a.xorRect(0, -5, 4, 0); // rows -5 to -1 are stored but empty again
    EXPECT_EQ(a, Region::rect(0, 0, 4, 4));
    EXPECT_FALSE(a == Region::rect(0, 0, 4, 5));
    EXPECT_TRUE(Region().isEmpty());
    EXPECT_TRUE(Region::rect(2, 2, 2, 9).isEmpty());
}

TEST(Region, RoundRectCutsItsCornersWithQuarterEllipses)
{
    EXPECT_EQ(art(Region::roundRect(0, 0, 10, 8, 6, 6), 10, 8),
              (std::vector<std::string>{".########.", "##########", "##########", "##########", "##########",
                                        "##########", "##########", ".########."}));
    // An ellipse larger than the rectangle is limited to its size; reversed corners are normalised.
    EXPECT_EQ(art(Region::roundRect(8, 5, 0, 0, 40, 40), 8, 5),
              (std::vector<std::string>{"..####..", "########", "########", "########", "..####.."}));
    // No ellipse: the plain rectangle, right and bottom excluded.
    EXPECT_EQ(Region::roundRect(1, 1, 4, 3, 0, 6), Region::rect(1, 1, 4, 3));
    EXPECT_TRUE(Region::roundRect(3, 1, 3, 9, 4, 4).isEmpty());
}

TEST(Region, RoundRectRowsAreSymmetric)
{
    for (int ew = 1; ew <= 24; ew += 5) {
        const Region region = Region::roundRect(-3, 0, 40, 13, ew, ew);
        for (int y = 0; y < 13; ++y) {
            const auto edges = region.rowEdges(y);
            ASSERT_EQ(edges.size(), 2u) << "ellipse " << ew << " row " << y;
            EXPECT_EQ(edges[0] - (-3), 40 - edges[1]);
            const auto mirrored = region.rowEdges(12 - y);
            EXPECT_EQ(edges[0], mirrored[0]);
        }
    }
}

TEST(Region, QRegionHoldsTheSamePixels)
{
    Region region = Region::roundRect(0, 0, 31, 17, 14, 10);
    region.xorRect(5, 4, 9, 12);
    region.xorRect(20, -2, 22, 3);
    const QRegion converted = region.toQRegion();
    for (int y = -3; y < 20; ++y) {
        for (int x = -1; x < 33; ++x)
            ASSERT_EQ(converted.contains(QPoint(x, y)), region.contains(x, y)) << x << "," << y;
    }
    EXPECT_TRUE(Region().toQRegion().isEmpty());
}

// Shapes reaching the ends of the 32-bit range keep the pixels that an image can hold, from -kMaxImageSide up
// to kMaxImageSide on both axes; nothing overflows and nothing beyond is stored.
TEST(Region, ExtremeShapesKeepThePixelsWithinTheBound)
{
    const Region bounds = Region::rect(-kBound, -kBound, kBound, kBound);
    Region all = Region::rect(kMin, kMin, kMax, kMax);
    EXPECT_EQ(all, bounds);
    EXPECT_TRUE(all.contains(-kBound, kBound - 1));
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{kBound, 0}, {0, -kBound - 1}, {kMin, kMin}, {kMax, kMax}, {kMax, 0}})
        EXPECT_FALSE(all.contains(x, y)) << x << "," << y;
    all.xorRect(kMin, kMin, 0, kMax);
    EXPECT_EQ(all, Region::rect(0, -kBound, kBound, kBound));

    EXPECT_EQ(Region::roundRect(kMin, kMin, kMax, kMax, kMax, kMin), bounds);
    EXPECT_EQ(Region::roundRect(kMin, 0, kMax, 4, 6, 6), Region::rect(-kBound, 0, kBound, 4)); // corners far away
    EXPECT_EQ(Region::roundRect(kMin, kMin, kMin + 6, kMin + 4, 6, 6), Region());
    EXPECT_EQ(Region::roundRect(kMax, kMax, kMax - 6, kMax - 4, 6, 6), Region());

    const Region small = Region::rect(0, 0, 4, 4);
    EXPECT_FALSE(small.contains(kMin, kMin));
    EXPECT_FALSE(small.contains(kMax, kMax));
    EXPECT_TRUE(small.rowEdges(kMin).empty());
}

} // namespace
