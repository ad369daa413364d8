#include "platform/pixels/surface.h"

#include "platform/pixels/colour.h"
#include "platform/pixels/ellipse_rows.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QString>
#include <QStringList>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <vector>

namespace platform {
namespace {

// Text is measured and drawn at the platform's 96 pixels per inch, whatever the screen says.
constexpr int kDotsPerMeter96 = 3780;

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

// A measure in whole pixels, held to what an int holds.
int wholePixels(double value)
{
    return static_cast<int>(std::min(std::nearbyint(value), static_cast<double>(std::numeric_limits<int>::max())));
}

// dst[i] = src[-i] for i below count: a run of pixels copied from its mirror image.
void mirrorPixels(QRgb* dst, const QRgb* src, std::int64_t count)
{
    for (std::int64_t i = 0; i < count; ++i)
        dst[i] = src[-i];
}

QRgb fromRgbValue(OleColor value)
{
    return 0xFF000000u | ((value & 0xFFu) << 16) | (value & 0xFF00u) | ((value >> 16) & 0xFFu);
}

// A step of a slanted line: the offset along the shorter axis nearest to the ideal line, ties toward the start;
// that is (2 step minor + major - 1) / (2 major), taken apart so that no product leaves 64 bits (all of them
// are below 2^32).
std::int64_t minorOffset(std::uint64_t step, std::uint64_t major, std::uint64_t minor)
{
    const std::uint64_t product = step * minor;
    const std::uint64_t rest = product % major;
    return static_cast<std::int64_t>(product / major + (2 * rest + major - 1) / (2 * major));
}

// The steps i of 0 <= i < count at which start + direction * i lies in 0 <= v < size: from, up to to.
struct Steps {
    std::int64_t from = 0;
    std::int64_t to = 0;
};
Steps stepsInside(std::int64_t start, std::int64_t direction, std::int64_t count, std::int64_t size)
{
    const std::int64_t first = direction > 0 ? -start : start - (size - 1);
    const std::int64_t last = direction > 0 ? size - 1 - start : start;
    return {std::max<std::int64_t>(first, 0), std::min(last + 1, count)};
}

} // namespace

Surface::Surface() = default;
Surface::~Surface() = default;
Surface::Surface(Surface&&) noexcept = default;
Surface& Surface::operator=(Surface&&) noexcept = default;

// Which pixels of a picture count as drawn for the silhouette and embossed forms.
struct Surface::Ink {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::vector<unsigned char> on;
    const unsigned char* row(std::int32_t y) const { return on.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width); }
};

struct Surface::PreparedInk : PreparedPicture {
    Ink ink;
};

QRgb Surface::pixel(OleColor colour)
{
    if (!isSystemColour(colour))
        return fromRgbValue(colour);
    return fromRgbValue(translateColour(colour).value_or(0));
}

void Surface::reset(std::int32_t width, std::int32_t height, OleColor colour, double ratio)
{
    const std::int32_t largest = std::clamp(m_LargestSide, 0, kMaxImageSide);
    width = std::clamp(width, 0, largest);
    height = std::clamp(height, 0, largest);
    if (m_Image.width() != width || m_Image.height() != height) {
        m_Image = width > 0 && height > 0 ? QImage(width, height, QImage::Format_RGB32) : QImage();
        m_Image.setDotsPerMeterX(kDotsPerMeter96);
        m_Image.setDotsPerMeterY(kDotsPerMeter96);
    }
    m_Image.setDevicePixelRatio(ratio);
    m_Pixels = {};
    // A picture prepared for the paint before this one, and drawn in none since, is let go.
    if (!m_PictureDrawn) {
        m_PreparedPixels.reset();
        m_PreparedInk.reset();
    }
    m_PictureDrawn = false;
    if (!m_Image.isNull())
        m_Image.fill(pixel(colour));
}

Surface::Work Surface::work() const
{
    Work work{m_StackBoxes.size(), 0, 0, m_PicturePixels};
    if (m_LaidOut) {
        work.textLines = static_cast<std::size_t>(m_LaidOut->lines);
        for (const QGlyphRun& run : m_LaidOut->glyphs)
            work.textGlyphs += static_cast<std::size_t>(run.glyphIndexes().size());
    }
    return work;
}

