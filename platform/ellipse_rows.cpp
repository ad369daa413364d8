#include "platform/ellipse_rows.h"

#include <cmath>

namespace platform {
namespace {

// The largest u >= 0 with u*u*h*h + v*v*w*w <= w*w*h*h. Exact in 64-bit integers while w * h is below 2^31;
// beyond that (rectangles far larger than any image) a long double estimate is close enough.
std::int64_t largestOffset(std::int64_t w, std::int64_t h, std::int64_t v)
{
    if (w * h >= (std::int64_t{1} << 31)) {
        const long double ratio = static_cast<long double>(v) / static_cast<long double>(h);
        return static_cast<std::int64_t>(static_cast<long double>(w) * std::sqrt(1.0L - ratio * ratio));
    }
    const auto q = static_cast<std::uint64_t>(w * w) * static_cast<std::uint64_t>(h * h - v * v);
    const auto h2 = static_cast<std::uint64_t>(h * h);
    auto fits = [&](std::int64_t c) { return static_cast<std::uint64_t>(c) * static_cast<std::uint64_t>(c) * h2 <= q; };
    auto u = static_cast<std::int64_t>(std::sqrt(static_cast<double>(q) / static_cast<double>(h2)));
    while (fits(u + 1))
        ++u;
    while (u > 0 && !fits(u))
        --u;
    return u;
}

} // namespace

std::optional<RowSpan> ellipseRow(const Rect& box, std::int32_t y)
{
    if (IsRectEmpty(box) || y < box.top || y >= box.bottom)
        return std::nullopt;
    const std::int64_t w = std::int64_t{box.right} - box.left;
    const std::int64_t h = std::int64_t{box.bottom} - box.top;
    const std::int64_t sumX = std::int64_t{box.left} + box.right;
    const std::int64_t v = 2 * std::int64_t{y} + 1 - (std::int64_t{box.top} + box.bottom);
    std::int64_t u = largestOffset(w, h, v);
    // u has the parity of left + right + 1 (pixel centres sit at odd or even doubled offsets).
    const std::int64_t parity = (sumX + 1) & 1;
    if ((u & 1) != parity)
        --u;
    if (u < 0)
        return std::nullopt;
    return RowSpan{static_cast<std::int32_t>((sumX - 1 - u) / 2), static_cast<std::int32_t>((sumX - 1 + u) / 2)};
}

} // namespace platform
