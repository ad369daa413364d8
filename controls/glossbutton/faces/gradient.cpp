#include "controls/glossbutton/faces/gradient.h"

#include <algorithm>
#include <cmath>

namespace controls {
namespace {

int channel(int start, int end, double f)
{
    // Separate statements, and no contraction into fused multiply-adds (see CMakeLists), keep each step rounded.
    const double towardEnd = f * end;
    const double sum = towardEnd + start;
    const double fromStart = f * start;
    const double value = sum - fromStart;
    return std::clamp(static_cast<int>(std::nearbyint(value)), 0, 255);
}

} // namespace

platform::OleColor gradientColour(platform::OleColor start, platform::OleColor end, double f)
{
    const auto part = [](platform::OleColor colour, int shift) { return static_cast<int>((colour >> shift) & 0xFF); };
    return platform::rgb(channel(part(start, 0), part(end, 0), f), channel(part(start, 8), part(end, 8), f),
                         channel(part(start, 16), part(end, 16), f));
}

} // namespace controls