Surface::Pixels Surface::pixels()
{
    if (m_Image.isNull())
        return {};
    // A caller may still hold a copy of the image: bits() then gives the image its own pixels first.
    // (Painters, which may move the pixels, forget the cached pointer when they are done.)
    if (!m_Pixels.bits || !m_Image.isDetached())
        m_Pixels = {reinterpret_cast<QRgb*>(m_Image.bits()), m_Image.bytesPerLine() / 4, m_Image.width(), m_Image.height()};
    return m_Pixels;
}

void Surface::box(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, OleColor colour)
{
    const QRgb value = pixel(colour);
    const auto [top, bottom] = std::minmax(y1, y2);
    const auto [left, right] = std::minmax(x1, x2);
    if (left <= 0 && top <= 0 && right >= width() - 1 && bottom >= height() - 1) {
        // The whole image, as the faces' first fill covers it: the image fills itself fastest.
        if (!m_Image.isNull())
            m_Image.fill(value);
        m_Pixels = {};
        return;
    }
    const Pixels out = pixels();
    for (std::int32_t y = std::max(top, 0); y <= std::min(bottom, out.height - 1); ++y)
        out.run(y, left, right, value);
}

void Surface::rowRuns(std::int32_t y, std::span<const ColourRun> runs)
{
    const Pixels out = pixels();
    if (y < 0 || y >= out.height || runs.empty())
        return;
    QRgb* const line = out.bits + out.stride * y;
    // Runs come in pairs of one colour (a run and its mirror image): each colour is looked up once.
    OleColor colour = runs.front().colour;
    QRgb value = pixel(colour);
    for (const ColourRun& r : runs) {
        if (r.colour != colour) {
            colour = r.colour;
            value = pixel(colour);
        }
        const std::int32_t x1 = std::max(std::min(r.x1, r.x2), 0);
        const std::int32_t x2 = std::min(std::max(r.x1, r.x2), out.width - 1);
        if (x1 <= x2)
            Pixels::fill(line + x1, std::int64_t{x2} - x1 + 1, value);
    }
}

void Surface::fillRect(const Rect& rect, OleColor colour)
{
    if (IsRectEmpty(rect))
        return;
    box(rect.left, rect.top, rect.right - 1, rect.bottom - 1, colour);
}

void Surface::point(std::int32_t x, std::int32_t y, OleColor colour)
{
    pixels().run(y, x, x, pixel(colour));
}

void Surface::line(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, OleColor colour)
{
    const QRgb value = pixel(colour);
    const Pixels out = pixels();
    if (y1 == y2) {
        if (x1 < x2)
            out.run(y1, x1, x2 - 1, value);
        else if (x1 > x2)
            out.run(y1, x2 + 1, x1, value);
        return;
    }
    const std::int64_t dx = std::int64_t{x2} - x1;
    const std::int64_t dy = std::int64_t{y2} - y1;
    const std::int64_t sx = dx < 0 ? -1 : 1;
    const std::int64_t sy = dy < 0 ? -1 : 1;
    const std::int64_t ax = std::abs(dx);
    const std::int64_t ay = std::abs(dy);
    // Only the steps whose pixel is in a column (a row, for a steep line) of the image are walked.
    if (ax >= ay) {
        const Steps steps = stepsInside(x1, sx, ax, out.width);
        for (std::int64_t i = steps.from; i < steps.to; ++i) {
            const std::int64_t x = x1 + sx * i;
            out.run(y1 + sy * minorOffset(static_cast<std::uint64_t>(i), ax, ay), x, x, value);
        }
    } else {
        const Steps steps = stepsInside(y1, sy, ay, out.height);
        for (std::int64_t i = steps.from; i < steps.to; ++i) {
            const std::int64_t x = x1 + sx * minorOffset(static_cast<std::uint64_t>(i), ay, ax);
            out.run(y1 + sy * i, x, x, value);
        }
    }
}

void Surface::ellipse(const Rect& box, OleColor colour)
{
    if (IsRectEmpty(box))
        return;
    const QRgb value = pixel(colour);
    const Pixels out = pixels();
    const EllipseRows shape(box);
    for (std::int32_t y = std::max(box.top, 0); y < std::min(box.bottom, out.height); ++y) {
        if (const auto row = shape.row(y))
            out.run(y, row->first, row->last, value);
    }
}

