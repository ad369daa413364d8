#pragma once
// The edge ring and the gloss band of the gloss face, painted row by row from the left half and mirrored.
#include "controls/glossbutton/gloss_parameters.h"
#include "platform/region.h"
#include "platform/surface.h"

#include <cstdint>

namespace controls {

// For each row y = 0 to H, pixels x = 0 to W / 2 are scanned: a pixel outside the inner region is set with
// its mirror (W - x, y) to the edge colour; the first pixel inside both the inner region and the band
// region starts a band line from x to W - x in BlendColors(white, Colour, BandStart + BandSlope * y / r),
// and the scan goes on in the next row from x = 1 (the rest of that row and column 0 of the next are not
// scanned). Runs of pixels are painted at once, with the same result as the pixel-by-pixel scan.
void paintGlossRows(platform::Surface& dc, std::int32_t W, std::int32_t H, const platform::Region& inner,
                    const platform::Region& band, platform::OleColor edge, platform::OleColor Colour,
                    const GlossParameters& P, std::int32_t r);

} // namespace controls
