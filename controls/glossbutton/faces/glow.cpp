#include "controls/glossbutton/faces/glow.h"

#include "controls/glossbutton/painting/colour.h"
#include "platform/pixels/ellipse_rows.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace controls {
namespace {

std::int64_t round64(double value)
{
    return static_cast<std::int64_t>(std::nearbyint(value));
}

std::int32_t to32(std::int64_t value)
{
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

std::int64_t floorHalf(std::int64_t n)
{
    return n >= 0 ? n / 2 : -((1 - n) / 2);
}

// The stack: the first box around the glow centre, shrunk by dx and dy on each side at every step. In 64 bits:
// only a face at a device pixel ratio far beyond any screen's has a box beyond the 32-bit range, which is then
// held to it.
struct Stack {
    std::int64_t x = 0;
    std::int64_t y = 0;
    std::int64_t rx = 0;
    std::int64_t ry = 0;
    std::int64_t dx = 1;
    std::int64_t dy = 1;

    // Boxes stay non-empty while both radii, less k steps, are above zero.
    std::int64_t count() const { return std::min((rx + dx - 1) / dx, (ry + dy - 1) / dy); }
    platform::Rect box(std::int64_t k) const
    {
        return {to32(x - rx + k * dx), to32(y - ry + k * dy), to32(x + rx - k * dx), to32(y + ry - k * dy)};
    }
};

// Whether the ellipse holds every pixel of the image: its rows nearest the image's top and bottom edges, the
// narrowest of the image's rows, span the image's width (every row of an ellipse is centred on one column).
bool coversImage(const platform::EllipseRows& ellipse, std::int32_t width, std::int32_t height)
{
    for (std::int32_t y : {0, height - 1}) {
        const auto row = ellipse.row(y);
        if (!row || row->first > 0 || row->last < width - 1)
            return false;
    }
    return true;
}

// Whether the ellipse has a pixel in the image: in the image row nearest its centre row, its widest there.
bool reachesImage(const platform::EllipseRows& ellipse, std::int32_t width, std::int32_t height)
{
    const platform::Rect& box = ellipse.box();
    const std::int64_t middle = floorHalf(std::int64_t{box.top} + box.bottom);
    const auto row = ellipse.row(static_cast<std::int32_t>(std::clamp<std::int64_t>(middle, 0, height - 1)));
    return row && row->first <= width - 1 && row->last >= 0;
}

// The first k from `from` up to count for which holds(k) is false; holds is true up to some k and false after.
template <typename Holds>
std::int64_t firstNot(std::int64_t from, std::int64_t count, Holds holds)
{
    while (from < count) {
        const std::int64_t middle = from + (count - from) / 2;
        if (holds(middle))
            from = middle + 1;
        else
            count = middle;
    }
    return from;
}

} // namespace

std::vector<platform::FilledEllipse> glowEllipses(const GlossParameters& P, std::int32_t W, std::int32_t H,
                                                  platform::OleColor Colour, platform::OleColor Bright,
                                                  std::int32_t imageWidth, std::int32_t imageHeight)
{
    std::vector<platform::FilledEllipse> ellipses;
    Stack stack{P.GlowX, P.GlowY, round64(static_cast<double>(std::int64_t{W} * P.GlowWidthPct) / 100),
                round64(static_cast<double>(std::int64_t{H} * P.GlowHeightPct) / 100)};
    if (stack.rx <= 0 || stack.ry <= 0 || imageWidth <= 0 || imageHeight <= 0)
        return ellipses;
    // Both radii are at least 1 here. The steps are single precision, as the glow has always used.
    const float sx = stack.rx > stack.ry ? static_cast<float>(stack.rx) / static_cast<float>(stack.ry) : 1.0f;
    const float sy = stack.rx > stack.ry ? 1.0f : static_cast<float>(stack.ry) / static_cast<float>(stack.rx);
    stack.dx = round64(sx);
    stack.dy = round64(sy);

    const auto ellipse = [&stack](std::int64_t k) { return platform::EllipseRows(stack.box(k)); };
    const std::int64_t count = stack.count();
    const std::int64_t covering =
        firstNot(0, count, [&](std::int64_t k) { return coversImage(ellipse(k), imageWidth, imageHeight); });
    const std::int64_t first = std::max<std::int64_t>(covering - 1, 0);
    const std::int64_t end =
        firstNot(first, count, [&](std::int64_t k) { return reachesImage(ellipse(k), imageWidth, imageHeight); });
    ellipses.reserve(static_cast<std::size_t>(end - first));
    for (std::int64_t k = first; k < end; ++k) {
        platform::OleColor colour = Colour;
        if (k > 0) {
            std::int32_t pct = to32(round64(static_cast<double>(P.GlowStep * (k + 1)) / static_cast<double>(stack.ry)));
            colour = static_cast<platform::OleColor>(BlendColors(Colour, Bright, pct));
        }
        ellipses.push_back({stack.box(k), colour});
    }
    return ellipses;
}

} // namespace controls
