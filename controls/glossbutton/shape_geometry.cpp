#include "controls/glossbutton/shape_geometry.h"

#include "controls/glossbutton/colour.h"

#include <cmath>
#include <cstdlib>

namespace controls {

bool InsideCornerCircle(std::int32_t a, std::int32_t b, std::int32_t r)
{
    // 64-bit arithmetic: the squares of a wide capsule's radius do not fit in 32 bits.
    const std::int64_t d = std::int64_t{r} * r - std::int64_t{a} * a;
    if (d < 0)
        return false;
    const auto e = static_cast<std::int64_t>(std::nearbyint(std::sqrt(static_cast<double>(d))));
    return std::llabs(std::int64_t{b} - r) < e;
}

bool InsideRoundRect(std::int32_t x, std::int32_t y, std::int32_t Left, std::int32_t Top, std::int32_t Width,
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

std::optional<std::int32_t> cornerRadiusForStyle(std::int32_t style, std::int32_t W, std::int32_t H)
{
    switch (style) {
    case 2:
    case 4:
    case 5:
        return Clamp(H / 2 + 1, 1, W / 2);
    case 3:
        return 12;
    case 6:
        return Clamp(H / 3, 1, W / 3);
    case 7:
        return Clamp(H / 4 + 1, 1, W / 4);
    default:
        return std::nullopt;
    }
}

void ToggleRect(platform::Region& region, std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom)
{
    region.xorRect(left, top, right, bottom);
}

platform::Region BuildShapeRegion(std::int32_t Left, std::int32_t Top, std::int32_t Width, std::int32_t Height,
                                  std::int32_t r)
{
    platform::Region region = platform::Region::rect(0, 0, Left + Width, Top + Height);
    // Every row begins with an outside pixel; when a new row begins, the outside run of the row before
    // (x = 0 to last) and its mirror image at the right end are removed.
    std::int32_t last = 0;
    std::int32_t row = 0;
    const std::int32_t middle = (Left + Width) / 2;
    for (std::int32_t y = 0; y <= Top + Height; ++y) {
        for (std::int32_t x = 0; x <= middle; ++x) {
            if (InsideRoundRect(x, y, Left, Top, Width, Height, r))
                continue;
            if (y != row) {
                ToggleRect(region, Left + Width - last, row, Width - x, y);
                // In a row outside across the whole width the two removals would overlap and XOR pixels back.
                if (2 * last != Left + Width)
                    ++last;
                ToggleRect(region, x, row, last, y);
            }
            last = x;
            row = y;
        }
    }
    return region;
}

} // namespace controls
