/*
 * Paints a control's client area into an RGB32 QImage. reset sizes and fills the image and must
 * come before any drawing. Each primitive turns its OLE colour into a pixel once through pixel(),
 * then writes clipped horizontal runs through run(), which keeps every write inside the image.
 * Text is measured against a fixed 96 dpi device and drawn with QPainter. A picture is either
 * composited with QPainter or reduced to an Ink mask, which is then painted pixel by pixel for the
 * silhouette and embossed forms.
 */
#include "platform/surface.h"

#include "platform/colour.h"
#include "platform/ellipse_rows.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace platform {
namespace {

// Text is measured and drawn at the platform's 96 pixels per inch, whatever the screen says.
constexpr int kDotsPerMeter96 = 3780;

// A one-pixel image at 96 dpi, built once, serves as the paint device for font metrics, so
// measurements do not follow the screen's resolution.
const QImage& measuringDevice()
{
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        image.setDotsPerMeterX(kDotsPerMeter96);
        image.setDotsPerMeterY(kDotsPerMeter96);
        return image;
    }();
    return device;
}

QRgb fromRgbValue(OleColor value)
{
    // Swaps the red and blue bytes and forces full alpha, dropping the top byte: OLE 0x000000FF
    // (red) becomes 0xFFFF0000.
    return 0xFF000000u | ((value & 0xFFu) << 16) | (value & 0xFF00u) | ((value >> 16) & 0xFFu);
}

// A step of a slanted line: the offset along the shorter axis nearest to the ideal line, ties toward the start.
std::int32_t minorOffset(std::int64_t step, std::int64_t major, std::int64_t minor)
{
    // Rounds step * minor / major to the nearest integer with ties going down, which is toward the
    // start. With major 4 and minor 2, step 1 gives (4 + 3) / 8 = 0 for the ideal 0.5, and step 3
    // gives 15 / 8 = 1 for 1.5.
    return static_cast<std::int32_t>((2 * step * minor + major - 1) / (2 * major));
}

} // namespace

// Which pixels of a picture count as drawn for the silhouette and embossed forms.
struct Surface::Ink {
    // on holds width * height bytes, row by row, nonzero where the pixel is ink.
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::vector<unsigned char> on;
};

QRgb Surface::pixel(OleColor colour)
{
    if (!isSystemColour(colour))
        return fromRgbValue(colour);
    // A system colour that translateColour cannot resolve falls back to 0, which is black.
    return fromRgbValue(translateColour(colour).value_or(0));
}

void Surface::reset(std::int32_t width, std::int32_t height, OleColor colour)
{
    // Negative sizes count as zero, and a zero side leaves a null image that no primitive writes
    // to.
    width = std::max(width, 0);
    height = std::max(height, 0);
    // The buffer is reallocated only when the size changes; at the same size it is just refilled.
    if (m_Image.width() != width || m_Image.height() != height) {
        m_Image = width > 0 && height > 0 ? QImage(width, height, QImage::Format_RGB32) : QImage();
        m_Image.setDotsPerMeterX(kDotsPerMeter96);
        m_Image.setDotsPerMeterY(kDotsPerMeter96);
    }
    if (!m_Image.isNull())
        m_Image.fill(pixel(colour));
}

// Clips an inclusive run x1..x2 to the image; rows outside it, and runs that are empty after
// clipping, write nothing.
void Surface::run(std::int32_t y, std::int32_t x1, std::int32_t x2, QRgb value)
{
    if (y < 0 || y >= m_Image.height())
        return;
    x1 = std::max(x1, 0);
    x2 = std::min(x2, m_Image.width() - 1);
    if (x1 > x2)
        return;
    auto* row = reinterpret_cast<QRgb*>(m_Image.scanLine(y));
    std::fill(row + x1, row + x2 + 1, value);
}

void Surface::box(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, OleColor colour)
{
    const QRgb value = pixel(colour);
    const auto [top, bottom] = std::minmax(y1, y2);
    const auto [left, right] = std::minmax(x1, x2);
    // Only rows inside the image are visited, so a huge box costs only the rows that show.
    for (std::int32_t y = std::max(top, 0); y <= std::min(bottom, m_Image.height() - 1); ++y)
        run(y, left, right, value);
}

void Surface::fillRect(const Rect& rect, OleColor colour)
{
    if (IsRectEmpty(rect))
        return;
    // A RECT excludes its right column and bottom row: {0, 0, 3, 2} paints columns 0..2 of rows
    // 0..1.
    box(rect.left, rect.top, rect.right - 1, rect.bottom - 1, colour);
}

void Surface::point(std::int32_t x, std::int32_t y, OleColor colour)
{
    run(y, x, x, pixel(colour));
}

