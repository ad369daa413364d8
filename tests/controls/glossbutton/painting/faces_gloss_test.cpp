// The gloss face (Styles 2, 3, 4, 5, 7) and the Style 6 face.
#include "controls/glossbutton/painting/colour.h"
#include "controls/glossbutton/faces/gloss_parameters.h"
#include "controls/glossbutton/faces/gloss_rows.h"
#include "controls/glossbutton/faces/glow.h"
#include "controls/glossbutton/shape/shape_geometry.h"
#include "platform/hosting/property_bag.h"
#include "tests/controls/glossbutton/painting/button_fixture.h"
#include "tests/support/pixels.h"

#include <gtest/gtest.h>

namespace {

using controls::GlossParameters;
using testing_support::PaintedButton;
using testing_support::Rgb;

// Unpacks an OleColor whose low byte is red, then green, then blue, so 0x8C5C30 becomes {48, 92,
// 140}.
Rgb rgbOf(platform::OleColor c)
{
    return {static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF)};
}

// One row of the parameter table: the inputs to glossParameters and the whole struct it must
// return. An empty expectation {} is compared against a value-initialised GlossParameters, which
// is what Styles 6 and 0 give.
struct ParameterCase {
    std::int32_t style;
    double SW, SH;
    std::int32_t r;
    GlossParameters expected;
};

// The rows pin how fields follow the size. BandRight is SW + 2r for Styles 2 to 5 (121 + 24 =
// 145), and SW - r for Style 7 (90 - 8 = 82). GlowX halves SW with halves rounded to even: 121
// gives 60 and 123 gives 62. Style 7's GlowY halves SH the same way: 30 gives 15 and 31 gives 16.
TEST(GlossParameters, PerStyle)
{
    // BandStart, BandSlope, BandLeft, BandTop, BandCorner, BandBottom, BandRight,
    // GlowWidthPct, GlowHeightPct, GlowX, GlowY, GlowStep
    const std::vector<ParameterCase> cases{
        {3, 121, 49, 12, {0, 70, 4, 0, 10, 12, 145, 200, 80, 60, 49, 130}},
        {3, 123, 7, 12, {0, 70, 4, 0, 10, 12, 147, 200, 0, 62, 7, 130}},
        {3, 50, 0, 12, {0, 70, 4, 0, 10, 12, 74, 200, 0, 25, 0, 130}},
        {2, 120, 40, 21, {0, 50, 10, 1, 10, 23, 162, 300, 60, 60, 40, 120}},
        {2, 90, 30, 15, {0, 50, 7, 1, 7, 17, 120, 300, 60, 45, 30, 120}},
        {2, 90, 50, 25, {0, 50, 12, 1, 12, 28, 140, 300, 60, 45, 50, 120}},
        {4, 121, 49, 25, {0, 70, 7, 0, 12, 25, 171, 200, 70, 60, 49, 130}},
        {5, 121, 49, 25, {0, 40, -13, -25, 25, 26, 171, 60, 60, 60, 49, 130}},
        {7, 90, 30, 8, {0, 50, 4, 2, 4, 9, 82, 60, 60, 45, 15, 100}},
        {7, 90, 30, 5, {0, 50, 2, 2, 2, 6, 85, 60, 60, 45, 15, 100}},
        {7, 90, 31, 7, {0, 50, 4, 2, 4, 8, 83, 60, 60, 45, 16, 100}},
        {6, 90, 30, 10, {}},
        {0, 90, 30, 10, {}},
    };
    for (const auto& c : cases) {
        const GlossParameters p = controls::glossParameters(c.style, c.SW, c.SH, c.r);
        // The whole struct is compared with ==. The message prints the fields whose formulas
        // depend on r and the size.
        EXPECT_TRUE(p == c.expected) << "style " << c.style << " " << c.SW << "x" << c.SH << " r " << c.r
                                     << ": left " << p.BandLeft << " corner " << p.BandCorner << " bottom " << p.BandBottom
                                     << " right " << p.BandRight << " glow " << p.GlowHeightPct << " x " << p.GlowX;
    }
}

