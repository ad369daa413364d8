/*
 * Splits colours into channels and mixes two colours linearly, with Clamp bounding the mix
 * percentage.
 */
#include "controls/glossbutton/painting/colour.h"

#include "platform/pixels/colour.h"

namespace controls {

std::int32_t Clamp(std::int32_t Value, std::int32_t Min, std::int32_t Max)
{
    if (Value < Min)
        return Min;
    if (Value > Max)
        return Max;
    return Value;
}

void GetRGB(std::int32_t& r, std::int32_t& g, std::int32_t& b, platform::OleColor Color)
{
    // RGB values pass unchanged; only system colours need the palette lookup.
    const platform::OleColor cr =
        platform::isSystemColour(Color) ? platform::translateColour(Color).value_or(0) : Color;
    // The low byte is red, then green, then blue; e.g. 65280 gives r 0, g 255, b 0.
    r = static_cast<std::int32_t>(cr & 0xFF);
    g = static_cast<std::int32_t>((cr >> 8) & 0xFF);
    b = static_cast<std::int32_t>((cr >> 16) & 0xFF);
}

std::int32_t BlendColors(platform::OleColor Color1, platform::OleColor Color2, std::int32_t& Percentage)
{
    Percentage = Clamp(Percentage, 0, 100);
    std::int32_t r1, g1, b1, r2, g2, b2;
    GetRGB(r1, g1, b1, Color1);
    GetRGB(r2, g2, b2, Color2);
    // C++ integer division truncates toward zero, as the mix requires.
    const std::int32_t r = r1 + ((r2 - r1) * Percentage) / 100;
    const std::int32_t g = g1 + ((g2 - g1) * Percentage) / 100;
    const std::int32_t b = b1 + ((b2 - b1) * Percentage) / 100;
    // The result is packed in the same byte order that GetRGB reads. Example: red 200 toward 100
    // at 25 percent gives 200 + (-2500)/100 = 175.
    return r + 256 * g + 65536 * b;
}

} // namespace controls