void Surface::nestedEllipses(std::span<const FilledEllipse> ellipses)
{
    m_StackBoxes.clear();
    for (const auto& e : ellipses)
        m_StackBoxes.push_back(e.box);
    if (!EllipseStack::nests(m_StackBoxes)) {
        for (const auto& e : ellipses)
            ellipse(e.box, e.colour);
        return;
    }
    const Pixels out = pixels();
    if (!out.bits)
        return;
    m_EllipseStack.layOut(m_StackBoxes, out.width, out.height);
    m_StackValues.clear();
    for (const auto& e : ellipses)
        m_StackValues.push_back(pixel(e.colour));
    for (std::int32_t y = m_EllipseStack.firstRow(); y < m_EllipseStack.endRow(); ++y) {
        QRgb* const line = out.bits + out.stride * y;
        const EllipseStack::Row row = m_EllipseStack.row(y);
        if (row.sameAs >= 0) {
            const QRgb* const same = out.bits + out.stride * row.sameAs;
            if (row.spanFrom <= row.spanTo)
                std::copy(same + row.spanFrom, same + row.spanTo + 1, line + row.spanFrom);
            continue;
        }
        paintPieces(line, row.left, m_StackValues);
        if (row.mirrorFrom <= row.mirrorTo)
            mirrorPixels(line + row.mirrorFrom, line + (row.mirrorSum - row.mirrorFrom), row.mirrorTo - row.mirrorFrom + 1);
        paintPieces(line, row.right, m_StackValues);
    }
}

// Pieces are consecutive: a piece may be written in whole blocks of four pixels, the pixels past its end
// belonging to the pieces after it, which are written next, as long as the blocks stay inside the pieces'
// span. The glow's pieces are mostly a few pixels long.
void Surface::paintPieces(QRgb* line, const EllipseStack::Pieces& pieces, std::span<const QRgb> values)
{
    std::int32_t x = pieces.x;
    for (const EllipseStack::Piece& piece : pieces.pieces) {
        const QRgb value = values[piece.ring];
        QRgb* const at = line + x;
        if (x + piece.length + 3 <= pieces.end) {
            const QRgb block[4] = {value, value, value, value};
            std::int32_t written = 0;
            do {
                std::memcpy(at + written, block, sizeof block);
                written += 4;
            } while (written < piece.length);
        } else {
            Pixels::fill(at, piece.length, value);
        }
        x += piece.length;
    }
}

QSize Surface::measureText(const QFont& font, const QString& text)
{
    const QFontMetricsF metrics(font, &measuringDevice());
    const QStringList lines = text.split(QLatin1Char('\n'));
    double widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, metrics.horizontalAdvance(line));
    const double height = metrics.height() * static_cast<double>(lines.size());
    return QSize(wholePixels(widest), wholePixels(height));
}

Surface::TextReach Surface::textReach(const QFont& font, double x, double y) const
{
    const double lineHeight = QFontMetricsF(font, &measuringDevice()).height();
    const double room = std::ceil(lineHeight) + 2;
    const QSizeF image = m_Image.deviceIndependentSize();
    const double right = image.width() + room - std::min(x, 0.0);
    const double below = image.height() + room - std::min(y, 0.0);
    if (x >= image.width() + room || y >= image.height() + room)
        return {};
    const auto count = [](double length, double each) { return static_cast<qsizetype>(std::ceil(length / each)) + 1; };
    return {count(below, std::max(lineHeight / 2, 1.0)), count(right, 0.5)};
}

QSize Surface::textExtent(const QFont& font, const QString& text)
{
    const TextReach reach = textReach(font, 0, 0);
    if (m_Measured && m_Measured->text == text && m_Measured->font == font && m_Measured->reach == reach)
        return m_Measured->extent;
    // Every line counts for the height; the lines and characters within reach for the width.
    const QFontMetricsF metrics(font, &measuringDevice());
    const QStringView all(text);
    const qsizetype lines = all.count(QLatin1Char('\n')) + 1;
    double widest = 0;
    qsizetype start = 0;
    for (qsizetype line = 0; line < std::min(lines, reach.lines); ++line) {
        qsizetype end = all.indexOf(QLatin1Char('\n'), start);
        if (end < 0)
            end = all.size();
        widest = std::max(widest, metrics.horizontalAdvance(all.mid(start, std::min(end - start, reach.columns)).toString()));
        start = end + 1;
    }
    const double height = metrics.height() * static_cast<double>(lines);
    m_Measured = Measured{text, font, reach, QSize(wholePixels(widest), wholePixels(height))};
    return m_Measured->extent;
}

