#pragma once
// The persistent image of a control's client area and the drawing primitives the controls paint with.
//
// Colours are OLE colours (0x00BBGGRR, or a system colour index with the top bit set) and are turned into
// pixels here only. Every primitive clips to the image. The pixel rules:
//   box       both corners inclusive, corners in any order;
//   line      one pixel wide, from the first point up to, not including, the second; for slanted lines each
//             step along the longer axis takes the pixel nearest to the ideal line, a tie going toward the start;
//   point     one pixel (SetPixelV);
//   fillRect  a RECT: right column and bottom row excluded (FillRect);
//   ellipse   the one inscribed in a RECT with no outline (Ellipse with a null pen), pixels as ellipseRow gives.
#include "platform/pixels/ellipse_stack.h"
#include "platform/hosting/ole_types.h"
#include "platform/pixels/picture.h"
#include "platform/pixels/pixel_bounds.h"
#include "platform/pixels/rect.h"

#include <QImage>

#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

class QGlyphRun;

namespace platform {

// DrawState forms and state flags.
constexpr std::uint32_t DST_TEXT = 0x1;
constexpr std::uint32_t DST_PREFIXTEXT = 0x2;
constexpr std::uint32_t DST_ICON = 0x3;
constexpr std::uint32_t DST_BITMAP = 0x4;
constexpr std::uint32_t DSS_DISABLED = 0x20;
constexpr std::uint32_t DSS_MONO = 0x80;

// System colours used for the embossed disabled look: the 3-D highlight and the 3-D shadow.
constexpr OleColor kColour3DHighlight = 0x80000014;
constexpr OleColor kColour3DShadow = 0x80000010;

// A run of one row painted by rowRuns: x1 to x2, both inclusive.
struct ColourRun {
    std::int32_t x1 = 0;
    std::int32_t x2 = 0;
    OleColor colour = 0;
};

// One ellipse of a stack painted by nestedEllipses.
struct FilledEllipse {
    Rect box;
    OleColor colour = 0;
};

class Surface {
public:
    Surface();
    ~Surface();
    Surface(Surface&&) noexcept;
    Surface& operator=(Surface&&) noexcept;

    // Makes the image width by height pixels, each at most kMaxImageSide (no image for a zero size; the buffer
    // is kept when the size is unchanged), and fills it with colour. With a device pixel ratio other than 1
    // the size is in device pixels, which the primitives paint, while text and pictures are placed and sized
    // in pixels of ratio device pixels each, and drawn for the device pixels.
    void reset(std::int32_t width, std::int32_t height, OleColor colour, double ratio = 1.0);

    // The largest the image gets on either side: kMaxImageSide, unless a test sets less to see what part of a
    // larger image a control paints. Taken by the next reset.
    void setLargestSide(std::int32_t side) { m_LargestSide = side; }

    // How much the surface has laid out and converted for what it draws, for the tests and benchmarks that
    // check that it stays within what the image can show: the ellipses of the last stack, the glyphs and lines of
    // the last text laid out, and all the picture pixels copied and converted so far.
    struct Work {
        std::size_t stackEllipses = 0;
        std::size_t textGlyphs = 0;
        std::size_t textLines = 0;
        std::int64_t picturePixels = 0;
    };
    Work work() const;

    std::int32_t width() const { return m_Image.width(); }
    std::int32_t height() const { return m_Image.height(); }
    const QImage& image() const { return m_Image; }

    void box(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, OleColor colour);
    void line(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, OleColor colour);
    void point(std::int32_t x, std::int32_t y, OleColor colour);
    void fillRect(const Rect& rect, OleColor colour);
    void ellipse(const Rect& box, OleColor colour);
    // Runs of row y painted in order, as boxes one row high.
    void rowRuns(std::int32_t y, std::span<const ColourRun> runs);

    // The ellipses painted in order, each over the ones before. When every box lies inside the one before it
    // with the same centre (as a shrinking glow's boxes do), each row is painted from its layout (EllipseStack,
    // kept while the boxes and the image size stay the same) and every pixel is written once; otherwise the
    // ellipses are painted one after the other. Same pixels either way.
    void nestedEllipses(std::span<const FilledEllipse> ellipses);

    // DrawState with DST_TEXT or DST_PREFIXTEXT, at (x, y), measured by the platform, drawn transparently.
    // With the prefix form an ampersand underlines the next character and "&&" draws one "&".
    // DSS_DISABLED gives the embossed look: the text in the 3-D highlight colour one pixel right and down,
    // then in the 3-D shadow colour at (x, y); otherwise the text is drawn in foreColour.
    // Only what can reach into the image is laid out (see TextReach), so a text of any length costs what the
    // image shows; a text that fits in the image shows all of itself.
    void drawStateText(const QString& text, std::int32_t x, std::int32_t y, const QFont& font, OleColor foreColour,
                       std::uint32_t flags);

    // DrawState with DST_BITMAP or DST_ICON: the picture at (x, y), unscaled, clipped to cx by cy. A bitmap's
    // pixels are copied; an icon is blended by its alpha. The "ink" of a picture is, for a bitmap, every pixel
    // that is not white and, for an icon, every pixel at least half opaque. DSS_MONO paints the ink in the
    // brush colour (given without system colour translation, as a brush takes it); DSS_DISABLED paints the
    // ink embossed as for text. A form that does not match the picture's type draws nothing.
    void drawStatePicture(const Picture& picture, std::int32_t x, std::int32_t y, std::int32_t cx, std::int32_t cy,
                          std::uint32_t flags, std::optional<OleColor> brush = std::nullopt);

