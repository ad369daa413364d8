#include "controls/glossbutton/shape/shape_geometry.h"

#include "controls/glossbutton/painting/colour.h"
#include "platform/pixels/pixel_bounds.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace controls {

namespace {

// The largest a >= 0 with a * a <= n, for 0 <= n < 2^52.
std::int64_t squareRootFloor(std::int64_t n)
{
    auto a = static_cast<std::int64_t>(std::sqrt(static_cast<double>(n)));
    while (a * a > n)
        --a;
    while ((a + 1) * (a + 1) <= n)
        ++a;
    return a;
}

} // namespace

RoundRectRow InsideRoundRectRuns(std::int32_t y, std::int32_t Left, std::int32_t Top, std::int32_t Width,
                                 std::int32_t Height, std::int32_t r)
{
    const std::int64_t R = r;
    const std::int64_t L = Left;
    const std::int64_t W = Width;
    const std::int64_t H = Height;
    const std::int64_t dy = std::int64_t{y} - Top;
    RoundRectRow runs;
    const auto add = [&runs](std::int64_t from, std::int64_t to) {
        if (from <= to) {
            runs.first[runs.count] = from;
            runs.last[runs.count] = to;
            ++runs.count;
        }
    };
    const bool middleRow = 0 < dy && dy < H;
    const bool topCorner = dy <= R;
    const bool bottomCorner = R + dy >= H;
    if (!topCorner && !bottomCorner) {
        // Between the corners no corner rule applies, and the core rule holds only where the last rule
        // does: inside from dx = 1 to Width - 1.
        if (middleRow)
            add(L + 1, L + W - 1);
        return runs;
    }
    // In a corner row the core rule never holds. Left of dx = R, and right of Width - R, the corner circle
    // of the row decides (the top one when the row is in both): its point a pixels to the side of the centre
    // is inside when 4 (R^2 - a^2) >= (2 abs(b - R) + 1)^2, that is when a <= m below. From dx = R to
    // Width - R no corner rule applies and the last rule decides.
    const std::int64_t b = topCorner ? dy : dy - H + 2 * R;
    const std::int64_t k = 2 * std::abs(b - R) + 1;
    const std::int64_t room = 4 * R * R - k * k;
    const std::int64_t m = room < 0 ? -1 : squareRootFloor(room / 4);
    if (m >= 0)
        add(L + R - m, L + R - 1);
    if (middleRow)
        add(L + std::max<std::int64_t>(R, 1), L + std::min(W - R, W - 1));
    if (m >= 0)
        add(L + std::max(R, W - R + 1), L + W - R + m);
    return runs;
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
    // (x = 0 to last) and its mirror image at the right end are removed. Within a row only its first
    // outside pixel (where the removal happens) and its last one (the next row's "last") matter.
    std::int32_t last = 0;
    std::int32_t row = 0;
    const std::int64_t middle = (std::int64_t{Left} + Width) / 2;
    // A region keeps no row past the largest image: the rows of a taller shape stop there (the one at the bound
    // ends the removal of the row above it).
    const std::int64_t lastRow = std::min<std::int64_t>(std::int64_t{Top} + Height, platform::kMaxImageSide);
    for (std::int32_t y = 0; y <= lastRow && middle >= 0; ++y) {
        const RoundRectRow runs = InsideRoundRectRuns(y, Left, Top, Width, Height, std::max(r, 1));
        // The first and the last pixel of 0..middle that no run covers.
        std::int64_t first = 0;
        for (int i = 0; i < runs.count && runs.first[i] <= first; ++i)
            first = std::max(first, runs.last[i] + 1);
        if (first > middle)
            continue;
        std::int64_t end = middle;
        for (int i = runs.count - 1; i >= 0 && runs.last[i] >= end; --i)
            end = std::min(end, runs.first[i] - 1);
        const auto x = static_cast<std::int32_t>(first);
        if (y != row) {
            ToggleRect(region, Left + Width - last, row, Width - x, y);
            // In a row outside across the whole width the two removals would overlap and XOR pixels back.
            if (2 * last != Left + Width)
                ++last;
            ToggleRect(region, x, row, last, y);
        }
        last = static_cast<std::int32_t>(end);
        row = y;
    }
    return region;
}

} // namespace controls
