#include "platform/pixels/ellipse_stack.h"

#include "platform/pixels/ellipse_rows.h"

#include <algorithm>
#include <optional>

namespace platform {

bool EllipseStack::nests(std::span<const Rect> boxes)
{
    for (std::size_t i = 1; i < boxes.size(); ++i) {
        const Rect& outer = boxes[i - 1];
        const Rect& inner = boxes[i];
        const bool inside = std::int64_t{outer.left} + outer.right == std::int64_t{inner.left} + inner.right
            && std::int64_t{outer.top} + outer.bottom == std::int64_t{inner.top} + inner.bottom
            && inner.left >= outer.left && inner.top >= outer.top && !IsRectEmpty(inner);
        if (!inside)
            return false;
    }
    return true;
}

void EllipseStack::layOut(std::span<const Rect> boxes, std::int32_t width, std::int32_t height)
{
    if (width == m_Width && height == m_Height && std::ranges::equal(boxes, m_Boxes))
        return;
    m_Boxes.assign(boxes.begin(), boxes.end());
    m_Width = width;
    m_Height = height;
    build();
}

void EllipseStack::build()
{
    m_Pieces.clear();
    m_Rows.clear();
    m_FirstRow = 0;
    if (m_Boxes.empty() || IsRectEmpty(m_Boxes.front()))
        return;
    // Rows outside the outermost box, or outside the image, hold nothing.
    const Rect& outermost = m_Boxes.front();
    m_FirstRow = std::max(outermost.top, 0);
    const std::int32_t end = std::min(outermost.bottom, m_Height);
    // The stack is symmetric about its centre row: a row below the centre has the pieces of its mirror image.
    const std::int64_t sumY = std::int64_t{outermost.top} + outermost.bottom;
    for (std::int32_t y = m_FirstRow; y < end; ++y) {
        const std::int64_t mirror = sumY - 1 - y;
        if (mirror < y && mirror >= m_FirstRow) {
            RowLayout same = m_Rows[static_cast<std::size_t>(mirror - m_FirstRow)];
            same.sameAs = static_cast<std::int32_t>(mirror);
            m_Rows.push_back(same);
        } else {
            m_Rows.push_back(layOutRow(y));
        }
    }
}

// Adds the pixels first to last (cut to the image) of the ellipse `ring` after the pieces laid out so far.
void EllipseStack::add(PiecesAt& to, std::int64_t first, std::int64_t last, std::size_t ring)
{
    first = std::max<std::int64_t>(first, std::max(std::int64_t{to.end}, std::int64_t{0}));
    last = std::min<std::int64_t>(last, m_Width - 1);
    if (first > last)
        return;
    if (to.count == 0) {
        to.x = static_cast<std::int32_t>(first);
        to.first = static_cast<std::uint32_t>(m_Pieces.size());
    }
    m_Pieces.push_back({static_cast<std::int32_t>(last - first + 1), static_cast<std::uint32_t>(ring)});
    ++to.count;
    to.end = static_cast<std::int32_t>(last + 1);
}

// From the innermost ellipse that has pixels in the row outward, until the row is covered from edge to
// edge; then the pieces from left to right.
EllipseStack::RowLayout EllipseStack::layOutRow(std::int32_t y)
{
    RowLayout row;
    // The boxes that reach the row form a prefix of the stack; the innermost of them may still miss the row
    // by a pixel's parity.
    auto k = static_cast<std::size_t>(
        std::partition_point(m_Boxes.begin(), m_Boxes.end(), [y](const Rect& box) { return box.top <= y && y < box.bottom; })
        - m_Boxes.begin());
    std::optional<RowSpan> inner;
    while (k > 0 && !(inner = EllipseRows(m_Boxes[k - 1]).row(y)))
        --k;
    if (!inner)
        return row;
    const std::size_t innermost = --k;
    // Every ellipse of the row spans first to sum - first: the stack is symmetric about its centre column.
    const std::int64_t sum = std::int64_t{inner->first} + inner->last;
    m_Firsts.assign(1, inner->first);
    while (k > 0 && (m_Firsts.back() > 0 || sum - m_Firsts.back() < m_Width - 1))
        m_Firsts.push_back(EllipseRows(m_Boxes[--k]).row(y)->first);
    // m_Firsts[i] is the left end of ellipse innermost - i; the left half ends at column middle.
    const std::size_t n = m_Firsts.size();
    const std::int64_t middle = sum >= 0 ? sum / 2 : -((1 - sum) / 2);
    for (std::size_t i = n - 1; i > 0; --i)
        add(row.left, m_Firsts[i], m_Firsts[i - 1] - 1, innermost - i);
    add(row.left, m_Firsts[0], middle, innermost);

    // The right half mirrors the left half where the mirror image was painted (not cut off by the image).
    const std::int64_t rightEnd = std::min<std::int64_t>(sum - m_Firsts[n - 1], m_Width - 1);
    std::int64_t mirroredTo = middle;
    if (row.left.count > 0) {
        row.mirrorFrom = static_cast<std::int32_t>(std::max({middle + 1, sum - (row.left.end - 1), std::int64_t{0}}));
        mirroredTo = std::min(sum - row.left.x, rightEnd);
        row.mirrorTo = static_cast<std::int32_t>(std::max<std::int64_t>(mirroredTo, row.mirrorFrom - 1));
        row.mirrorSum = sum;
    }
    // The rest of the right half, from the inside outward.
    row.right.end = static_cast<std::int32_t>(std::clamp<std::int64_t>(mirroredTo + 1, 0, m_Width));
    add(row.right, middle + 1, sum - m_Firsts[0], innermost);
    for (std::size_t i = 1; i < n; ++i)
        add(row.right, sum - m_Firsts[i - 1] + 1, sum - m_Firsts[i], innermost - i);
    // The row's span: every pixel from the first piece to the last is painted.
    const auto cover = [&row](std::int32_t from, std::int32_t to) {
        if (from <= to) {
            row.spanFrom = row.spanFrom <= row.spanTo ? std::min(row.spanFrom, from) : from;
            row.spanTo = std::max(row.spanTo, to);
        }
    };
    if (row.left.count > 0)
        cover(row.left.x, row.left.end - 1);
    cover(row.mirrorFrom, row.mirrorTo);
    if (row.right.count > 0)
        cover(row.right.x, row.right.end - 1);
    return row;
}

} // namespace platform
