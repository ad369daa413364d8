#pragma once
// The rounded window shapes: the pixel test of a rounded rectangle, the corner radius of each style, and the
// construction of a shape region from rows of rectangles.
#include "platform/region.h"

#include <cstdint>
#include <optional>

namespace controls {

// Whether a point a to the side of the centre of a circle of radius r and b below its top lies inside it;
// the half-chord is rounded to whole pixels (halves to even), which is part of the shape.
bool InsideCornerCircle(std::int32_t a, std::int32_t b, std::int32_t r);

// Whether pixel (x, y) lies inside the rounded rectangle at (Left, Top) of Width by Height with corner radius r.
// Column Left and row Top are never inside; the shape is symmetric about x = Left + Width / 2.
bool InsideRoundRect(std::int32_t x, std::int32_t y, std::int32_t Left, std::int32_t Top, std::int32_t Width,
                     std::int32_t Height, std::int32_t r);

// The corner radius of a rounded style for a W by H client area; nothing for the rectangular styles.
std::optional<std::int32_t> cornerRadiusForStyle(std::int32_t style, std::int32_t W, std::int32_t H);

// Combines the rectangle (left, top) to (right, bottom), corners in any order, into the region with XOR.
void ToggleRect(platform::Region& region, std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom);

// The shape region: the rectangle (0, 0) to (Left + Width, Top + Height) less, row by row, the pixels outside
// the rounded rectangle on the left half and their mirror images on the right, removed with XOR as the
// outside runs are found. r is at least 1.
platform::Region BuildShapeRegion(std::int32_t Left, std::int32_t Top, std::int32_t Width, std::int32_t Height,
                                  std::int32_t r);

} // namespace controls