void Surface::line(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, OleColor colour)
{
    const QRgb value = pixel(colour);
    // A horizontal line stops short of the second point in either direction: from x 5 to x 2 it
    // paints 3..5.
    if (y1 == y2) {
        if (x1 < x2)
            run(y1, x1, x2 - 1, value);
        else if (x1 > x2)
            run(y1, x2 + 1, x1, value);
        return;
    }
    // The deltas are taken in 64 bits so that extreme coordinates cannot overflow.
    const std::int64_t dx = std::int64_t{x2} - x1;
    const std::int64_t dy = std::int64_t{y2} - y1;
    const std::int32_t sx = dx < 0 ? -1 : 1;
    const std::int32_t sy = dy < 0 ? -1 : 1;
    const std::int64_t ax = std::abs(dx);
    const std::int64_t ay = std::abs(dy);
    // The longer axis drives the loop, and i stops before the full length, so the end point is
    // never painted. A vertical line takes the else branch with a minor offset of 0. Two equal
    // points paint nothing.
    if (ax >= ay) {
        for (std::int64_t i = 0; i < ax; ++i)
            run(y1 + sy * minorOffset(i, ax, ay), static_cast<std::int32_t>(x1 + sx * i),
                static_cast<std::int32_t>(x1 + sx * i), value);
    } else {
        for (std::int64_t i = 0; i < ay; ++i) {
            const auto x = x1 + sx * minorOffset(i, ay, ax);
            run(static_cast<std::int32_t>(y1 + sy * i), x, x, value);
        }
    }
}

void Surface::ellipse(const Rect& box, OleColor colour)
{
    if (IsRectEmpty(box))
        return;
    const QRgb value = pixel(colour);
    // Rows are limited to both the box and the image, and ellipseRow may give no run for a row.
    for (std::int32_t y = std::max(box.top, 0); y < std::min(box.bottom, m_Image.height()); ++y) {
        if (const auto row = ellipseRow(box, y))
            run(y, row->first, row->last, value);
    }
}

void Surface::nestedEllipses(std::span<const FilledEllipse> ellipses)
{
    // Boxes that share a centre and shrink give ellipses inside each other, so their runs nest in every row.
    bool nested = true;
    // Each box must share its predecessor's centre, compared as sums of opposite edges in 64 bits,
    // and must not start before it on the left or top.
    for (std::size_t i = 1; i < ellipses.size() && nested; ++i) {
        const Rect& outer = ellipses[i - 1].box;
        const Rect& inner = ellipses[i].box;
        nested = std::int64_t{outer.left} + outer.right == std::int64_t{inner.left} + inner.right
            && std::int64_t{outer.top} + outer.bottom == std::int64_t{inner.top} + inner.bottom
            && inner.left >= outer.left && inner.top >= outer.top;
    }
    // When the boxes do not nest, each ellipse is painted in turn, later ones over earlier ones.
    if (!nested) {
        for (const auto& e : ellipses)
            ellipse(e.box, e.colour);
        return;
    }

    std::vector<QRgb> values;
    values.reserve(ellipses.size());
    for (const auto& e : ellipses)
        values.push_back(pixel(e.colour));
    std::vector<RowSpan> runs;
    runs.reserve(ellipses.size());
    // Only the first box's rows are scanned, since every later box lies inside it.
    const std::int32_t first = ellipses.empty() ? 0 : std::max(ellipses.front().box.top, 0);
    const std::int32_t end = ellipses.empty() ? 0 : std::min(ellipses.front().box.bottom, m_Image.height());
    for (std::int32_t y = first; y < end; ++y) {
        runs.clear();
        for (const auto& e : ellipses) {
            const auto row = ellipseRow(e.box, y);
            if (!row)
                break; // the inner ones have no pixel in this row either
            runs.push_back(*row);
        }
        // Each ellipse shows where the next one does not cover it: its left and right ends, or all of it.
        for (std::size_t k = 0; k < runs.size(); ++k) {
            if (k + 1 < runs.size()) {
                // Only the parts of ellipse k that ellipse k + 1 leaves uncovered are painted:
                // rows [2, 9] and [4, 7] give 2..3 and 8..9 to the outer colour and 4..7 to the
                // inner one, each pixel once. Empty pieces are skipped by run.
                run(y, runs[k].first, runs[k + 1].first - 1, values[k]);
                run(y, runs[k + 1].last + 1, runs[k].last, values[k]);
            } else {
                run(y, runs[k].first, runs[k].last, values[k]);
            }
        }
    }
}

std::int32_t Surface::textWidth(const QFont& font, const QString& text)
{
    // Lines are split at '\n' and ampersands are measured as text. The widest advance is rounded
    // to the nearest pixel, and empty text gives 0.
    const QFontMetricsF metrics(font, &measuringDevice());
    double widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return static_cast<std::int32_t>(std::nearbyint(widest));
}

