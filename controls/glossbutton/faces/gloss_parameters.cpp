/*
 * Fills the gloss parameters of one style from the client size and corner radius. Every style
 * starts with the glow centred at mid-width on the bottom row and the band's right edge 2r past
 * the width. Each case then sets the band slope, the band rectangle and the glow, and Style 7 also
 * moves both.
 */
#include "controls/glossbutton/faces/gloss_parameters.h"

#include <algorithm>
#include <cmath>

namespace controls {
namespace {

// Ties go to even under the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
std::int32_t round(double value)
{
    return static_cast<std::int32_t>(std::nearbyint(value));
}

} // namespace

GlossParameters glossParameters(std::int32_t style, double SW, double SH, std::int32_t r)
{
    GlossParameters p;
    const std::int32_t H = round(SH);
    p.GlowX = round(SW / 2);
    p.GlowY = round(SH);
    p.BandRight = round(SW + 2.0 * r);
    switch (style) {
    case 2:
        p.BandSlope = 50;
        p.BandLeft = r / 2;
        p.BandTop = 1;
        p.BandCorner = r / 2;
        // r times 1.1, rounded half up: r = 5 gives 6 and r = 4 gives 4.
        p.BandBottom = (11 * r + 5) / 10;
        p.GlowWidthPct = 300;
        p.GlowHeightPct = 60;
        p.GlowStep = 120;
        break;
    case 3:
        p.BandSlope = 70;
        p.BandLeft = r / 3;
        p.BandTop = 0;
        p.BandCorner = 10;
        p.BandBottom = 12;
        p.GlowWidthPct = 200;
        // A control with no height has no glow (the percentage would divide by zero). Below a height of 8
        // the percentage is 0 or negative, which gives an empty glow box: no glow either.
        p.GlowHeightPct = H == 0 ? 0 : std::min(100 - 700 / H, 80);
        p.GlowStep = 130;
        break;
    case 4:
        p.BandSlope = 70;
        p.BandLeft = r / 3 - 1;
        p.BandTop = 0;
        p.BandCorner = r / 2;
        p.BandBottom = r;
        p.GlowWidthPct = 200;
        p.GlowHeightPct = 70;
        p.GlowStep = 130;
        break;
    case 5:
        p.BandSlope = 40;
        p.BandLeft = -(r / 2) - 1;
        p.BandTop = -r;
        p.BandCorner = r;
        p.BandBottom = r + 1;
        p.GlowWidthPct = 60;
        p.GlowHeightPct = 60;
        p.GlowStep = 130;
        break;
    case 7:
        p.BandSlope = 50;
        // r = 7 gives 4 here, where r / 2 gives 3.
        p.BandLeft = round(r / 2.0);
        p.BandTop = 2;
        p.BandCorner = round(r / 2.0);
        p.BandBottom = r + 1;
        p.BandRight = round(SW - r);
        p.GlowWidthPct = 60;
        p.GlowHeightPct = 60;
        p.GlowY = round(SH / 2);
        p.GlowStep = 100;
        break;
    default:
        return GlossParameters{};
    }
    return p;
}

} // namespace controls
