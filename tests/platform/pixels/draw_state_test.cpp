// DrawState for captions and pictures: access-key ampersands, the embossed disabled look and the silhouette.
#include "platform/pixels/surface.h"
#include "tests/support/pixels.h"

#include <QFont>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QPainter>
#include <QTextLayout>

#include <gtest/gtest.h>

namespace {

using namespace platform;

// Draws the text on an 80x24 white surface at (3,2) in 9-point DejaVu Sans with the given flags.
// Comparing two results compares every pixel.
QImage drawnText(const QString& text, std::uint32_t flags, OleColor fore = 0x000000)
{
    Surface surface;
    surface.reset(80, 24, 0xFFFFFF);
    surface.drawStateText(text, 3, 2, QFont(QStringLiteral("DejaVu Sans"), 9), fore, flags);
    return surface.image();
}

// With DST_PREFIXTEXT, "&&" is one literal ampersand, so the image equals plain "A&B". With
// DST_TEXT, both ampersands show and the images differ.
TEST(DrawStateText, DoubleAmpersandDrawsOneAmpersand)
{
    EXPECT_EQ(drawnText(QStringLiteral("A&&B"), DST_PREFIXTEXT), drawnText(QStringLiteral("A&B"), DST_TEXT));
    EXPECT_NE(drawnText(QStringLiteral("A&&B"), DST_TEXT), drawnText(QStringLiteral("A&B"), DST_TEXT));
}

TEST(DrawStateText, AmpersandUnderlinesTheAccessKeyBelowTheBaseline)
{
    const QImage prefixed = drawnText(QStringLiteral("&Open"), DST_PREFIXTEXT);
    const QImage plain = drawnText(QStringLiteral("Open"), DST_TEXT);
    // The caption's top is at y = 2, so its baseline is 2 plus the font ascent. Any pixel the
    // prefix changes must be part of the underline, at or below that baseline.
    const int baseline = 2 + QFontMetrics(QFont(QStringLiteral("DejaVu Sans"), 9)).ascent();
    int differing = 0;
    for (int y = 0; y < plain.height(); ++y) {
        for (int x = 0; x < plain.width(); ++x) {
            if (prefixed.pixel(x, y) != plain.pixel(x, y)) {
                ++differing;
                EXPECT_GE(y, baseline) << "only the underline differs, at " << x << "," << y;
            }
        }
    }
    // More than three differing pixels shows that an underline was drawn at all, not just a stray
    // pixel.
    EXPECT_GT(differing, 3);
}

TEST(DrawStateText, DisabledIsEmbossedHighlightBelowRightThenShadow)
{
    Surface expected;
    expected.reset(80, 24, 0xFFFFFF);
    const QFont font(QStringLiteral("DejaVu Sans"), 9);
    // The embossed look is the caption drawn twice: first in the highlight colour one pixel right
    // and down, at (4,3), then in the shadow colour at (3,2) on top of it.
    expected.drawStateText(QStringLiteral("&Save"), 4, 3, font, kColour3DHighlight, DST_PREFIXTEXT);
    expected.drawStateText(QStringLiteral("&Save"), 3, 2, font, kColour3DShadow, DST_PREFIXTEXT);
    // The fore colour plays no part in the disabled look.
    EXPECT_EQ(drawnText(QStringLiteral("&Save"), DST_PREFIXTEXT | DSS_DISABLED, 0x0000FF), expected.image());
}

// The caption laid out whole, as one text: ampersands of the prefix form made underlines, a line for each line
// feed, all the glyph runs of the layout drawn at (x, y).
QImage drawnWhole(const QString& text, int x, int y, const QFont& font, QSize size, bool disabled)
{
    // The 1x1 device is only there to give the layout the same 3780 dots per metre, about 96 dpi,
    // as the image drawn into below, so the glyph metrics agree.
    QImage device(1, 1, QImage::Format_RGB32);
    device.setDotsPerMeterX(3780);
    device.setDotsPerMeterY(3780);
    QString shown;
    QList<QTextLayout::FormatRange> underlines;
    // An "&" underlines the character after it, taking two code units when that character starts a
    // surrogate pair. "&&" keeps one "&", a trailing "&" is dropped, and the underline start is
    // the position in the shown text. For example, "A&&B&" shows as "A&B".
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&')) {
            if (++i == text.size())
                break;
            if (text[i] != QLatin1Char('&')) {
                QTextCharFormat underlined;
                underlined.setFontUnderline(true);
                underlines.append({static_cast<int>(shown.size()), text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1,
                                   underlined});
            }
        }
        // Line feeds become Unicode line separators, so the layout breaks lines there while every
        // other character, tabs and carriage returns included, stays in the text.
        shown += text[i] == QLatin1Char('\n') ? QChar(QChar::LineSeparator) : text[i];
    }
    QTextLayout layout(shown, font, &device);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.setFormats(underlines);
    layout.beginLayout();
    double top = 0;
    // A huge width with NoWrap keeps each line whole. Lines are stacked from top 0 by their own
    // heights, so an empty line still takes up a line's height.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(1e6);
        line.setPosition(QPointF(0, top));
        top += line.height();
    }
    layout.endLayout();
    QImage image(size, QImage::Format_RGB32);
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    image.fill(Surface::pixel(0xFFFFFF));
    QPainter painter(&image);
    // All glyph runs are drawn from the same origin, so every line and underline moves together
    // with (left, topEdge).
    const auto draw = [&](int left, int topEdge, OleColor colour) {
        painter.setPen(QColor::fromRgb(Surface::pixel(colour)));
        for (const QGlyphRun& run : layout.glyphRuns())
            painter.drawGlyphRun(QPointF(left, topEdge), run);
    };
    // A disabled caption follows the same highlight-then-shadow order, one pixel apart, as the
    // emboss test above. An enabled caption is drawn in black, matching the fore colour the test
    // passes.
    if (disabled) {
        draw(x + 1, y + 1, kColour3DHighlight);
        draw(x, y, kColour3DShadow);
    } else {
        draw(x, y, 0x000000);
    }
    return image;
}

