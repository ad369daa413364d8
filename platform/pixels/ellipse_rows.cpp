#include "platform/pixels/ellipse_rows.h"

#include <cmath>

namespace platform {

EllipseRows::EllipseRows(const Rect& box)
    : m_Box(box)
    , m_Empty(IsRectEmpty(box))
    , m_W(std::int64_t{box.right} - box.left)
    , m_H(std::int64_t{box.bottom} - box.top)
    , m_SumX(std::int64_t{box.left} + box.right)
    , m_SumY(std::int64_t{box.top} + box.bottom)
{
    if (m_Empty)
        return;
    // Exact in 64-bit integers while w * h is below 2^26 (the double products below 2^53 are then exact
    // too); beyond that (rectangles far larger than any image) a long double estimate is close enough.
    constexpr std::int64_t kExactArea = std::int64_t{1} << 26;
    m_Exact = m_W < kExactArea && m_H < kExactArea && m_W * m_H < kExactArea;
    m_InverseH = 1.0 / static_cast<double>(m_H);
}

std::int64_t EllipseRows::approximateOffset(std::int64_t v) const
{
    const long double ratio = static_cast<long double>(v) / static_cast<long double>(m_H);
    return static_cast<std::int64_t>(static_cast<long double>(m_W) * std::sqrt(1.0L - ratio * ratio));
}

std::int64_t EllipseRows::exactOffset(std::uint64_t q, std::int64_t u) const
{
    const auto h2 = static_cast<std::uint64_t>(m_H * m_H);
    auto fits = [&](std::int64_t c) { return static_cast<std::uint64_t>(c) * static_cast<std::uint64_t>(c) * h2 <= q; };
    while (fits(u + 1))
        ++u;
    while (u > 0 && !fits(u))
        --u;
    return u;
}

} // namespace platform