TEST(GlossGlow, Rounded12At121x49StacksThirtyNineEllipses)
{
    // For this button the table gives GlowX 60, GlowY 49, GlowWidthPct 200, GlowHeightPct 80 and
    // GlowStep 130.
    const auto P = controls::glossParameters(3, 121, 49, 12);
    const platform::OleColor colour = 0xE99950;
    const platform::OleColor bright = 0xFFEDB0;
    // The radii are 121 * 200 / 100 = 242 across and 49 * 80 / 100 = 39 down, centred on (60, 49).
    // There is one ellipse per pixel of the vertical radius, hence 39.
    const auto ellipses = controls::glowEllipses(P, 121, 49, colour, bright, 121, 49);
    ASSERT_EQ(ellipses.size(), 39u);
    std::vector<int> percentages;
    for (std::size_t k = 0; k < ellipses.size(); ++k) {
        const int shrink = static_cast<int>(k);
        // Each ellipse shrinks by 6 on each side and 1 at top and bottom. The last one, k = 38, is
        // {46, 48, 74, 50}.
        EXPECT_EQ(ellipses[k].box, (platform::Rect{60 - 242 + 6 * shrink, 10 + shrink, 60 + 242 - 6 * shrink, 88 - shrink}));
        if (k > 0) {
            // The blend share climbs by GlowStep / count per ellipse, rounded to even. For k = 1
            // it is 260 / 39 = 6.67, which rounds to 7.
            std::int32_t pct = static_cast<std::int32_t>(std::nearbyint(130.0 * static_cast<double>(k + 1) / 39));
            percentages.push_back(pct);
            EXPECT_EQ(ellipses[k].colour, static_cast<platform::OleColor>(controls::BlendColors(colour, bright, pct)));
        }
    }
    // The first ellipse is plain ColorButtonUp, not a blend.
    EXPECT_EQ(ellipses[0].colour, colour);
    EXPECT_EQ(std::vector<int>(percentages.begin(), percentages.begin() + 5), (std::vector<int>{7, 10, 13, 17, 20}));
    // Index 27 is k = 28: 130 * 29 / 39 = 96.67, which rounds to 97.
    EXPECT_LT(percentages[27], 100); // the 29th ellipse
    EXPECT_GE(percentages[28], 100); // from the 30th on: ColorBright itself
    EXPECT_EQ(ellipses[29].colour, bright);
}

TEST(GlossGlow, EmptyWhenARadiusIsZero)
{
    // Style 3 at 7 pixels high has GlowHeightPct 0 in the table, so the vertical radius is zero.
    // The two other calls have a zero width.
    EXPECT_TRUE(controls::glowEllipses(controls::glossParameters(3, 121, 7, 12), 121, 7, 0, 0xFFFFFF, 121, 7).empty());
    EXPECT_TRUE(controls::glowEllipses(controls::glossParameters(5, 0, 30, 1), 0, 30, 0, 0xFFFFFF, 30, 30).empty());
    EXPECT_TRUE(controls::glowEllipses(controls::glossParameters(2, 0, 0, 1), 0, 0, 0, 0xFFFFFF, 30, 30).empty());
}

