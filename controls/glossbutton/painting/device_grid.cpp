/*
 * Maps drawing written in pixels onto device pixels. At a ratio of exactly 1, box, point and line
 * go straight to the surface. At any other ratio, pixels turns a pixel rectangle into the device
 * rectangle it covers. line then repeats the surface's end-exclusive rule pixel by pixel.
 */
#include "controls/glossbutton/painting/device_grid.h"

#include <algorithm>
#include <cstdlib>

namespace controls {

void DeviceGrid::pixels(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, platform::OleColor colour)
{
    const auto [left, right] = std::minmax(x1, x2);
    const auto [top, bottom] = std::minmax(y1, y2);
    // Pixel n covers device pixels px(n) to px(n + 1) - 1, so neighbouring pixels tile without gap
    // or overlap; at ratio 1.5, pixel 1 is device 2 and pixel 2 is devices 3 to 4.
    if (px(right + 1) > px(left) && px(bottom + 1) > px(top))
        m_dc.box(px(left), px(top), px(right + 1) - 1, px(bottom + 1) - 1, colour);
}

void DeviceGrid::box(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, platform::OleColor colour)
{
    if (m_ratio == 1.0)
        m_dc.box(x1, y1, x2, y2, colour);
    else
        pixels(x1, y1, x2, y2, colour);
}

void DeviceGrid::point(std::int32_t x, std::int32_t y, platform::OleColor colour)
{
    if (m_ratio == 1.0)
        m_dc.point(x, y, colour);
    else
        pixels(x, y, x, y, colour);
}

void DeviceGrid::line(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, platform::OleColor colour)
{
    if (m_ratio == 1.0) {
        m_dc.line(x1, y1, x2, y2, colour);
        return;
    }
    // The pixels the line rule paints: from the first point up to, not including, the second.
    const std::int32_t dx = x2 - x1;
    const std::int32_t dy = y2 - y1;
    const std::int32_t steps = std::max(std::abs(dx), std::abs(dy));
    if (steps == 0)
        return;
    if (dy == 0 || dx == 0) {
        // A reversed line leaves out its first point's far side as the rule does: x2 + 1 up to x1.
        pixels(dx < 0 ? x2 + 1 : x1, dy < 0 ? y2 + 1 : y1, dx > 0 ? x2 - 1 : x1, dy > 0 ? y2 - 1 : y1, colour);
        return;
    }
    const std::int32_t sx = dx < 0 ? -1 : 1;
    const std::int32_t sy = dy < 0 ? -1 : 1;
    // Example: (0,0) to (3,3) paints (0,0), (1,1) and (2,2), leaving the end point out.
    for (std::int32_t i = 0; i < steps; ++i)
        pixels(x1 + sx * i, y1 + sy * i, x1 + sx * i, y1 + sy * i, colour);
}

void DeviceGrid::deviceRow(std::int32_t x1, std::int32_t x2, std::int32_t y, platform::OleColor colour)
{
    if (x1 == x2)
        return;
    // The same end-exclusive rule applies within one device row: x1 0 to x2 4 at ratio 2 covers
    // device columns 0 to 7.
    const std::int32_t left = x1 < x2 ? x1 : x2 + 1;
    const std::int32_t right = x1 < x2 ? x2 - 1 : x1;
    if (px(right + 1) > px(left))
        m_dc.box(px(left), y, px(right + 1) - 1, y, colour);
}

} // namespace controls
