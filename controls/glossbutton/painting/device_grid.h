#pragma once
// How a face's pixel rules land on the screen's device pixels.
//
// The rules are written in pixels; a screen may have more device pixels to each (a device pixel ratio of
// 1.25, 1.5, 2, 3). Lengths that a rule gives in pixels, radii and widths, become that many pixels times
// the ratio (px). Faces built of whole rows and frames (the framed and flat styles) keep their rules in
// pixels and paint each pixel as the device pixels it covers, while their gradients take a colour for
// every device row. At a ratio of 1 every call is the surface's own primitive, so nothing changes there.
#include "platform/pixels/surface.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace controls {

// n pixels in device pixels, rounded as Qt rounds a size times the ratio; held to the 32-bit range, which only
// a ratio far beyond any screen's reaches.
inline std::int32_t devicePixels(std::int32_t n, double ratio)
{
    const double device = n * ratio;
    if (!(device < std::numeric_limits<std::int32_t>::max()))
        return device > 0 ? std::numeric_limits<std::int32_t>::max() : 0;
    if (device <= std::numeric_limits<std::int32_t>::min())
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(std::lround(device));
}

class DeviceGrid {
public:
    DeviceGrid(platform::Surface& dc, double ratio) : m_dc(dc), m_ratio(ratio) {}

    std::int32_t px(std::int32_t n) const { return devicePixels(n, m_ratio); }

    // The surface's primitives (box, line, point) with pixel coordinates. Lines are horizontal, vertical or
    // diagonal at 45 degrees, as the faces draw them.
    void box(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, platform::OleColor colour);
    void line(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, platform::OleColor colour);
    void point(std::int32_t x, std::int32_t y, platform::OleColor colour);

    // A band of rows: row y0 + i for i = first to last, each a line from (x1, y) to (x2, y) in colourAt(i).
    // Every device row of a band row takes the colour of where it lies, i continuing between whole rows.
    // Only the rows that reach into the image are painted: a band taller than the image costs no more than it.
    template <typename ColourAt>
    void bandRows(std::int32_t x1, std::int32_t x2, std::int32_t y0, std::int32_t first, std::int32_t last,
                  ColourAt colourAt)
    {
        // Pixel rows 0 up to the image's height over the ratio, and one more for the rounding of px.
        const std::int64_t shown = static_cast<std::int64_t>(std::ceil(m_dc.height() / m_ratio)) + (m_ratio == 1.0 ? 0 : 1);
        first = static_cast<std::int32_t>(std::max<std::int64_t>(first, -std::int64_t{y0}));
        last = static_cast<std::int32_t>(std::min<std::int64_t>(last, shown - 1 - y0));
        for (std::int32_t i = first; i <= last; ++i) {
            if (m_ratio == 1.0) {
                m_dc.line(x1, y0 + i, x2, y0 + i, colourAt(static_cast<double>(i)));
                continue;
            }
            for (std::int32_t y = px(y0 + i); y < px(y0 + i + 1); ++y)
                deviceRow(x1, x2, y, colourAt((y + 0.5) / m_ratio - 0.5 - y0));
        }
    }

private:
    // The device pixels of pixels x1 to x2 and y1 to y2, both inclusive, in any order.
    void pixels(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, platform::OleColor colour);
    // One device row of the line from (x1, y) to (x2, y) in pixel columns.
    void deviceRow(std::int32_t x1, std::int32_t x2, std::int32_t y, platform::OleColor colour);

    platform::Surface& m_dc;
    double m_ratio;
};

} // namespace controls
