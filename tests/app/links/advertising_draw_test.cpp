/*
 * Checks the advertising draw: a number in [0, 1) becomes 1, 2 or 3, and each choice sets what the
 * banner and the pane show, with 3 leaving both unchanged. A clock-seeded generator is then
 * sampled to show it stays in range and reaches all three choices.
 */
#include "app/links/advertising_draw.h"

#include <gtest/gtest.h>

namespace app::links {
namespace {

TEST(AdvertisingDraw, RoundsTwiceRPlusOneHalvesToEven)
{
    const struct {
        double r;
        int n;
    } cases[] = {{0.0, 1}, {0.2499, 1}, {0.25, 2}, {0.5, 2}, {0.75, 2}, {0.7501, 3}, {0.9999, 3}};
    for (const auto& c : cases)
        EXPECT_EQ(advertisingDraw(c.r), c.n) << "r = " << c.r;
}

TEST(AdvertisingDraw, OneHidesTheBannerTwoHidesThePaneThreeTouchesNeither)
{
    const auto one = visibilityForDraw(1);
    EXPECT_EQ(one.banner, false);
    EXPECT_EQ(one.pane, true);
    const auto two = visibilityForDraw(2);
    EXPECT_EQ(two.banner, true);
    EXPECT_EQ(two.pane, false);
    const auto three = visibilityForDraw(3);
    EXPECT_FALSE(three.banner.has_value());
    EXPECT_FALSE(three.pane.has_value());
}

TEST(AdvertisingDraw, RandomNumbersStayBelowOneAndReachEveryChoice)
{
    AdvertisingRandom random;
    random.reseedFromClock();
    // Sized four so the draw itself, 1 to 3, can index it.
    bool seen[4] = {};
    for (int i = 0; i < 2000; ++i) {
        const double r = random.next();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
        seen[advertisingDraw(r)] = true;
    }
    EXPECT_TRUE(seen[1] && seen[2] && seen[3]);
}

} // namespace
} // namespace app::links