// The rows painted run by run give the same image as the pixel-by-pixel scan with its jump to the next row.
void scanRowsPixelByPixel(platform::Surface& dc, int W, int H, const platform::Region& inner, const platform::Region& band,
                          platform::OleColor edge, platform::OleColor colour, const GlossParameters& P, int r)
{
    // Reference painter. Each row is scanned over its left half only, and every pixel it paints is
    // mirrored at W - x.
    for (int y = 0; y <= H; ++y) {
        for (int x = 0; x <= W / 2; ++x) {
            // A pixel outside the inner region belongs to the ring and takes the edge colour. A
            // pixel inside it is painted only once the scan reaches the band.
            if (inner.contains(x, y)) {
                if (band.contains(x, y)) {
                    // The share is integer division on the row number. For Style 3 (start 0, slope
                    // 70, r 12), row 6 gives 420 / 12 = 35 and row 7 gives 490 / 12 = 40.
                    std::int32_t pct = P.BandStart + (P.BandSlope * y) / r;
                    dc.line(x, y, W - x + 1, y, static_cast<platform::OleColor>(controls::BlendColors(0xFFFFFF, colour, pct)));
                    // Once the band is met, one line covers the row out to its mirror, and the
                    // scan moves to the next row. After the loop's ++x, that next row resumes at
                    // column 1.
                    ++y;
                    x = 0;
                }
            } else {
                dc.point(x, y, edge);
                dc.point(W - x, y, edge);
            }
        }
    }
}

TEST(GlossRows, RunsMatchThePixelByPixelScan)
{
    for (std::int32_t style : {2, 3, 4, 5, 7}) {
        for (const auto& [W, H] : std::vector<std::pair<int, int>>{{121, 49}, {233, 41}, {40, 20}, {9, 30}, {7, 7}, {3, 3}}) {
            const std::int32_t r = std::max(*controls::cornerRadiusForStyle(style, W, H), 1);
            const GlossParameters P = controls::glossParameters(style, W, H, r);
            // The inner region is the window shape inset by one pixel all round. The band's
            // rounded corners take diameters of 2 * BandCorner.
            const platform::Region inner = controls::BuildShapeRegion(1, 1, W - 2, H - 2, r);
            const platform::Region band =
                platform::Region::roundRect(P.BandLeft, P.BandTop, P.BandRight, P.BandBottom, 2 * P.BandCorner, 2 * P.BandCorner);
            platform::Surface runs;
            platform::Surface pixels;
            // Both surfaces start from the same fill, so pixels neither painter touches compare
            // equal too.
            runs.reset(W, H, 0x123456);
            pixels.reset(W, H, 0x123456);
            // The edge and face colours differ, so a ring pixel can never pass for a band pixel.
            controls::paintGlossRows(runs, W, H, inner, band, 0x00FF00, 0xE99950, P, r);
            scanRowsPixelByPixel(pixels, W, H, inner, band, 0x00FF00, 0xE99950, P, r);
            EXPECT_EQ(runs.image(), pixels.image()) << "style " << style << " " << W << "x" << H;
        }
    }
}

// The colour of a face in a state, with the stock colours of a new button.
platform::OleColor stockFaceColour(std::int32_t state)
{
    return state == 3 ? 0xFFC090 : 0xE99950;
}

// The whole gloss face painted as its rules say, one ellipse and one pixel at a time.
QImage glossFaceOneByOne(std::int32_t style, int W, int H, std::int32_t state, bool enabled, int r)
{
    // Disabled buttons ignore their colour properties and use this fixed colour with white as the
    // bright colour. The DisabledIsPaintedFromTheFixedGreyGreen test checks the same rule from the
    // other side.
    platform::OleColor colour = enabled ? stockFaceColour(state) : 0xB0C0C0;
    const platform::OleColor bright = enabled ? 0xFFEDB0 : 0xFFFFFF;
    const GlossParameters P = controls::glossParameters(style, W, H, r);
    platform::Surface dc;
    dc.reset(W, H, 0x8000000F);
    // The layers are painted in order, each over the last: the flat face, then the glow ellipses,
    // then the ring and band rows.
    dc.fillRect({0, 0, W, H}, colour);
    for (const auto& e : controls::glowEllipses(P, W, H, colour, bright, W, H))
        dc.ellipse(e.box, e.colour);
    const platform::Region inner = controls::BuildShapeRegion(1, 1, W - 2, H - 2, r);
    const platform::Region band =
        platform::Region::roundRect(P.BandLeft, P.BandTop, P.BandRight, P.BandBottom, 2 * P.BandCorner, 2 * P.BandCorner);
    // The ring is given the face colour as its edge colour, so this reference covers only the
    // default border brightness.
    scanRowsPixelByPixel(dc, W, H, inner, band, colour, colour, P, r);
    return dc.image();
}