namespace {

// A line feed and the layout's own line separator each start a line.
bool startsLine(QChar c)
{
    return c == QLatin1Char('\n') || c == QChar(QChar::LineSeparator);
}

// The glyph runs of every line of the layout, the runs of one font and one look (underlined or not) joined into
// one in the order of the lines, as the layout itself gives them all; here in one pass over the lines.
std::vector<QGlyphRun> joinedGlyphRuns(const QTextLayout& layout)
{
    struct Joined {
        QGlyphRun run;
        QList<quint32> indexes;
        QList<QPointF> positions;
        QRectF bounds;
        bool joined = false;
    };
    std::vector<Joined> all;
    const auto length = static_cast<int>(layout.text().size());
    for (int i = 0; i < layout.lineCount(); ++i) {
        for (const QGlyphRun& run : layout.lineAt(i).glyphRuns(0, length)) {
            const auto same = std::find_if(all.begin(), all.end(), [&run](const Joined& j) {
                return j.run.rawFont() == run.rawFont() && j.run.flags() == run.flags();
            });
            if (same == all.end()) {
                all.push_back({run, {}, {}, {}, false});
            } else if (same->run.isEmpty() && !same->joined) {
                same->run = run;
            } else {
                if (!same->joined) {
                    same->indexes = same->run.glyphIndexes();
                    same->positions = same->run.positions();
                    same->bounds = same->run.boundingRect();
                    same->joined = true;
                }
                same->indexes += run.glyphIndexes();
                same->positions += run.positions();
                same->bounds = same->bounds.united(run.boundingRect());
            }
        }
    }
    std::vector<QGlyphRun> runs;
    runs.reserve(all.size());
    for (Joined& j : all) {
        if (j.joined) {
            j.run.setGlyphIndexes(j.indexes);
            j.run.setPositions(j.positions);
            j.run.setBoundingRect(j.bounds);
        }
        runs.push_back(j.run);
    }
    return runs;
}

} // namespace

const std::vector<QGlyphRun>& Surface::laidOut(const QString& text, const QFont& font, bool prefix, const TextReach& reach)
{
    if (m_LaidOut && m_LaidOut->prefix == prefix && m_LaidOut->reach == reach && m_LaidOut->text == text
        && m_LaidOut->font == font)
        return m_LaidOut->glyphs;
    // The prefix form: "&&" shows one ampersand, "&x" shows x underlined, a final "&" shows nothing. Of the
    // text, only what is within reach of the image is laid out.
    QString shown;
    QList<QTextLayout::FormatRange> underlines;
    qsizetype lines = 0;
    qsizetype lineStart = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (i - lineStart >= reach.columns) {
            // The rest of the line lies past the image.
            while (i < text.size() && !startsLine(text[i]))
                ++i;
            if (i == text.size())
                break;
        } else if (prefix && text[i] == QLatin1Char('&')) {
            if (++i == text.size())
                break;
            if (text[i] != QLatin1Char('&')) {
                QTextCharFormat underlined;
                underlined.setFontUnderline(true);
                const bool pair = text[i].isHighSurrogate() && i + 1 < text.size() && i + 1 - lineStart < reach.columns;
                underlines.append({static_cast<int>(shown.size()), pair ? 2 : 1, underlined});
            }
        }
        if (startsLine(text[i])) {
            if (++lines == reach.lines)
                break;
            lineStart = i + 1;
            shown += QChar(QChar::LineSeparator);
        } else {
            shown += text[i];
        }
    }
    QTextLayout layout(shown, font, &measuringDevice());
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.setFormats(underlines);
    layout.beginLayout();
    double top = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(1e6);
        line.setPosition(QPointF(0, top));
        top += line.height();
    }
    layout.endLayout();
    // Shaped once: drawing the glyph runs again does not shape the text again.
    m_LaidOut = LaidOut{text, font, prefix, reach, joinedGlyphRuns(layout), layout.lineCount()};
    return m_LaidOut->glyphs;
}