    // TextWidth and TextHeight: the text's size in pixels in the given font (the widest line, and the height
    // of all lines), ampersands counted as text, each rounded to whole pixels. The height counts every line;
    // the width, those lines and characters that can reach into the image from its top-left corner (TextReach),
    // which is the exact width of a text that fits in the image.
    QSize textExtent(const QFont& font, const QString& text);
    // The same measure of the whole text, without keeping it.
    static QSize measureText(const QFont& font, const QString& text);

    // How much of a text placed at (x, y) can reach into the image: its first `lines` lines and, of each, its
    // first `columns` characters (none at all when the text starts past the image's right or bottom edge). A
    // line is taken as at least half as high as the font's lines and a character as at least half a pixel wide,
    // with the font's line height of room on every side for glyphs that reach beyond their place. A text
    // within these fits in the image.
    struct TextReach {
        qsizetype lines = 0;
        qsizetype columns = 0;
        friend bool operator==(const TextReach&, const TextReach&) = default;
    };
    TextReach textReach(const QFont& font, double x, double y) const;

    // The pixel value of an OLE colour (system colours translated, unknown ones black).
    static QRgb pixel(OleColor colour);

private:
    struct Ink;
    // The image's pixels, made writable once per primitive.
    struct Pixels {
        QRgb* bits = nullptr;
        std::int64_t stride = 0; // pixels per row
        std::int32_t width = 0;
        std::int32_t height = 0;
        // x1..x2 inclusive, clipped to the image.
        void run(std::int64_t y, std::int64_t x1, std::int64_t x2, QRgb value) const
        {
            if (y < 0 || y >= height || x2 < 0 || x1 >= width || x1 > x2)
                return;
            x1 = x1 < 0 ? 0 : x1;
            x2 = x2 >= width ? width - 1 : x2;
            fill(bits + stride * y + x1, x2 - x1 + 1, value);
        }
        // Blocks of pixels become whole vector stores; most runs of a face are only a few pixels long.
        static void fill(QRgb* at, std::int64_t count, QRgb value)
        {
            for (; count >= 16; count -= 16, at += 16) {
                for (int i = 0; i < 16; ++i)
                    at[i] = value;
            }
            if (count >= 8) {
                for (int i = 0; i < 8; ++i)
                    at[i] = value;
                count -= 8;
                at += 8;
            }
            if (count >= 4) {
                for (int i = 0; i < 4; ++i)
                    at[i] = value;
                count -= 4;
                at += 4;
            }
            for (; count > 0; --count)
                *at++ = value;
        }
    };
    Pixels pixels();
    Pixels m_Pixels; // valid while the image is not shared with a copy
    void drawInk(const Ink& ink, std::int32_t x, std::int32_t y, QRgb colour, bool scaled);
    static void paintPieces(QRgb* line, const EllipseStack::Pieces& pieces, std::span<const QRgb> values);

    // The last stack of nested ellipses: its layout and its boxes and pixel values, kept so that painting
    // the same stack again (in any colours) neither lays it out again nor allocates.
    EllipseStack m_EllipseStack;
    std::vector<Rect> m_StackBoxes;
    std::vector<QRgb> m_StackValues;
    const std::vector<QGlyphRun>& laidOut(const QString& text, const QFont& font, bool prefix, const TextReach& reach);

    QImage m_Image;
    std::int32_t m_LargestSide = kMaxImageSide;
    std::int64_t m_PicturePixels = 0;
    // A control redraws the same caption in the same font again and again: the last measurement and the
    // last laid-out text are kept, so that shaping runs only when the text or the font changes.
    struct Measured {
        QString text;
        QFont font;
        TextReach reach;
        QSize extent;
    };
    std::optional<Measured> m_Measured;
    struct LaidOut {
        QString text;
        QFont font;
        bool prefix = false;
        TextReach reach;
        std::vector<QGlyphRun> glyphs; // positioned relative to the text's top-left corner
        int lines = 0;
    };
    std::optional<LaidOut> m_LaidOut;

    // A picture made ready to draw, kept while the part of it that shows stays within the prepared part of the
    // same picture: that part as it is (a bitmap's pixels made opaque), or its ink.
    struct PreparedPicture {
        qint64 key = 0; // the picture's pixels
        bool bitmap = false;
        QRect drawn; // the part of the picture that is drawn, clipped to its size
        QRect part;  // the part of that prepared
        bool holds(const Picture& picture, bool ofBitmap, const QRect& drawnPart, const QRect& shown) const;
    };
    struct PreparedPixels : PreparedPicture {
        QImage image;
    };
    struct PreparedInk;
    std::optional<PreparedPixels> m_PreparedPixels;
    std::unique_ptr<PreparedInk> m_PreparedInk;
    bool m_PictureDrawn = false;
    QRect shownPart(const QRect& drawn, std::int32_t x, std::int32_t y) const;
    PreparedPicture preparing(const Picture& picture, bool bitmap, const QRect& drawn, const QRect& shown);
    const PreparedPixels& preparedPixels(const Picture& picture, bool bitmap, const QRect& drawn, const QRect& shown);
    const PreparedInk& preparedInk(const Picture& picture, bool bitmap, const QRect& drawn, const QRect& shown);
};

} // namespace platform