// Captions that fit in the image show exactly what the whole caption laid out as one text shows: underlines
// (which join across the runs of a line and across lines), "&&", line feeds, carriage returns, tabs, other
// scripts and right-to-left text.
TEST(DrawStateText, CaptionsThatFitShowWhatTheWholeTextShows)
{
    // The captions cover underlines across words and lines, a doubled and a trailing "&", CR LF,
    // empty lines, Korean, embedded NUL characters, tabs, combining accents, Hebrew mixed with
    // Latin, and emoji, including surrogate pairs and a skin-tone modifier.
    const QString captions[] = {
        QStringLiteral("&Save &As"),
        QStringLiteral("A&&B&"),
        QStringLiteral("a\n&b\r\nc"),
        QStringLiteral("&Go\n\n&Up &gj"),
        QString::fromUtf8("자동 &시작\n목록 &가져오기"),
        QStringLiteral("&") + QChar(u'\0') + QStringLiteral("&") + QChar(u'\0') + QStringLiteral("x"),
        QStringLiteral("Tab\t&tab&\nnext"),
        QString::fromUtf8("e\u0301&e\u0301 \u05e9\u05dc\u05d5\u05dd &\u05e2\u05d5\u05dc\u05dd abc"),
        QString::fromUtf8("\u05e9\u05dc\u05d5\u05dd\n&abc \u05d0\u05d1"),
        QString::fromUtf8("&\U0001F600 &\U0001F44D\U0001F3FD!"),
    };
    // A second font, bold and italic, checks that weight and slant do not break the match.
    const QFont fonts[] = {QFont(QStringLiteral("DejaVu Sans"), 9), QFont(QStringLiteral("Tahoma"), 9, QFont::Bold, true)};
    for (const QFont& font : fonts) {
        for (const QString& caption : captions) {
            for (bool disabled : {false, true}) {
                Surface surface;
                surface.reset(200, 64, 0xFFFFFF);
                surface.drawStateText(caption, 3, 2, font, 0x000000, DST_PREFIXTEXT | (disabled ? DSS_DISABLED : 0));
                EXPECT_EQ(surface.image(), drawnWhole(caption, 3, 2, font, QSize(200, 64), disabled))
                    << caption.toStdString() << " in " << font.family().toStdString() << (disabled ? ", disabled" : "");
            }
        }
    }
}

// A 4 x 3 bitmap on white: K black, R red, . white.
PictureRef testBitmap(PictureType type = PictureType::Bitmap)
{
    // The rows are read left to right: K is black, R is red and anything else is white.
    QImage image(4, 3, QImage::Format_ARGB32);
    const char* rows[] = {"K..R", ".KR.", "...."};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 4; ++x) {
            const char c = rows[y][x];
            image.setPixel(x, y, c == 'K' ? qRgb(0, 0, 0) : c == 'R' ? qRgb(255, 0, 0) : qRgb(255, 255, 255));
        }
    }
    // In an icon, the top-left black pixel becomes transparent, so it is not ink and leaves the
    // background showing.
    if (type == PictureType::Icon)
        image.setPixel(0, 0, qRgba(0, 0, 0, 0)); // a transparent pixel is no ink
    return makePicture(image, type);
}

