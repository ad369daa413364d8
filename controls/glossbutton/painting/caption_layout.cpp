#include "controls/glossbutton/painting/caption_layout.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace controls {
namespace {

// In 64 bits: a caption of a great many lines, or a huge picture, has sizes whose sums leave the 32-bit range.
std::int64_t round(double value)
{
    return static_cast<std::int64_t>(std::nearbyint(value));
}

// Integer halving that truncates toward zero: half(-3) is -1.
std::int64_t half(std::int64_t n)
{
    return n / 2;
}

std::int32_t to32(std::int64_t n)
{
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(n, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

} // namespace

CaptionLayout layoutPictureAndCaption(std::int32_t alignment, double SW, double SH, std::int32_t pw, std::int32_t ph,
                                      std::int32_t tw, std::int32_t th, std::int32_t cornerRadius, bool pressed)
{
    const std::int64_t M = cornerRadius == 0 ? 8 : cornerRadius;
    // The caption is centred on the whole control, also beside a picture at the left or right.
    const std::int64_t centredTX = std::llabs(half(round(SW)) - half(tw));
    std::int64_t PX = 0;
    std::int64_t PY = 0;
    std::int64_t TX = 0;
    std::int64_t TY = 0;
    switch (alignment) {
    case 0: // picture above the caption
        PX = half(round(SW - pw)) + 1;
        PY = half(round(SH - static_cast<double>(std::int64_t{ph} + th))) + 1;
        TX = centredTX;
        TY = std::llabs(half(round(SH)) + half(ph) - half(th));
        break;
    case 1: // picture below the caption
        PX = half(round(SW - pw));
        PY = half(round(SH - static_cast<double>(std::int64_t{ph} - th))) + 1;
        TX = centredTX;
        TY = std::llabs(half(round(SH)) - half(std::int64_t{ph} + th));
        break;
    case 2: // picture at the left edge
        PX = M;
        PY = half(round(SH - ph)) + 1;
        TX = centredTX;
        TY = std::llabs(half(round(SH)) - half(th));
        break;
    case 3: // picture at the right edge
        PX = round(SW - static_cast<double>(M) - pw);
        PY = half(round(SH - ph)) + 1;
        TX = centredTX;
        TY = std::llabs(half(round(SH)) - half(th));
        break;
    default: // both at the top-left corner
        break;
    }
    const std::int64_t offset = pressed ? 1 : 0;
    return {to32(PX + offset), to32(PY + offset), to32(TX + offset), to32(TY + offset)};
}

} // namespace controls
