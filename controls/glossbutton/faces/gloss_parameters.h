#pragma once
// The geometry of the gloss face: its band's rounded rectangle and slope, and its glow, per style.
#include <cstdint>

namespace controls {

struct GlossParameters {
    std::int32_t BandStart = 0;     // band percentage toward the face colour at row 0
    std::int32_t BandSlope = 0;     // percentage gained per corner radius of rows
    std::int32_t BandLeft = 0;      // the band's rounded rectangle
    std::int32_t BandTop = 0;
    std::int32_t BandCorner = 0;
    std::int32_t BandBottom = 0;
    std::int32_t BandRight = 0;
    std::int32_t GlowWidthPct = 0;  // horizontal glow radius in percent of the face width
    std::int32_t GlowHeightPct = 0; // vertical glow radius in percent of the face height
    std::int32_t GlowX = 0;         // glow centre
    std::int32_t GlowY = 0;
    std::int32_t GlowStep = 0;      // glow percentage gained per ellipse, scaled by the vertical radius
    friend bool operator==(const GlossParameters&, const GlossParameters&) = default;
};

// The parameters of a gloss style (2, 3, 4, 5 or 7) for a client area of SW by SH pixels and corner radius r;
// all zero for any other style.
GlossParameters glossParameters(std::int32_t style, double SW, double SH, std::int32_t r);

} // namespace controls