std::vector<std::string> drawnPicture(const Picture& picture, std::uint32_t flags, int cx = 4, int cy = 3,
                                      std::optional<OleColor> brush = std::nullopt)
{
    Surface surface;
    // The 7x5 green surface leaves a one-pixel frame around a 4x3 picture drawn at (1,1), so
    // clipping errors and stray drawing show up as letters where "." was expected.
    surface.reset(7, 5, 0x00FF00); // green background
    surface.drawStatePicture(picture, 1, 1, cx, cy, flags, brush);
    std::vector<std::string> lines;
    for (int y = 0; y < 5; ++y) {
        std::string line;
        for (int x = 0; x < 7; ++x) {
            // Alpha is masked off so only RGB is compared.
            const QRgb p = surface.image().pixel(x, y) & 0xFFFFFF;
            const bool embossing = flags & DSS_DISABLED;
            // The letters h and s are used only for disabled drawing. Otherwise, colours are named
            // by what the picture itself holds, and '?' marks any colour that was never drawn.
            line += p == 0x00FF00                                                       ? '.'
                : embossing && p == (Surface::pixel(kColour3DHighlight) & 0xFFFFFF) ? 'h'
                : embossing && p == (Surface::pixel(kColour3DShadow) & 0xFFFFFF)    ? 's'
                : p == 0                                                            ? 'K'
                : p == 0xFF0000                                                     ? 'R'
                : p == 0xFFFFFF                                                     ? 'W'
                : p == 0x0000FF                                                     ? 'B'
                                                                                    : '?';
        }
        lines.push_back(line);
    }
    return lines;
}

TEST(DrawStatePicture, BitmapIsCopiedAndClipped)
{
    // The whole bitmap lands at (1,1), with its white pixels drawn as W. With cx = 2 and cy = 1,
    // only the top-left "KW" is kept.
    EXPECT_EQ(drawnPicture(*testBitmap(), DST_BITMAP),
              (std::vector<std::string>{".......", ".KWWR..", ".WKRW..", ".WWWW..", "......."}));
    EXPECT_EQ(drawnPicture(*testBitmap(), DST_BITMAP, 2, 1),
              (std::vector<std::string>{".......", ".KW....", ".......", ".......", "......."}));
}

TEST(DrawStatePicture, MonoPaintsTheInkInTheBrushColourUntranslated)
{
    const std::vector<std::string> silhouette{".......", ".B..B..", "..BB...", ".......", "......."};
    // DSS_MONO paints each non-white pixel, black and red alike, in the brush colour and leaves
    // white pixels as background. OleColor 0x00FF0000 comes out as image pixel 0x0000FF, the
    // letter B.
    EXPECT_EQ(drawnPicture(*testBitmap(), DST_BITMAP | DSS_MONO, 4, 3, 0x00FF0000), silhouette);
    // The brush takes the colour value as it is: a system colour's index bits are not translated.
    EXPECT_EQ(drawnPicture(*testBitmap(), DST_BITMAP | DSS_MONO, 4, 3, 0x80FF0000), silhouette);
}

TEST(DrawStatePicture, DisabledEmbossesTheInk)
{
    // Ink is the non-white pixels. Each is drawn in highlight one pixel down and right, then in
    // shadow in place. So the highlight at (2,2) is covered by shadow, while (5,2) and row 3 keep
    // it, and white pixels leave the background.
    EXPECT_EQ(drawnPicture(*testBitmap(), DST_BITMAP | DSS_DISABLED),
              (std::vector<std::string>{".......", ".s..s..", "..ss.h.", "...hh..", "......."}));
}

TEST(DrawStatePicture, IconInkIsItsOpaquePixelsAndFormsMustMatchTheType)
{
    // Icon ink is the icon's opaque pixels, so its white pixels also take the brush while the
    // transparent corner stays green. A picture whose type does not match the DST flag draws
    // nothing.
    EXPECT_EQ(drawnPicture(*testBitmap(PictureType::Icon), DST_ICON | DSS_MONO, 4, 3, 0x00FF0000),
              (std::vector<std::string>{".......", "..BBB..", ".BBBB..", ".BBBB..", "......."}));
    EXPECT_EQ(drawnPicture(*testBitmap(PictureType::Icon), DST_ICON),
              (std::vector<std::string>{".......", "..WWR..", ".WKRW..", ".WWWW..", "......."}));
    const std::vector<std::string> nothing(5, ".......");
    EXPECT_EQ(drawnPicture(*testBitmap(PictureType::Icon), DST_BITMAP), nothing);
    EXPECT_EQ(drawnPicture(*testBitmap(PictureType::Bitmap), DST_ICON), nothing);
}

} // namespace