TEST(GlossFace, MatchesItsRulesPaintedOneByOne)
{
    for (std::int32_t style : {2, 3, 4, 5, 7}) {
        for (const auto& [W, H] : std::vector<std::pair<int, int>>{{121, 49}, {233, 41}, {30, 12}}) {
            for (std::int32_t state : {0, 1, 3}) {
                for (bool enabled : {true, false}) {
                    PaintedButton b(W, H, style);
                    b.button->setEnabled(enabled);
                    const QImage& painted = b.paint(state);
                    // The radius is read back from the button, so the reference uses the same r
                    // that the button's own layout chose.
                    EXPECT_EQ(painted, glossFaceOneByOne(style, W, H, state, enabled,
                                                         controls::GlossButtonSnapshot::cornerRadius(*b.button)))
                        << "style " << style << " " << W << "x" << H << " state " << state << " enabled " << enabled;
                }
            }
        }
    }
}

TEST(GlossFace, EdgeColourForBorderBrightnessMinus40)
{
    PaintedButton b(121, 49, 3);
    b.button->setBorderBrightness(-40);
    const QImage& image = b.paint(0);
    // Column 0 lies outside the shape on straight rows, so columns 1 and 120 are the outermost
    // ring pixels. Rows 8 to 41 make 34 values.
    const std::vector<Rgb> edge(34, rgbOf(0x8C5C30));
    // The straight rows 8 to 41 of the ring: column 1 on the left, column 120 on the right.
    EXPECT_EQ(testing_support::column(image, 1, 8, 41), edge);
    EXPECT_EQ(testing_support::column(image, 120, 8, 41), edge);
}

TEST(GlossFace, GlowReachesColorBrightAtTheBottomMiddle)
{
    PaintedButton b(121, 49, 3);
    const QImage& image = b.paint(0);
    // The point (60, 47) lies inside ellipse 29's box {-8, 39, 128, 59}. That is the first ellipse
    // painted in ColorBright, and the point is well below the band, which ends at BandBottom 12.
    EXPECT_EQ(testing_support::rgbAt(image, 60, 47), rgbOf(0xFFEDB0));
}

TEST(GlossFace, BorderBrightnessOutOfRangeFromTheBag)
{
    // 150 is read back as 100. -150 is read back unchanged but paints like -100.
    for (const auto& [stored, readBack, paintsLike] :
         std::vector<std::tuple<int, int, int>>{{150, 100, 100}, {-150, -150, -100}}) {
        testing_support::RecordingHost host;
        controls::GlossButton button(host);
        button.resize(121, 49);
        platform::PropertyBag bag;
        bag.WriteProperty(QStringLiteral("Style"), std::int32_t{3});
        bag.WriteProperty(QStringLiteral("Caption"), QString());
        bag.WriteProperty(QStringLiteral("BorderBrightness"), std::int32_t{stored});
        // Properties must be loaded before the paint. Before they are loaded, a redraw leaves no
        // image.
        controls::UserControl_ReadProperties(button, bag);
        controls::GlossButtonSnapshot::paint(button, 0);
        EXPECT_EQ(button.BorderBrightness(), readBack);

        PaintedButton reference(121, 49, 3);
        reference.button->setBorderBrightness(paintsLike);
        EXPECT_EQ(controls::GlossButtonSnapshot::image(button), reference.paint(0)) << stored;
    }
}

