#pragma once
// The gradient rule of the framed and flat faces.
#include "platform/hosting/ole_types.h"

namespace controls {

// The four colours of a face's bands or ring, from top to bottom.
struct FourColours {
    platform::OleColor c1, c2, c3, c4;
};

// The colour a fraction f of the way from start to end: each channel is round((f * end + start) - f * start),
// every product, sum and difference a double rounded when formed, the result rounded halves to even.
// f may lie outside 0..1; channels are limited to 0..255.
platform::OleColor gradientColour(platform::OleColor start, platform::OleColor end, double f);

} // namespace controls
