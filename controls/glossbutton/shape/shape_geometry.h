#pragma once
// The rounded window shapes: the pixel test of a rounded rectangle, the corner radius of each style, and the
// construction of a shape region from rows of rectangles.
#include "platform/pixels/region.h"

#include <cstdint>
#include <cstdlib>
#include <optional>

namespace controls {

// Whether a point a to the side of the centre of a circle of radius r and b below its top lies inside it;
// the half-chord is rounded to whole pixels (halves to even), which is part of the shape.
inline bool InsideCornerCircle(std::int32_t a, std::int32_t b, std::int32_t r);

// Whether pixel (x, y) lies inside the rounded rectangle at (Left, Top) of Width by Height with corner radius r.
// Column Left and row Top are never inside; the shape is symmetric about x = Left + Width / 2.
inline bool InsideRoundRect(std::int32_t x, std::int32_t y, std::int32_t Left, std::int32_t Top, std::int32_t Width,
                            std::int32_t Height, std::int32_t r);

// The pixels of row y inside the rounded rectangle, as at most three runs of x in increasing order: the
// same answers as InsideRoundRect, pixel for pixel, for a radius r >= 0.
struct RoundRectRow {
    std::int64_t first[3] = {};
    std::int64_t last[3] = {}; // inclusive
    int count = 0;
    bool contains(std::int64_t x) const
    {
        for (int i = 0; i < count; ++i) {
            if (x >= first[i] && x <= last[i])
                return true;
        }
        return false;
    }
};
RoundRectRow InsideRoundRectRuns(std::int32_t y, std::int32_t Left, std::int32_t Top, std::int32_t Width,
                                 std::int32_t Height, std::int32_t r);

// The corner radius of a rounded style for a W by H client area; nothing for the rectangular styles.
std::optional<std::int32_t> cornerRadiusForStyle(std::int32_t style, std::int32_t W, std::int32_t H);

// Combines the rectangle (left, top) to (right, bottom), corners in any order, into the region with XOR.
void ToggleRect(platform::Region& region, std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom);

// The shape region: the rectangle (0, 0) to (Left + Width, Top + Height) less, row by row, the pixels outside
// the rounded rectangle on the left half and their mirror images on the right, removed with XOR as the
// outside runs are found. A radius below 1 counts as 1.
platform::Region BuildShapeRegion(std::int32_t Left, std::int32_t Top, std::int32_t Width, std::int32_t Height,
                                  std::int32_t r);

inline bool InsideCornerCircle(std::int32_t a, std::int32_t b, std::int32_t r)
{
    // abs(b - r) < round(sqrt(d)) holds exactly when sqrt(d) >= abs(b - r) + 1/2 (an integer d never has a
    // square root ending in exactly one half, so the halves-to-even rounding never decides), that is when
    // 4d >= (2 abs(b - r) + 1)^2: the same answer in integers, without the square root. 64 bits, because the
    // squares of a wide capsule's radius do not fit in 32.
    const std::int64_t d = std::int64_t{r} * r - std::int64_t{a} * a;
    if (d < 0)
        return false;
    const std::int64_t k = 2 * std::llabs(std::int64_t{b} - r) + 1;
    return 4 * d >= k * k;
}

inline bool InsideRoundRect(std::int32_t x, std::int32_t y, std::int32_t Left, std::int32_t Top, std::int32_t Width,
                     std::int32_t Height, std::int32_t r)
{
    const std::int64_t dx = std::int64_t{x} - Left;
    const std::int64_t dy = std::int64_t{y} - Top;
    const std::int64_t R = r;
    const auto circle = [r](std::int64_t a, std::int64_t b) {
        return InsideCornerCircle(static_cast<std::int32_t>(a), static_cast<std::int32_t>(b), r);
    };
    if (dy > R && R + dy < Height && dx > R && R + dx < Width)
        return true;
    if (dx < R && dy <= R)
        return circle(dx - R, dy);
    if (R + dx > Width && dy <= R)
        return circle(dx - Width + R, dy);
    if (R + dy >= Height && dx < R)
        return circle(dx - R, dy - Height + 2 * R);
    if (R + dx > Width && R + dy >= Height)
        return circle(dx - Width + R, dy - Height + 2 * R);
    return 0 < dx && dx < Width && 0 < dy && dy < Height;
}

} // namespace controls
