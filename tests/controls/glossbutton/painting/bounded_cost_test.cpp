// Sizes, captions and pictures far beyond what a button's image can hold cost no more than the image: every
// step of the painting lays out and converts only what can show there, and what shows is what the larger
// image would have shown. The image is held to a small side here (as the largest image, 8192 pixels a side,
// holds a larger button), so that the tables stay quick, in the sanitizer build too.
#include "tests/controls/glossbutton/button_probe.h"
#include "tests/controls/glossbutton/painting/button_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace {

using controls::GlossButtonProbe;
using controls::GlossButtonSnapshot;
using testing_support::PaintedButton;

constexpr int kSide = 64;
constexpr int kLargestWidget = 16777215;

// Shown, hovered, pressed and released.
void showHoverClick(PaintedButton& b)
{
    b.paint(controls::StateNormal);
    GlossButtonSnapshot::redraw(*b.button, controls::StateHover);
    GlossButtonSnapshot::redraw(*b.button, controls::StatePressed);
    GlossButtonSnapshot::redraw(*b.button, controls::StateHover);
}

// What the painting of the last state kept laid out stays within the image: the rows of the faces, the
// ellipses of the glow, the glyphs and lines of the caption.
void expectWithinTheImage(const PaintedButton& b, const std::string& what)
{
    const QImage& image = GlossButtonSnapshot::image(*b.button);
    const platform::Surface::Work work = GlossButtonProbe::surfaceWork(*b.button);
    EXPECT_LE(GlossButtonProbe::glossRows(*b.button), image.height() + 1) << what;
    EXPECT_LE(GlossButtonProbe::roundedFaceRows(*b.button), image.height() + 1) << what;
    EXPECT_LE(work.stackEllipses, static_cast<std::size_t>(2 * (image.width() + image.height()) + 4)) << what;
    EXPECT_LE(work.textGlyphs, static_cast<std::size_t>(image.width()) * static_cast<std::size_t>(image.height())) << what;
    EXPECT_LE(work.textLines, static_cast<std::size_t>(image.height())) << what;
}

struct SizeCase {
    int width;
    int height;
    double ratio;
};

TEST(BoundedCost, HugeButtonsOfEveryStyle)
{
    const SizeCase cases[] = {{kLargestWidget, kLargestWidget, 1.0},
                              {kLargestWidget, kLargestWidget, 128.0}, // 2147483520 device pixels a side
                              {kLargestWidget, 30, 1.0},
                              {30, kLargestWidget, 1.0},
                              {kLargestWidget, 30, 3.0}};
    for (const SizeCase& c : cases) {
        for (std::int32_t style = 0; style <= 8; ++style) {
            const std::string what = std::to_string(c.width) + " x " + std::to_string(c.height) + " at "
                + std::to_string(c.ratio) + ", style " + std::to_string(style);
            PaintedButton b(c.width, c.height, style, kSide, c.ratio);
            b.button->setCaption(QStringLiteral("&Huge"));
            showHoverClick(b);
            const auto device = [&](int n) { return static_cast<int>(std::min<double>(std::lround(n * c.ratio), kSide)); };
            EXPECT_EQ(GlossButtonSnapshot::image(*b.button).size(), QSize(device(c.width), device(c.height))) << what;
            expectWithinTheImage(b, what);
        }
    }
}

QString repeated(const QString& piece, qsizetype length)
{
    QString text;
    text.reserve(length + piece.size());
    while (text.size() < length)
        text += piece;
    return text;
}

struct CaptionCase {
    const char* name;
    QString caption;
};

// Captions of any length: what shows of them (here, nothing: each lies wholly beyond the image, as it does
// when laid out in full) comes at the cost of what the image can show.
TEST(BoundedCost, HugeCaptions)
{
    const CaptionCase captions[] = {
        {"262144 letters", QString(262144, QLatin1Char('a'))},
        {"262144 syllables", QString(262144, QChar(u'가'))},
        {"1 MB of & and NUL", repeated(QStringLiteral("&") + QChar(u'\0'), 512 * 1024)},
        {"1 MB of a, line, &b, CR, line", repeated(QStringLiteral("a\n&b\r\n"), 512 * 1024)},
        {"262144 line breaks", QString(262144, QLatin1Char('\n'))},
        {"262144 line separators", QString(262144, QChar(QChar::LineSeparator))},
        {"262144 ampersands", QString(262144, QLatin1Char('&'))},
    };
    const SizeCase buttons[] = {{121, 49, 1.0}, {kLargestWidget, kLargestWidget, 1.0}};
    for (const SizeCase& size : buttons) {
        for (std::int32_t style : {0, 3}) {
            PaintedButton plain(size.width, size.height, style, kSide);
            showHoverClick(plain);
            for (const CaptionCase& c : captions) {
                const std::string what = std::string(c.name) + " on " + std::to_string(size.width) + ", style " + std::to_string(style);
                PaintedButton b(size.width, size.height, style, kSide);
                b.button->setCaption(c.caption);
                showHoverClick(b);
                EXPECT_EQ(GlossButtonSnapshot::image(*b.button), GlossButtonSnapshot::image(*plain.button)) << what;
                expectWithinTheImage(b, what);
            }
        }
    }
}