std::int32_t Surface::textHeight(const QFont& font, const QString& text)
{
    const QFontMetricsF metrics(font, &measuringDevice());
    // The line count is one more than the number of newlines, so empty text is one line high; the
    // product is rounded only once, at the end.
    const auto lines = text.count(QLatin1Char('\n')) + 1;
    return static_cast<std::int32_t>(std::nearbyint(metrics.height() * static_cast<double>(lines)));
}

void Surface::drawText(const QString& text, std::int32_t x, std::int32_t y, const QFont& font, QRgb colour, bool prefix)
{
    QPainter painter(&m_Image);
    painter.setFont(font);
    painter.setPen(QColor::fromRgb(colour));
    // With a zero-size rectangle and TextDontClip, the text starts at (x, y) and is clipped only
    // by the image.
    int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip;
    if (prefix)
        flags |= Qt::TextShowMnemonic;
    painter.drawText(QRect(x, y, 0, 0), flags, text);
}

void Surface::drawStateText(const QString& text, std::int32_t x, std::int32_t y, const QFont& font,
                            OleColor foreColour, std::uint32_t flags)
{
    // The low four bits select the form; the DSS_ state flags sit above them.
    const std::uint32_t form = flags & 0xF;
    if (m_Image.isNull() || text.isEmpty() || (form != DST_TEXT && form != DST_PREFIXTEXT))
        return;
    const bool prefix = form == DST_PREFIXTEXT;
    if (flags & DSS_DISABLED) {
        // The highlight goes first, one pixel right and down, and the shadow is drawn over it, so
        // the shadow wins where the two overlap.
        drawText(text, x + 1, y + 1, font, pixel(kColour3DHighlight), prefix);
        drawText(text, x, y, font, pixel(kColour3DShadow), prefix);
    } else {
        drawText(text, x, y, font, pixel(foreColour), prefix);
    }
}

void Surface::drawInk(const Ink& ink, std::int32_t x, std::int32_t y, QRgb colour)
{
    for (std::int32_t row = 0; row < ink.height; ++row) {
        for (std::int32_t column = 0; column < ink.width; ++column) {
            // Each ink pixel goes through run, so pixels outside the image are dropped one by one.
            if (ink.on[static_cast<std::size_t>(row * ink.width + column)])
                run(y + row, x + column, x + column, colour);
        }
    }
}

void Surface::drawStatePicture(const Picture& picture, std::int32_t x, std::int32_t y, std::int32_t cx, std::int32_t cy,
                               std::uint32_t flags, std::optional<OleColor> brush)
{
    const std::uint32_t form = flags & 0xF;
    const bool bitmap = form == DST_BITMAP && picture.type == PictureType::Bitmap;
    const bool icon = form == DST_ICON && picture.type == PictureType::Icon;
    if (m_Image.isNull() || picture.image.isNull() || (!bitmap && !icon))
        return;
    // Only the part within both cx by cy and the picture's size is copied. Converting to ARGB32
    // lets the scanlines be read as QRgb.
    const QImage source = picture.image.copy(0, 0, std::min(cx, picture.image.width()), std::min(cy, picture.image.height()))
                              .convertToFormat(QImage::Format_ARGB32);
    if (source.isNull())
        return;

    if (flags & (DSS_DISABLED | DSS_MONO)) {
        Ink ink{source.width(), source.height(), {}};
        ink.on.resize(static_cast<std::size_t>(ink.width) * static_cast<std::size_t>(ink.height));
        for (std::int32_t row = 0; row < ink.height; ++row) {
            const auto* pixels = reinterpret_cast<const QRgb*>(source.constScanLine(row));
            for (std::int32_t column = 0; column < ink.width; ++column) {
                const QRgb p = pixels[column];
                ink.on[static_cast<std::size_t>(row * ink.width + column)] =
                    bitmap ? (p & 0x00FFFFFFu) != 0x00FFFFFFu : qAlpha(p) >= 128;
            }
        }
        if (flags & DSS_DISABLED) {
            drawInk(ink, x + 1, y + 1, pixel(kColour3DHighlight));
            drawInk(ink, x, y, pixel(kColour3DShadow));
        } else {
            // The brush is masked to its low 24 bits, so a system colour index is not translated;
            // with no brush the ink is black.
            drawInk(ink, x, y, fromRgbValue(brush.value_or(0) & 0x00FFFFFFu));
        }
        return;
    }

    QPainter painter(&m_Image);
    // A bitmap replaces the pixels beneath it and is made opaque by the RGB32 conversion, while an
    // icon is blended over them by its alpha.
    painter.setCompositionMode(bitmap ? QPainter::CompositionMode_Source : QPainter::CompositionMode_SourceOver);
    painter.drawImage(x, y, bitmap ? source.convertToFormat(QImage::Format_RGB32) : source);
}

} // namespace platform