TEST(GlossFace, DisabledIsPaintedFromTheFixedGreyGreen)
{
    for (std::int32_t style : {2, 3, 4, 5, 7}) {
        for (std::int32_t state : {0, 1, 3}) {
            PaintedButton disabled(121, 49, style);
            // A colour scheme is set as well, to show that the disabled look ignores it along with
            // the custom colours.
            disabled.button->setColorScheme(4);
            disabled.button->setEnabled(false);
            PaintedButton reference(121, 49, style);
            reference.button->setColorButtonUp(0xB0C0C0);
            reference.button->setColorButtonDown(0xB0C0C0);
            reference.button->setColorButtonHover(0xB0C0C0);
            reference.button->setColorBright(0xFFFFFF);
            EXPECT_EQ(disabled.paint(state), reference.paint(state)) << "style " << style << " state " << state;
        }
    }
}

TEST(GlossFace, NoGlowOnRounded12SevenPixelsHigh)
{
    PaintedButton one(121, 7, 3);
    PaintedButton other(121, 7, 3);
    other.button->setColorBright(0x0000FF);
    // With GlowHeightPct 0 no ellipse is drawn, so ColorBright cannot change any pixel.
    EXPECT_EQ(one.paint(0), other.paint(0));
}

TEST(RoundedFace, LeavesTheLastColumnAndRowUnpainted)
{
    PaintedButton b(90, 30, 6);
    const QImage& image = b.paint(0);
    const Rgb cleared = testing_support::rgbAt(image, 0, 0); // outside the shape: never painted
    const QRgb clearedColour = testing_support::clearedColour();
    EXPECT_EQ(cleared, (Rgb{qRed(clearedColour), qGreen(clearedColour), qBlue(clearedColour)}));
    EXPECT_EQ(testing_support::column(image, 89), std::vector<Rgb>(30, cleared));
    EXPECT_EQ(testing_support::row(image, 29), std::vector<Rgb>(90, cleared));
    // Column 88 is painted, so only the last column and the last row are left untouched.
    EXPECT_NE(testing_support::rgbAt(image, 88, 15), cleared);
}

// The Style 6 face painted as its rules say, pixel by pixel.
QImage roundedFacePixelByPixel(int width, int height, platform::OleColor colour, int r)
{
    const platform::OleColor bright = 0xFFEDB0;
    platform::Surface dc;
    dc.reset(width, height, 0x8000000F);
    // The shape tests use W1 and H1, one less than the size, as the far edge.
    const int W1 = width - 1;
    const int H1 = height - 1;
    std::int32_t fifty = 50;
    // The ring between the outer round rect and the inset one is the face colour blended halfway
    // with black.
    const auto dark = static_cast<platform::OleColor>(controls::BlendColors(0x000000, colour, fifty));
    platform::OleColor light = 0;
    for (int y = 0; y <= H1; ++y) {
        // The highlight colour is only updated on rows above r, so lower rows keep the last value.
        // For r 10, row 5 gets 15 % white and row 9 gets 27 %.
        if (y < r) {
            std::int32_t pct = (y * 30) / r;
            light = static_cast<platform::OleColor>(controls::BlendColors(0xFFFFFF, colour, pct));
        }
        // This is 100 on the top and bottom rows and falls toward 0 in the middle. For H1 29, row
        // 14 gives |-100 / 29| = 3, with the division truncated toward zero.
        std::int32_t v = std::abs(((2 * y - H1) * 100) / H1);
        for (int x = 0; x <= W1 / 2; ++x) {
            if (controls::InsideRoundRect(x, y, 1, 1, W1 - 2, H1 - 2, r)) {
                const bool a = controls::InsideRoundRect(x, y, 4, 2, W1 - r, 2 * r - 1, (2 * r) / 3);
                const bool b = controls::InsideRoundRect(x, y, 4, r / 2, W1 - r, 2 * r - 1, (2 * r) / 3);
                std::int32_t pct = v;
                // Pixels inside the round rect starting at row 2 but outside the one starting at
                // row r / 2 form a top highlight strip in the light colour. Every other body pixel
                // blends from the face colour toward bright by v.
                const auto c = a && !b ? light : static_cast<platform::OleColor>(controls::BlendColors(colour, bright, pct));
                dc.point(x, y, c);
                dc.point(W1 - x, y, c);
            } else if (controls::InsideRoundRect(x, y, 0, 0, W1, H1, r)) {
                dc.point(x, y, dark);
                dc.point(W1 - x, y, dark);
            }
        }
    }
    return dc.image();
}