// A caption that runs far past the image shows exactly the part a shorter one shows there.
TEST(BoundedCost, HugeCaptionsShowTheirFirstPart)
{
    const CaptionCase cases[][2] = {
        {{"a long first line", QStringLiteral("&Go ") + QString(262144, QLatin1Char('x'))},
         {"its first 200 characters", QStringLiteral("&Go ") + QString(196, QLatin1Char('x'))}},
        {{"many lines", repeated(QStringLiteral("&Line\n"), 1024 * 1024)},
         {"its first ten", repeated(QStringLiteral("&Line\n"), 60)}},
        {{"many lines of ampersands", repeated(QStringLiteral("&&&x&\n"), 1024 * 1024)},
         {"its first ten", repeated(QStringLiteral("&&&x&\n"), 60)}},
    };
    for (const auto& [huge, part] : cases) {
        // Alignment 4: the caption starts at the top-left corner, whatever its size.
        PaintedButton a(121, 49, 3, kSide);
        a.button->setPictureAlignment(4);
        a.button->setCaption(huge.caption);
        showHoverClick(a);
        PaintedButton b(121, 49, 3, kSide);
        b.button->setPictureAlignment(4);
        b.button->setCaption(part.caption);
        showHoverClick(b);
        EXPECT_EQ(GlossButtonSnapshot::image(*a.button), GlossButtonSnapshot::image(*b.button)) << huge.name;
        expectWithinTheImage(a, huge.name);
    }
}

// A picture with ink in a checkerboard of 8-pixel squares; the rest white (a bitmap) or transparent (an icon).
platform::PictureRef checkerboard(int side, platform::PictureType type)
{
    QImage image(side, side, QImage::Format_ARGB32);
    const QRgb blank = type == platform::PictureType::Icon ? qRgba(0, 0, 0, 0) : qRgb(255, 255, 255);
    for (int y = 0; y < side; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < side; ++x)
            line[x] = (x / 8 + y / 8) % 2 ? qRgb(200, 40, 90) : blank;
    }
    return platform::makePicture(image, type);
}

// A picture far larger than the image is copied and converted only where it can show, once for each look
// (as it is, or its ink for the silhouette and the disabled look), not on every paint; and shows there what a
// picture of just that part shows.
TEST(BoundedCost, HugePictures)
{
    const SizeCase buttons[] = {{200, 200, 1.0}, {kLargestWidget, kLargestWidget, 1.0}, {kLargestWidget, kLargestWidget, 128.0}};
    for (const SizeCase& size : buttons) {
        for (const auto type : {platform::PictureType::Bitmap, platform::PictureType::Icon}) {
            const auto paintWith = [&](const platform::PictureRef& picture) {
                auto b = std::make_unique<PaintedButton>(size.width, size.height, 0, kSide, size.ratio);
                b->button->setPictureAlignment(4);
                b->button->setIconHighLite(true);
                b->button->setIconHighLiteColor(0x00FF00);
                controls::setPictureObject(*b->button, picture);
                std::vector<QImage> shown;
                showHoverClick(*b);
                shown.push_back(GlossButtonSnapshot::image(*b->button));
                b->paint(controls::StateNormal);
                b->button->setEnabled(false);
                shown.push_back(GlossButtonSnapshot::image(*b->button));
                return std::make_pair(std::move(b), shown);
            };
            const std::string what = std::to_string(size.width) + " at " + std::to_string(size.ratio)
                + (type == platform::PictureType::Icon ? ", icon" : ", bitmap");
            const auto [huge, hugeShown] = paintWith(checkerboard(3000, type));
            const auto [part, partShown] = paintWith(checkerboard(kSide + 8, type));
            EXPECT_EQ(hugeShown, partShown) << what;
            // The picture as it is and its ink, each at most the image and a few pixels around it.
            EXPECT_LE(GlossButtonProbe::surfaceWork(*huge->button).picturePixels, 2 * (kSide + 4) * (kSide + 4)) << what;
        }
    }
}

// The image of a button larger than it is the top-left corner of the image the button would have in full:
// the parts of each face, caption and picture that are laid out for the image alone paint the same pixels there.
TEST(BoundedCost, ASmallerImageIsTheCornerOfTheFullOne)
{
    const QSize sizes[] = {{300, 200}, {97, 410}, {610, 90}};
    const int sides[] = {37, 150};
    platform::PictureRef picture = checkerboard(120, platform::PictureType::Icon);
    for (const QSize& size : sizes) {
        for (std::int32_t style = 0; style <= 8; ++style) {
            for (bool enabled : {true, false}) {
                const auto setUp = [&](PaintedButton& b) {
                    b.button->setCaption(QStringLiteral("&Multi\nline && &caption\nthat goes on and on and on and on"));
                    b.button->setPictureAlignment(style % 5);
                    controls::setPictureObject(*b.button, picture);
                    b.button->setIconHighLite(true);
                    b.button->setIconHighLiteColor(0x00FF00);
                    b.button->setEnabled(enabled);
                };
                PaintedButton full(size.width(), size.height(), style);
                setUp(full);
                for (int side : sides) {
                    PaintedButton capped(size.width(), size.height(), style, side);
                    setUp(capped);
                    for (std::int32_t state = 0; state <= 5; ++state) {
                        const QImage whole = full.paint(state).copy(0, 0, std::min(side, size.width()),
                                                                    std::min(side, size.height()));
                        EXPECT_EQ(capped.paint(state), whole) << size.width() << " x " << size.height() << " style " << style
                                                              << " state " << state << (enabled ? "" : " disabled")
                                                              << " side " << side;
                    }
                }
            }
        }
    }
}

} // namespace
