// The repaint path: when it paints, which face, where caption and picture go, and what tiny sizes paint.
#include "controls/glossbutton/painting/caption_layout.h"
#include "platform/pixels/pixel_bounds.h"
#include "tests/controls/glossbutton/painting/button_fixture.h"
#include "tests/support/pixels.h"

#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

namespace controls {

std::ostream& operator<<(std::ostream& out, const CaptionLayout& at)
{
    return out << "picture (" << at.PX << ", " << at.PY << ") caption (" << at.TX << ", " << at.TY << ")";
}

} // namespace controls

namespace {

using controls::CaptionLayout;
using controls::GlossButtonSnapshot;
using testing_support::PaintedButton;

struct LayoutCase {
    std::int32_t alignment;
    int pw, ph;
    CaptionLayout expected;
};

// A 121 x 49 button, corner radius 12, caption 50 x 15.
TEST(CaptionLayout, TableForEveryAlignment)
{
    const std::vector<LayoutCase> cases{
        {0, 16, 16, {53, 10, 35, 25}}, {1, 16, 16, {52, 25, 35, 9}},  {2, 16, 16, {12, 17, 35, 17}},
        {3, 16, 16, {93, 17, 35, 17}}, {4, 16, 16, {0, 0, 0, 0}},     {-1, 16, 16, {0, 0, 0, 0}},
        {0, 0, 0, {61, 18, 35, 17}},   {1, 0, 0, {60, 33, 35, 17}},   {2, 0, 0, {12, 25, 35, 17}},
        {3, 0, 0, {109, 25, 35, 17}},  {4, 0, 0, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        const CaptionLayout at = controls::layoutPictureAndCaption(c.alignment, 121, 49, c.pw, c.ph, 50, 15, 12, false);
        EXPECT_EQ(at, c.expected) << "alignment " << c.alignment << " picture " << c.pw;
        const CaptionLayout pressed = controls::layoutPictureAndCaption(c.alignment, 121, 49, c.pw, c.ph, 50, 15, 12, true);
        const CaptionLayout moved{c.expected.PX + 1, c.expected.PY + 1, c.expected.TX + 1, c.expected.TY + 1};
        EXPECT_EQ(pressed, moved) << "pressed, alignment " << c.alignment << " picture " << c.pw;
    }
}

TEST(CaptionLayout, EdgeCases)
{
    // A caption wider than the control keeps a positive position.
    EXPECT_EQ(controls::layoutPictureAndCaption(0, 60, 30, 0, 0, 100, 15, 0, false).TX, 20);
    // Without a rounded style the margin is 8.
    EXPECT_EQ(controls::layoutPictureAndCaption(2, 121, 49, 16, 16, 50, 15, 0, false).PX, 8);
    EXPECT_EQ(controls::layoutPictureAndCaption(3, 121, 49, 16, 16, 50, 15, 0, false).PX, 97);
    // Halving truncates toward zero: half(-27) is -13.
    EXPECT_EQ(controls::layoutPictureAndCaption(0, 20, 20, 32, 32, 0, 15, 0, false),
              (CaptionLayout{-5, -12, 10, 19}));
}

// A solid 16 x 16 bitmap in a colour no face uses.
platform::PictureRef magentaSquare(platform::PictureType type = platform::PictureType::Bitmap)
{
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(qRgb(255, 0, 255));
    return platform::makePicture(image, type);
}

QRect boundsOf(const QImage& image, QRgb colour)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if ((image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF))
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

TEST(Picture, PlacedByTheLayoutAndMovedOnlyWhenPressed)
{
    PaintedButton b(121, 49, 0);
    controls::setPictureObject(*b.button, magentaSquare());
    b.button->setPictureAlignment(2);
    EXPECT_EQ(boundsOf(b.paint(0), qRgb(255, 0, 255)), QRect(8, 17, 16, 16));
    EXPECT_EQ(boundsOf(b.paint(1), qRgb(255, 0, 255)), QRect(9, 18, 16, 16));
    b.button->setChecked(true);
    EXPECT_EQ(boundsOf(b.paint(1), qRgb(255, 0, 255)), QRect(8, 17, 16, 16)) << "checked: no pressed offset";
    b.button->setChecked(false);
    b.button->setPictureAlignment(4);
    EXPECT_EQ(boundsOf(b.paint(0), qRgb(255, 0, 255)), QRect(0, 0, 16, 16));
}

TEST(Picture, SilhouetteInTheIconHighlightColourOnlyWhenHoveredAndEnabled)
{
    PaintedButton b(121, 49, 0);
    controls::setPictureObject(*b.button, magentaSquare(platform::PictureType::Icon));
    b.button->setIconHighLite(true);
    b.button->setIconHighLiteColor(0x00FF00);
    EXPECT_EQ(boundsOf(b.paint(3), qRgb(0, 255, 0)), QRect(53, 17, 16, 16));
    EXPECT_TRUE(boundsOf(b.paint(0), qRgb(0, 255, 0)).isEmpty());
    b.button->setEnabled(false);
    const QImage& disabled = b.paint(3);
    EXPECT_TRUE(boundsOf(disabled, qRgb(0, 255, 0)).isEmpty());
    EXPECT_EQ(boundsOf(disabled, platform::Surface::pixel(platform::kColour3DShadow)), QRect(53, 17, 16, 16));
}

TEST(Caption, HighlightColourOnlyInHoverAndForeColorRestored)
{
    PaintedButton b(121, 49, 1);
    b.button->setFont(QFont(QStringLiteral("DejaVu Sans"), 12, QFont::Bold));
    b.button->setCaption(QStringLiteral("HHHH"));
    b.button->setCaptionHighLite(true);
    b.button->setCaptionHighLiteColor(0x0000FF);
    EXPECT_FALSE(boundsOf(b.paint(3), qRgb(255, 0, 0)).isEmpty());
    EXPECT_TRUE(boundsOf(b.paint(3), qRgb(0, 0, 0)).isEmpty());
    // Painted after the hover look, the caption is back in ForeColor.
    const QImage& normal = b.paint(0);
    EXPECT_TRUE(boundsOf(normal, qRgb(255, 0, 0)).isEmpty());
    EXPECT_FALSE(boundsOf(normal, qRgb(0, 0, 0)).isEmpty());
}

TEST(Redraw, CheckedForcesTheCheckedState)
{
    PaintedButton b(121, 49, 1);
    b.button->setCaption(QStringLiteral("Go"));
    b.button->setChecked(true);
    const QImage checked = b.paint(4);
    for (std::int32_t state : {0, 1, 2, 3, 5})
        EXPECT_EQ(b.paint(state), checked) << state;
}

TEST(Redraw, NothingBeforePropertiesAreLoaded)
{
    testing_support::RecordingHost host;
    controls::GlossButton button(host);
    button.resize(50, 20);
    button.setCaption(QStringLiteral("x"));
    button.setStyle(3);
    GlossButtonSnapshot::redraw(button, 0);
    EXPECT_TRUE(GlossButtonSnapshot::image(button).isNull());
}

TEST(Redraw, UnknownStylesPaintOnlyCaptionAndPictureOnARectangle)
{
    for (std::int32_t style : {8, -1}) {
        PaintedButton b(60, 30, style);
        EXPECT_TRUE(b.button->mask().isEmpty());
        controls::setPictureObject(*b.button, magentaSquare());
        const QImage& image = b.paint(0);
        QImage expected(60, 30, QImage::Format_RGB32);
        expected.fill(testing_support::clearedColour());
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                expected.setPixel(23 + x, 8 + y, qRgb(255, 0, 255));
        EXPECT_EQ(image, expected) << style;
    }
}

// What the screen shows of the window, read back before the event loop has run again.
TEST(Redraw, TheWindowShowsTheNewImageAtOnce)
{
    PaintedButton b(121, 49, 0);
    b.button->setCaption(QStringLiteral("Fetch"));
    b.button->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(b.button.get()));
    const auto onScreen = [&] {
        return b.button->screen()->grabWindow(b.button->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    };
    const QImage normal = b.paint(0).copy();
    ASSERT_EQ(onScreen(), normal);
    const QImage& hover = b.paint(3);
    ASSERT_NE(hover, normal);
    EXPECT_EQ(onScreen(), hover);
}

// A button far larger than any screen keeps an image no larger than the cap, whatever its face.
TEST(HugeSizes, PaintACappedImage)
{
    constexpr int kCap = platform::kMaxImageSide;
    for (const auto& [w, h, style] : std::vector<std::tuple<int, int, std::int32_t>>{{30000, 30000, 5}, {30000, 30000, 6},
                                                                                    {65535, 40, 0}, {40, 65535, 1}}) {
        PaintedButton b(w, h, style);
        b.button->setCaption(QStringLiteral("Huge"));
        EXPECT_EQ(b.paint(3).size(), QSize(std::min(w, kCap), std::min(h, kCap))) << w << " x " << h << " style " << style;
    }
}

// Tiny and odd sizes, styles and states: every combination shapes and paints without a failure.
// What some of them paint:
TEST(TinySizes, PaintWithoutFailure)
{
    for (std::int32_t style = -1; style <= 8; ++style) {
        for (const auto& [w, h] : std::vector<std::pair<int, int>>{{0, 0}, {1, 1}, {0, 20}, {20, 0}, {1, 20}, {20, 1},
                                                                   {2, 2}, {3, 3}, {30, 4}, {121, 7}, {5, 60}}) {
            for (std::int32_t state = -1; state <= 5; ++state) {
                PaintedButton b(w, h, style);
                b.button->setCaption(QStringLiteral("&OK"));
                const QImage& image = b.paint(state);
                EXPECT_EQ(image.size(), w > 0 && h > 0 ? QSize(w, h) : QSize(0, 0));
            }
        }
    }
}

TEST(TinySizes, WhatTheyPaint)
{
    // A framed face 4 pixels high: its 0 / 0 body row is painted over by the bottom band and the frame.
    PaintedButton framed(30, 4, 0);
    EXPECT_EQ(testing_support::column(framed.paint(0), 5),
              (std::vector<testing_support::Rgb>{{0, 60, 116}, {221, 217, 208}, {214, 208, 197}, {0, 60, 116}}));

    // A rounded window 1 pixel wide has no pixel: the widget is hidden by a mask outside it.
    PaintedButton thin(1, 20, 3);
    EXPECT_EQ(thin.button->mask(), QRegion(-1, -1, 1, 1));

    // A 1 x 1 framed face is the single edge-coloured frame pixel.
    PaintedButton dot(1, 1, 0);
    EXPECT_EQ(testing_support::rgbAt(dot.paint(0), 0, 0), (testing_support::Rgb{0, 60, 116}));

    // A Style 6 face 1 pixel high has no pixel inside its shape: only the cleared image.
    PaintedButton line(20, 1, 6);
    EXPECT_EQ(testing_support::art(line.paint(0), testing_support::clearedColour()),
              std::vector<std::string>{std::string(20, '#')});
}

} // namespace
