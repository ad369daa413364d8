#pragma once
// The pixels of the ellipse inscribed in a RECT, one row at a time.
//
// The ellipse is the one inscribed in the rectangle's pixel area [left, right) x [top, bottom); a pixel
// belongs to it when its centre lies inside the ellipse or on its outline. In doubled coordinates, with
// w = right - left, h = bottom - top, u = 2x + 1 - (left + right) and v = 2y + 1 - (top + bottom), that is
// u*u*h*h + v*v*w*w <= w*w*h*h, decided in integers, so the set is exactly symmetric about both axes of the
// rectangle, and of two ellipses with the same centre the smaller one lies inside the larger.
#include "platform/pixels/rect.h"

#include <cmath>
#include <cstdint>
#include <optional>

namespace platform {

struct RowSpan {
    std::int32_t first = 0; // left-most pixel of the row
    std::int32_t last = 0;  // right-most pixel of the row (inclusive)
};

// One ellipse, prepared for asking for many of its rows.
class EllipseRows {
public:
    explicit EllipseRows(const Rect& box);
    // The ellipse's pixels in row y, or nothing when the row holds none (also for an empty rectangle).
    std::optional<RowSpan> row(std::int32_t y) const
    {
        if (m_Empty || y < m_Box.top || y >= m_Box.bottom)
            return std::nullopt;
        // |v| < h, so the row always has room for some u >= 0.
        return span(largestOffset(2 * std::int64_t{y} + 1 - m_SumY));
    }
    const Rect& box() const { return m_Box; }

private:
    double widthSquared() const { return static_cast<double>(m_W * m_W); }
    double heightSquared() const { return static_cast<double>(m_H * m_H); }
    // The pixels of a row whose largest offset is u: u has the parity of left + right + 1 (pixel centres
    // sit at odd or even doubled offsets).
    std::optional<RowSpan> span(std::int64_t u) const
    {
        if ((u & 1) != ((m_SumX + 1) & 1))
            --u;
        if (u < 0)
            return std::nullopt;
        return RowSpan{static_cast<std::int32_t>((m_SumX - 1 - u) / 2), static_cast<std::int32_t>((m_SumX - 1 + u) / 2)};
    }
    // The largest u >= 0 with u*u*h*h <= w*w*(h*h - v*v).
    std::int64_t largestOffset(std::int64_t v) const
    {
        if (!m_Exact)
            return approximateOffset(v);
        const double q = widthSquared() * (heightSquared() - static_cast<double>(v * v));
        return offsetFromEstimate(v, std::sqrt(q) * m_InverseH);
    }
    std::int64_t offsetFromEstimate(std::int64_t v, double estimate) const
    {
        const auto u = static_cast<std::int64_t>(estimate);
        // The estimate is off by far less than 1e-6; only near a whole number can its floor be wrong.
        const double fraction = estimate - static_cast<double>(u);
        if (fraction > 1e-6 && fraction < 1.0 - 1e-6)
            return u;
        return exactOffset(static_cast<std::uint64_t>(m_W * m_W) * static_cast<std::uint64_t>(m_H * m_H - v * v), u);
    }
    std::int64_t exactOffset(std::uint64_t q, std::int64_t estimate) const;
    std::int64_t approximateOffset(std::int64_t v) const;

    Rect m_Box;
    bool m_Empty = true;
    bool m_Exact = true; // the products fit in 64 bits
    std::int64_t m_W = 0;
    std::int64_t m_H = 0;
    std::int64_t m_SumX = 0;
    std::int64_t m_SumY = 0;
    double m_InverseH = 0;
};

inline std::optional<RowSpan> ellipseRow(const Rect& box, std::int32_t y)
{
    return EllipseRows(box).row(y);
}

} // namespace platform
