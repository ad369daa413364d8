#pragma once
// Value types shared by the controls: colours in the 0x00BBGGRR form and the -1/0 Boolean.
#include <cstdint>

namespace platform {

// An RGB value 0x00BBGGRR, or with the top bit set a system colour index.
using OleColor = std::uint32_t;

constexpr bool isSystemColour(OleColor colour) { return (colour & 0x80000000u) != 0; }

// The colour r + 256 g + 65536 b.
constexpr OleColor rgb(int r, int g, int b)
{
    return static_cast<OleColor>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}

// The platform's Boolean: True is all bits set; any non-zero value counts as True.
constexpr std::int32_t kTrue = -1;
constexpr std::int32_t kFalse = 0;

} // namespace platform
