#pragma once
// The glow of the gloss face: a stack of ellipses around the glow centre, each smaller and brighter.
#include "controls/glossbutton/faces/gloss_parameters.h"
#include "platform/pixels/surface.h"

#include <cstdint>
#include <vector>

namespace controls {

// The ellipses in painting order for a W by H face, the first in the face colour, the k-th (k >= 2)
// round(GlowStep * k / ry) percent of the way toward Bright; empty when the glow box is empty (a radius of 0 or
// less, as on very small faces; the shrinking steps are only computed for a non-empty box, so they never divide
// by zero).
// Only the ellipses that show in an image of imageWidth by imageHeight pixels are given: from the last one that
// covers the whole image (those before it are painted over there) to the last one that reaches into it. So a glow
// far larger than the image costs what the image shows of it, and paints the same pixels there.
std::vector<platform::FilledEllipse> glowEllipses(const GlossParameters& P, std::int32_t W, std::int32_t H,
                                                  platform::OleColor Colour, platform::OleColor Bright,
                                                  std::int32_t imageWidth, std::int32_t imageHeight);

} // namespace controls
