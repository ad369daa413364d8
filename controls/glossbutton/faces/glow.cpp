#include "controls/glossbutton/faces/glow.h"

#include "controls/glossbutton/painting/colour.h"

#include <algorithm>
#include <cmath>

namespace controls {
namespace {

std::int32_t round(double value)
{
    return static_cast<std::int32_t>(std::nearbyint(value));
}

} // namespace

std::vector<platform::FilledEllipse> glowEllipses(const GlossParameters& P, std::int32_t W, std::int32_t H,
                                                  platform::OleColor Colour, platform::OleColor Bright)
{
    std::vector<platform::FilledEllipse> ellipses;
    const std::int32_t rx = round(static_cast<double>(std::int64_t{W} * P.GlowWidthPct) / 100);
    const std::int32_t ry = round(static_cast<double>(std::int64_t{H} * P.GlowHeightPct) / 100);
    platform::Rect box = platform::SetRect(P.GlowX - rx, P.GlowY - ry, P.GlowX + rx, P.GlowY + ry);
    if (platform::IsRectEmpty(box))
        return ellipses;
    ellipses.reserve(static_cast<std::size_t>(std::min(rx, ry)) + 1);
    // Both radii are at least 1 here. The steps are single precision, as the glow has always used.
    const float sx = rx > ry ? static_cast<float>(rx) / static_cast<float>(ry) : 1.0f;
    const float sy = rx > ry ? 1.0f : static_cast<float>(ry) / static_cast<float>(rx);
    const auto dx = static_cast<std::int32_t>(std::nearbyint(sx));
    const auto dy = static_cast<std::int32_t>(std::nearbyint(sy));
    platform::OleColor colour = Colour;
    std::int32_t i = 1;
    while (!platform::IsRectEmpty(box)) {
        ellipses.push_back({box, colour});
        platform::InflateRect(box, -dx, -dy);
        ++i;
        std::int32_t pct = round(static_cast<double>(std::int64_t{P.GlowStep} * i) / ry);
        colour = static_cast<platform::OleColor>(BlendColors(Colour, Bright, pct));
    }
    return ellipses;
}

} // namespace controls
