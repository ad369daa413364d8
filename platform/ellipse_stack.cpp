#include "platform/ellipse_stack.h"

#include "platform/ellipse_rows.h"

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
        const bool mirrored = mirror < y && mirror >= m_FirstRow;
        m_Rows.push_back(mirrored ? m_Rows[static_cast<std::size_t>(mirror - m_FirstRow)] : layOutRow(y));
    }
}

// From the innermost ellipse that has pixels in the row outward, until the row is covered from edge to
// edge; then the pieces from left to right.
EllipseStack::RowStart EllipseStack::layOutRow(std::int32_t y)
{
    RowStart row{0, 0, static_cast<std::uint32_t>(m_Pieces.size()), 0};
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
    // The ellipses outward from the innermost, each piece at both ends of the one inside it; the stack is
    // symmetric about its centre column, so the right end of each is known from its left end.
    const std::int64_t sumX = std::int64_t{inner->first} + inner->last;
    m_Firsts.assign(1, inner->first);
    while (k > 0 && (m_Firsts.back() > 0 || sumX - m_Firsts.back() < m_Width - 1))
        m_Firsts.push_back(EllipseRows(m_Boxes[--k]).row(y)->first);

    const auto add = [&](std::int64_t first, std::int64_t last, std::size_t ring) {
        first = std::max<std::int64_t>(first, 0);
        last = std::min<std::int64_t>(last, m_Width - 1);
        if (first > last)
            return;
        if (row.count == 0)
            row.x = static_cast<std::int32_t>(first);
        m_Pieces.push_back({static_cast<std::int32_t>(last - first + 1), static_cast<std::uint32_t>(ring)});
        ++row.count;
        row.end = static_cast<std::int32_t>(last + 1);
    };
    // m_Firsts[i] is the left end of ellipse innermost - i.
    const std::size_t n = m_Firsts.size();
    for (std::size_t i = n - 1; i > 0; --i)
        add(m_Firsts[i], m_Firsts[i - 1] - 1, innermost - i);
    add(m_Firsts[0], sumX - m_Firsts[0], innermost);
    for (std::size_t i = 1; i < n; ++i)
        add(sumX - m_Firsts[i - 1] + 1, sumX - m_Firsts[i], innermost - i);
    return row;
}

} // namespace platform