void Surface::drawStateText(const QString& text, std::int32_t x, std::int32_t y, const QFont& font,
                            OleColor foreColour, std::uint32_t flags)
{
    const std::uint32_t form = flags & 0xF;
    if (m_Image.isNull() || text.isEmpty() || (form != DST_TEXT && form != DST_PREFIXTEXT))
        return;
    const TextReach reach = textReach(font, x, y);
    if (reach.lines == 0)
        return;
    const std::vector<QGlyphRun>& glyphs = laidOut(text, font, form == DST_PREFIXTEXT, reach);
    QPainter painter(&m_Image);
    const auto draw = [&](std::int32_t left, std::int32_t top, QRgb colour) {
        painter.setPen(QColor::fromRgb(colour));
        for (const QGlyphRun& run : glyphs)
            painter.drawGlyphRun(QPointF(left, top), run);
    };
    if (flags & DSS_DISABLED) {
        draw(x + 1, y + 1, pixel(kColour3DHighlight));
        draw(x, y, pixel(kColour3DShadow));
    } else {
        draw(x, y, pixel(foreColour));
    }
    m_Pixels = {};
}

void Surface::drawInk(const Ink& ink, std::int32_t x, std::int32_t y, QRgb colour, bool scaled)
{
    if (scaled) {
        // Each pixel of the ink covers ratio device pixels: drawn as an image of the ink, scaled.
        QImage shape(ink.width, ink.height, QImage::Format_ARGB32_Premultiplied);
        for (std::int32_t row = 0; row < ink.height; ++row) {
            auto* line = reinterpret_cast<QRgb*>(shape.scanLine(row));
            const unsigned char* on = ink.row(row);
            for (std::int32_t column = 0; column < ink.width; ++column)
                line[column] = on[column] ? colour : 0;
        }
        QPainter painter(&m_Image);
        painter.drawImage(x, y, shape);
        painter.end();
        m_Pixels = {};
        return;
    }
    const Pixels out = pixels();
    for (std::int32_t row = 0; row < ink.height; ++row) {
        const unsigned char* on = ink.row(row);
        for (std::int32_t column = 0; column < ink.width;) {
            if (!on[column]) {
                ++column;
                continue;
            }
            const std::int32_t first = column;
            while (column < ink.width && on[column])
                ++column;
            out.run(std::int64_t{y} + row, std::int64_t{x} + first, std::int64_t{x} + column - 1, colour);
        }
    }
}

// The part of the picture, drawn at (x, y) and clipped to `drawn`, that can show: what lands in the image, with
// a pixel more on each side for the embossed copy one pixel right and down and for the rounding of device pixels.
QRect Surface::shownPart(const QRect& drawn, std::int32_t x, std::int32_t y) const
{
    const QSizeF image = m_Image.deviceIndependentSize();
    const auto span = [](std::int64_t at, std::int32_t size, double room) {
        const std::int64_t first = std::max<std::int64_t>(-at - 2, 0);
        const std::int64_t end = std::min<std::int64_t>(size, static_cast<std::int64_t>(std::ceil(room)) - at + 1);
        return std::make_pair(first, end);
    };
    const auto [left, right] = span(x, drawn.width(), image.width());
    const auto [top, bottom] = span(y, drawn.height(), image.height());
    if (left >= right || top >= bottom)
        return {};
    return QRect(static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left), static_cast<int>(bottom - top));
}

bool Surface::PreparedPicture::holds(const Picture& picture, bool ofBitmap, const QRect& drawnPart, const QRect& shown) const
{
    return key == picture.image.cacheKey() && bitmap == ofBitmap && drawn == drawnPart && part.contains(shown);
}

// The part to prepare for the part that shows: two pixels more around it, within what is drawn, so that the
// pressed look, one pixel right and down, is drawn from the same prepared part.
Surface::PreparedPicture Surface::preparing(const Picture& picture, bool bitmap, const QRect& drawn, const QRect& shown)
{
    const QRect part = shown.adjusted(-2, -2, 2, 2).intersected(drawn);
    m_PicturePixels += std::int64_t{part.width()} * part.height();
    return {picture.image.cacheKey(), bitmap, drawn, part};
}

