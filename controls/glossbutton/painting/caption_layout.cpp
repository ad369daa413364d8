#include "controls/glossbutton/painting/caption_layout.h"

#include <cmath>
#include <cstdlib>

namespace controls {
namespace {

std::int32_t round(double value)
{
    return static_cast<std::int32_t>(std::nearbyint(value));
}

// Integer halving that truncates toward zero: half(-3) is -1.
std::int32_t half(std::int32_t n)
{
    return n / 2;
}

} // namespace

CaptionLayout layoutPictureAndCaption(std::int32_t alignment, double SW, double SH, std::int32_t pw, std::int32_t ph,
                                      std::int32_t tw, std::int32_t th, std::int32_t cornerRadius, bool pressed)
{
    const std::int32_t M = cornerRadius == 0 ? 8 : cornerRadius;
    // The caption is centred on the whole control, also beside a picture at the left or right.
    const std::int32_t centredTX = std::abs(half(round(SW)) - half(tw));
    CaptionLayout at;
    switch (alignment) {
    case 0: // picture above the caption
        at = {half(round(SW - pw)) + 1, half(round(SH - (ph + th))) + 1, centredTX,
              std::abs(half(round(SH)) + half(ph) - half(th))};
        break;
    case 1: // picture below the caption
        at = {half(round(SW - pw)), half(round(SH - (ph - th))) + 1, centredTX, std::abs(half(round(SH)) - half(ph + th))};
        break;
    case 2: // picture at the left edge
        at = {M, half(round(SH - ph)) + 1, centredTX, std::abs(half(round(SH)) - half(th))};
        break;
    case 3: // picture at the right edge
        at = {round(SW - M - pw), half(round(SH - ph)) + 1, centredTX, std::abs(half(round(SH)) - half(th))};
        break;
    default: // both at the top-left corner
        break;
    }
    if (pressed) {
        ++at.PX;
        ++at.PY;
        ++at.TX;
        ++at.TY;
    }
    return at;
}

} // namespace controls