TEST(RoundedFace, RunsMatchItsRulesPaintedPixelByPixel)
{
    for (const auto& [W, H] : std::vector<std::pair<int, int>>{{90, 30}, {121, 49}, {233, 41}, {20, 9}, {7, 5}, {3, 3}}) {
        for (std::int32_t state : {0, 1, 3}) {
            PaintedButton b(W, H, 6);
            EXPECT_EQ(b.paint(state), roundedFacePixelByPixel(W, H, stockFaceColour(state),
                                                              controls::GlossButtonSnapshot::cornerRadius(*b.button)))
                << W << "x" << H << " state " << state;
        }
    }
}

TEST(RoundedFace, DisabledKeepsItsColours)
{
    PaintedButton enabled(90, 30, 6);
    PaintedButton disabled(90, 30, 6);
    disabled.button->setEnabled(false);
    // Unlike the gloss styles, Style 6 does not switch to the fixed disabled colours.
    EXPECT_EQ(enabled.paint(3), disabled.paint(3));
}

TEST(RoundedAndGlossFaces, UnknownStatesPaintNoFace)
{
    for (std::int32_t style : {2, 3, 4, 5, 6, 7}) {
        for (std::int32_t state : {5, -1}) {
            PaintedButton b(90, 30, style);
            // Every pixel of the 90 x 30 image must still be the cleared colour, so no face, ring
            // or glow is painted for these states.
            EXPECT_EQ(testing_support::art(b.paint(state), testing_support::clearedColour()),
                      std::vector<std::string>(30, std::string(90, '#')))
                << "style " << style << " state " << state;
        }
    }
}

// The faces keep what they laid out for a size and shape between paints: one button taken through changes
// of size, style, state and colour paints each time what a new button in that form paints.
TEST(RoundedAndGlossFaces, RepaintedAfterChangesLikeANewButton)
{
    struct Step {
        int width, height;
        std::int32_t style, state;
        bool customColours;
    };
    const std::vector<Step> steps{
        {121, 49, 3, 0, false}, {121, 49, 3, 3, false}, {121, 49, 2, 3, false}, {121, 49, 6, 1, false},
        {233, 41, 6, 1, false}, {233, 41, 5, 0, false}, {90, 30, 5, 0, false},  {90, 30, 7, 3, true},
        {90, 31, 7, 3, true},   {90, 31, 6, 0, true},   {121, 49, 4, 1, true},  {121, 49, 3, 0, false},
    };
    // A single button is reused throughout, so anything it cached for an earlier size, style or
    // colour would show up as a difference from the fresh button.
    PaintedButton reused(steps.front().width, steps.front().height, steps.front().style);
    for (const Step& step : steps) {
        reused.button->resize(step.width, step.height);
        reused.button->setStyle(step.style);
        // Both colours are set on every step, so custom colours from an earlier step cannot carry
        // over into a step that expects the stock ones.
        reused.button->setColorButtonUp(step.customColours ? 0x3050E0 : 0xE99950);
        reused.button->setColorButtonHover(step.customColours ? 0x40A0F0 : 0xFFC090);
        PaintedButton fresh(step.width, step.height, step.style);
        fresh.button->setColorButtonUp(step.customColours ? 0x3050E0 : 0xE99950);
        fresh.button->setColorButtonHover(step.customColours ? 0x40A0F0 : 0xFFC090);
        EXPECT_EQ(reused.paint(step.state), fresh.paint(step.state))
            << step.width << "x" << step.height << " style " << step.style << " state " << step.state;
    }
}

} // namespace
