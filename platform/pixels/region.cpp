/*
 * Keeps a region as one sorted list of flip positions per row, the rows anchored at m_Top: rect
 * and xorRect toggle a rectangle's two edges in each of its rows, roundRect assigns each row a
 * single run, and contains, equality and toQRegion read the lists back. coverRows must widen the
 * rows before any of them is written; rows outside them read as empty.
 */
#include "platform/pixels/region.h"

#include "platform/pixels/ellipse_rows.h"
#include "platform/pixels/pixel_bounds.h"

#include <QRect>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace platform {
namespace {

// Rows and flip positions are kept from -kBound up to kBound: the pixels any image can hold.
constexpr std::int64_t kBound = kMaxImageSide;

std::int32_t bounded(std::int64_t v)
{
    return static_cast<std::int32_t>(std::clamp(v, -kBound, kBound));
}

} // namespace

Region Region::rect(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom)
{
    Region region;
    region.xorRect(left, top, right, bottom);
    return region;
}

Region Region::roundRect(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom,
                         std::int32_t ew, std::int32_t eh)
{
    // After the swaps left <= right and top <= bottom; a zero width or height gives the empty
    // region.
    if (left > right)
        std::swap(left, right);
    if (top > bottom)
        std::swap(top, bottom);
    Region region;
    if (left == right || top == bottom)
        return region;
    // Limited to the rectangle's size, so that the corner boxes below stay within it.
    const auto width = std::int64_t{right} - left;
    const auto height = std::int64_t{bottom} - top;
    // ew and eh count by their size whatever their sign: ew of -40 on a 30-wide rectangle gives
    // 30.
    const auto ew64 = std::min(std::abs(std::int64_t{ew}), width);
    const auto eh64 = std::min(std::abs(std::int64_t{eh}), height);
    if (ew64 == 0 || eh64 == 0)
        return rect(left, top, right, bottom);

    // A rectangle wholly outside the kept rows, say with top 9000, clamps to first == end and
    // gives the empty region.
    const std::int32_t first = bounded(top);
    const std::int32_t end = bounded(bottom);
    if (first >= end)
        return region;
    region.coverRows(first, end);
    const auto cornerRight = static_cast<std::int32_t>(left + ew64);
    const EllipseRows topCorner(Rect{left, top, cornerRight, static_cast<std::int32_t>(top + eh64)});
    const EllipseRows bottomCorner(Rect{left, static_cast<std::int32_t>(bottom - eh64), cornerRight, bottom});
    for (std::int32_t y = first; y < end; ++y) {
        std::int64_t inset = 0;
        // With eh64 = 5, eh64 / 2 is 2: rows top and top + 1 follow the top corner, rows bottom -
        // 1 and bottom - 2 follow the bottom corner, and the rest span the full width.
        const bool topRow = y - std::int64_t{top} < eh64 / 2;
        if (topRow || std::int64_t{bottom} - 1 - y < eh64 / 2) {
            const auto row = (topRow ? topCorner : bottomCorner).row(y);
            if (!row)
                continue;
            // The ellipse row's offset from left is taken off both sides, so the row's right end
            // mirrors its left end.
            inset = std::int64_t{row->first} - left;
        }
        const std::int32_t from = bounded(left + inset);
        const std::int32_t to = bounded(right - inset);
        // The unclamped test drops rows whose two insets meet; the clamped test drops rows lying
        // wholly outside the kept columns.
        if (left + inset < right - inset && from < to)
            region.m_Rows[static_cast<std::size_t>(y - region.m_Top)].assign(from, to);
    }
    return region;
}

// Widens the rows to include top up to bottom, keeping each existing row at its y: rows are
// inserted in front, moving m_Top, or appended at the end, and never removed.
void Region::coverRows(std::int32_t top, std::int32_t bottom)
{
    if (m_Rows.empty()) {
        m_Top = top;
        m_Rows.resize(static_cast<std::size_t>(bottom - top));
        return;
    }
    if (top < m_Top) {
        m_Rows.insert(m_Rows.begin(), static_cast<std::size_t>(m_Top - top), {});
        m_Top = top;
    }
    const std::int32_t end = m_Top + static_cast<std::int32_t>(m_Rows.size());
    if (bottom > end)
        m_Rows.resize(m_Rows.size() + static_cast<std::size_t>(bottom - end));
}

std::span<const std::int32_t> Region::Edges::view() const
{
    if (!m_More.empty())
        return m_More;
    return {m_InPlace, m_Count};
}

