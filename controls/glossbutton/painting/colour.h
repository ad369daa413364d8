#pragma once
// Colour arithmetic of the button faces: split, clamp and mix OLE colours.
#include "platform/hosting/ole_types.h"

#include <cstdint>

namespace controls {

// Limits Value to Min..Max; Min is tested first, so Min > Max gives Min below Min and Max otherwise.
std::int32_t Clamp(std::int32_t Value, std::int32_t Min, std::int32_t Max);

// The red, green and blue of a colour; system colours resolve to their current value, unknown ones to black.
void GetRGB(std::int32_t& r, std::int32_t& g, std::int32_t& b, platform::OleColor Color);

// Color1 moved Percentage percent toward Color2 (truncating); Percentage is clamped to 0..100 in place.
std::int32_t BlendColors(platform::OleColor Color1, platform::OleColor Color2, std::int32_t& Percentage);

} // namespace controls
