// Colour arithmetic of the faces: clamping, splitting and mixing, with system colours resolved.
#include "controls/glossbutton/painting/colour.h"
#include "controls/glossbutton/gloss_button.h"
#include "tests/support/recording_host.h"

#include <QApplication>
#include <QPalette>

#include <gtest/gtest.h>

namespace {

using controls::BlendColors;
using controls::Clamp;
using controls::GetRGB;
using platform::OleColor;

// One vector for BlendColors: the two colours, the percentage passed in, the value the mix must
// equal, and what the percentage must hold after the call, since the call clamps it in place.
struct BlendCase {
    OleColor color1;
    OleColor color2;
    std::int32_t percentage;
    std::int32_t expected;
    std::int32_t percentageAfter;
};

class BlendColorsVectors : public ::testing::TestWithParam<BlendCase> {};

TEST_P(BlendColorsVectors, MixesWithTruncationAndClampsThePercentageInPlace)
{
    const BlendCase& c = GetParam();
    // The percentage is copied into a local because BlendColors takes it by reference and writes
    // the clamped value back, which the next line checks.
    std::int32_t percentage = c.percentage;
    EXPECT_EQ(BlendColors(c.color1, c.color2, percentage), c.expected);
    EXPECT_EQ(percentage, c.percentageAfter);
}

// The weight moves from color1 at 0 to color2 at 100, and the step away from color1 is truncated.
// So white then black at 50 gives 0x80, and black then white gives 0x7F. At 30, red falls from
// 0xFF to 0xB3 and blue rises from 0 to 0x4C. The values 150 and -5 come back as 100 and 0 and
// give color2 and color1 exactly.
INSTANTIATE_TEST_SUITE_P(Colours, BlendColorsVectors,
                         ::testing::Values(BlendCase{0xFFFFFF, 0x000000, 50, 0x808080, 50},
                                           BlendCase{0x000000, 0xFFFFFF, 50, 0x7F7F7F, 50},
                                           BlendCase{0x0000FF, 0xFF0000, 30, 0x4C00B3, 30},
                                           BlendCase{0x123456, 0xABCDEF, 150, 0xABCDEF, 100},
                                           BlendCase{0x123456, 0xABCDEF, -5, 0x123456, 0},
                                           BlendCase{0x00E99950, 0x00FFFFFF, 0, 0x00E99950, 0},
                                           BlendCase{0x00E99950, 0x00FFFFFF, 100, 0x00FFFFFF, 100}));

TEST(BlendColors, MixingAColourWithItselfGivesThatColour)
{
    // With equal colours the step is zero, so every percentage, including those clamped from -20
    // or 120, must give the colour back unchanged.
    for (OleColor x : {0x000000u, 0xFFFFFFu, 0x010203u, 0x00E99950u, 0x00FF00FFu, 0x7F807Fu}) {
        for (std::int32_t p = -20; p <= 120; ++p) {
            std::int32_t percentage = p;
            // OleColor is unsigned while BlendColors returns a signed 32-bit value, hence the cast
            // before comparing.
            ASSERT_EQ(BlendColors(x, x, percentage), static_cast<std::int32_t>(x)) << std::hex << x << " " << p;
        }
    }
}

// The button's own BlendColors clamps the same way: 250 becomes 100, so white and black mix to
// black, the second colour.
TEST(BlendColors, PublicMethodWritesTheClampedPercentageBack)
{
    testing_support::RecordingHost host;
    controls::GlossButton button(host);
    OleColor white = 0xFFFFFF;
    OleColor black = 0x000000;
    std::int32_t percentage = 250;
    EXPECT_EQ(button.BlendColors(white, black, percentage), 0x000000);
    EXPECT_EQ(percentage, 100);
}

struct ClampCase {
    std::int32_t value, min, max, expected;
};

class ClampVectors : public ::testing::TestWithParam<ClampCase> {};

// In the case {0, 1, 0} the minimum is larger than the maximum, and the result 1 shows that the
// minimum test comes first and wins.
TEST_P(ClampVectors, TestsTheMinimumFirst)
{
    const ClampCase& c = GetParam();
    EXPECT_EQ(Clamp(c.value, c.min, c.max), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Colours, ClampVectors,
                         ::testing::Values(ClampCase{-150, -100, 100, -100}, ClampCase{101, -100, 100, 100},
                                           ClampCase{0, -100, 100, 0}, ClampCase{7, 1, 3, 3},
                                           ClampCase{0, 1, 0, 1}));

TEST(GetRGB, SplitsAnRgbValue)
{
    // Each channel starts at -1 so that a channel GetRGB fails to write shows up.
    std::int32_t r = -1, g = -1, b = -1;
    GetRGB(r, g, b, 0x00123456);
    // Red is the lowest byte and blue the third: 0x00123456 splits into 0x56, 0x34 and 0x12.
    EXPECT_EQ(r, 0x56);
    EXPECT_EQ(g, 0x34);
    EXPECT_EQ(b, 0x12);
}

TEST(GetRGB, OnlyAKnownSystemIndexWithTheSystemFlagFollowsThePalette)
{
    // The application palette is saved here and restored at the end, because setting it changes it
    // for every test that runs after this one.
    const QPalette saved = QApplication::palette();
    QPalette palette = saved;
    palette.setColor(QPalette::Button, QColor(10, 20, 30));
    QApplication::setPalette(palette);
    struct Case {
        OleColor colour;
        QColor expected;
    };
    // Only 0x80000000 with index 0x0F follows the palette's Button colour. An unknown index, or
    // any other bit set beside the top one, gives black.
    const Case cases[] = {
        {0x8000000F, QColor(10, 20, 30)}, // button face
        {0x800000FF, Qt::black},          // no such index
        {0xFF00000F, Qt::black},          // not the system flag alone
        {0x8100000F, Qt::black},
        {0x8001000F, Qt::black},
    };
    for (const Case& c : cases) {
        std::int32_t r = -1, g = -1, b = -1;
        GetRGB(r, g, b, c.colour);
        EXPECT_EQ(QColor(r, g, b).name(), c.expected.name()) << std::hex << c.colour;
    }

    // The palette as it is now, not as it was.
    palette.setColor(QPalette::Button, QColor(200, 100, 50));
    QApplication::setPalette(palette);
    std::int32_t r = -1, g = -1, b = -1;
    // The same colour is read again after the palette changes, so GetRGB must look the palette up
    // on each call rather than keep an earlier answer.
    GetRGB(r, g, b, 0x8000000F);
    EXPECT_EQ(QColor(r, g, b).name(), QColor(200, 100, 50).name());
    // This restore still runs if an expectation above fails, because EXPECT_EQ does not end the
    // test.
    QApplication::setPalette(saved);
}

} // namespace