const Surface::PreparedPixels& Surface::preparedPixels(const Picture& picture, bool bitmap, const QRect& drawn,
                                                       const QRect& shown)
{
    if (m_PreparedPixels && m_PreparedPixels->holds(picture, bitmap, drawn, shown))
        return *m_PreparedPixels;
    m_PreparedPixels.reset();
    const PreparedPicture prepared = preparing(picture, bitmap, drawn, shown);
    QImage source = picture.image.copy(prepared.part).convertToFormat(QImage::Format_ARGB32);
    // A bitmap is copied as it is: its pixels made opaque.
    if (bitmap)
        source = source.convertToFormat(QImage::Format_RGB32);
    m_PreparedPixels = PreparedPixels{prepared, std::move(source)};
    return *m_PreparedPixels;
}

const Surface::PreparedInk& Surface::preparedInk(const Picture& picture, bool bitmap, const QRect& drawn, const QRect& shown)
{
    if (m_PreparedInk && m_PreparedInk->holds(picture, bitmap, drawn, shown))
        return *m_PreparedInk;
    m_PreparedInk.reset();
    auto prepared = std::make_unique<PreparedInk>(PreparedInk{preparing(picture, bitmap, drawn, shown), {}});
    const QImage source = picture.image.copy(prepared->part).convertToFormat(QImage::Format_ARGB32);
    Ink& ink = prepared->ink;
    ink = {source.width(), source.height(), {}};
    ink.on.resize(static_cast<std::size_t>(ink.width) * static_cast<std::size_t>(ink.height));
    for (std::int32_t row = 0; row < ink.height; ++row) {
        const auto* pixels = reinterpret_cast<const QRgb*>(source.constScanLine(row));
        unsigned char* on = ink.on.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(ink.width);
        for (std::int32_t column = 0; column < ink.width; ++column) {
            const QRgb p = pixels[column];
            on[column] = bitmap ? (p & 0x00FFFFFFu) != 0x00FFFFFFu : qAlpha(p) >= 128;
        }
    }
    m_PreparedInk = std::move(prepared);
    return *m_PreparedInk;
}

void Surface::drawStatePicture(const Picture& picture, std::int32_t x, std::int32_t y, std::int32_t cx, std::int32_t cy,
                               std::uint32_t flags, std::optional<OleColor> brush)
{
    const std::uint32_t form = flags & 0xF;
    const bool bitmap = form == DST_BITMAP && picture.type == PictureType::Bitmap;
    const bool icon = form == DST_ICON && picture.type == PictureType::Icon;
    if (m_Image.isNull() || picture.image.isNull() || (!bitmap && !icon))
        return;
    // Only the part that can show is copied and converted, once for each form while it stays the same; the
    // prepared part (a little more than shows) is drawn where it lies in the picture.
    const QRect drawn = picture.image.rect().intersected(QRect(0, 0, std::max(cx, 0), std::max(cy, 0)));
    const QRect shown = shownPart(drawn, x, y);
    if (shown.isEmpty())
        return;
    m_PictureDrawn = true;

    if (flags & (DSS_DISABLED | DSS_MONO)) {
        const PreparedInk& prepared = preparedInk(picture, bitmap, drawn, shown);
        const std::int32_t left = x + prepared.part.x();
        const std::int32_t top = y + prepared.part.y();
        const bool scaled = m_Image.devicePixelRatio() != 1.0;
        if (flags & DSS_DISABLED) {
            drawInk(prepared.ink, left + 1, top + 1, pixel(kColour3DHighlight), scaled);
            drawInk(prepared.ink, left, top, pixel(kColour3DShadow), scaled);
        } else {
            drawInk(prepared.ink, left, top, fromRgbValue(brush.value_or(0) & 0x00FFFFFFu), scaled);
        }
        return;
    }

    const PreparedPixels& prepared = preparedPixels(picture, bitmap, drawn, shown);
    QPainter painter(&m_Image);
    painter.setCompositionMode(bitmap ? QPainter::CompositionMode_Source : QPainter::CompositionMode_SourceOver);
    painter.drawImage(x + prepared.part.x(), y + prepared.part.y(), prepared.image);
    painter.end();
    m_Pixels = {};
}

} // namespace platform