void Region::Edges::assign(std::int32_t a, std::int32_t b)
{
    m_More.clear();
    m_InPlace[0] = a;
    m_InPlace[1] = b;
    m_Count = 2;
}

// Removes x if present, else inserts it in order, so edges that meet cancel: XOR of [0, 10) then
// [10, 20) leaves flips 0 and 20.
void Region::Edges::toggle(std::int32_t x)
{
    if (!m_More.empty()) {
        const auto at = std::lower_bound(m_More.begin(), m_More.end(), x);
        if (at != m_More.end() && *at == x)
            m_More.erase(at);
        else
            m_More.insert(at, x);
        if (m_More.empty())
            m_Count = 0;
        return;
    }
    std::int32_t* const begin = m_InPlace;
    std::int32_t* const end = m_InPlace + m_Count;
    std::int32_t* const at = std::lower_bound(begin, end, x);
    if (at != end && *at == x) {
        std::copy(at + 1, end, at);
        --m_Count;
    } else if (m_Count < kInPlace) {
        std::copy_backward(at, end, end + 1);
        *at = x;
        ++m_Count;
    } else {
        // The in-place array is full: all the edges and x move to the heap vector, which view
        // reads while it is non-empty.
        m_More.assign(begin, end);
        m_More.insert(m_More.begin() + (at - begin), x);
    }
}

void Region::xorRect(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom)
{
    if (left > right)
        std::swap(left, right);
    if (top > bottom)
        std::swap(top, bottom);
    left = bounded(left);
    right = bounded(right);
    top = bounded(top);
    bottom = bounded(bottom);
    if (left == right || top == bottom)
        return;
    coverRows(top, bottom);
    for (std::int32_t y = top; y < bottom; ++y) {
        auto& edges = m_Rows[static_cast<std::size_t>(y - m_Top)];
        edges.toggle(left);
        edges.toggle(right);
    }
}

std::span<const std::int32_t> Region::rowEdges(std::int32_t y) const
{
    const std::int64_t row = std::int64_t{y} - m_Top;
    if (row < 0 || row >= static_cast<std::int64_t>(m_Rows.size()))
        return {};
    return m_Rows[static_cast<std::size_t>(row)].view();
}

bool Region::contains(std::int32_t x, std::int32_t y) const
{
    const auto edges = rowEdges(y);
    // An odd count of flips at or before x means inside: with flips {2, 5}, x = 2 counts 1 and is
    // inside, x = 5 counts 2 and is outside.
    const auto flips = std::upper_bound(edges.begin(), edges.end(), x) - edges.begin();
    return (flips & 1) != 0;
}

bool Region::isEmpty() const
{
    return std::all_of(m_Rows.begin(), m_Rows.end(), [](const Edges& edges) { return edges.view().empty(); });
}

QRegion Region::toQRegion() const
{
    std::vector<QRect> rects;
    std::size_t y = 0;
    while (y < m_Rows.size()) {
        // Rows with the same runs make one band of rectangles.
        const auto edges = m_Rows[y].view();
        std::size_t end = y + 1;
        while (end < m_Rows.size() && std::ranges::equal(m_Rows[end].view(), edges))
            ++end;
        const int top = m_Top + static_cast<int>(y);
        // Each pair of flips gives one rectangle as tall as the band; an empty row gives none.
        for (std::size_t i = 0; i + 1 < edges.size(); i += 2)
            rects.emplace_back(edges[i], top, edges[i + 1] - edges[i], static_cast<int>(end - y));
        y = end;
    }
    QRegion region;
    if (!rects.empty())
        region.setRects(rects.data(), static_cast<int>(rects.size()));
    return region;
}

bool Region::operator==(const Region& other) const
{
    const std::int32_t top = std::min(m_Top, other.m_Top);
    const std::int32_t bottom = std::max(m_Top + static_cast<std::int32_t>(m_Rows.size()),
                                         other.m_Top + static_cast<std::int32_t>(other.m_Rows.size()));
    // A row held by only one region compares against an empty span, so a different m_Top or extra
    // empty rows do not make two regions unequal.
    for (std::int32_t y = top; y < bottom; ++y) {
        const auto a = rowEdges(y);
        const auto b = other.rowEdges(y);
        if (!std::equal(a.begin(), a.end(), b.begin(), b.end()))
            return false;
    }
    return true;
}

} // namespace platform
