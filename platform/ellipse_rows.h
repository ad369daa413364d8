#pragma once
// The pixels of the ellipse inscribed in a RECT, one row at a time.
//
// The ellipse is the one inscribed in the rectangle's pixel area [left, right) x [top, bottom); a pixel
// belongs to it when its centre lies inside the ellipse or on its outline. In doubled coordinates, with
// w = right - left, h = bottom - top, u = 2x + 1 - (left + right) and v = 2y + 1 - (top + bottom), that is
// u*u*h*h + v*v*w*w <= w*w*h*h, computed in integers, so the set is exactly symmetric about both axes of the
// rectangle, and of two ellipses with the same centre the smaller one lies inside the larger.
#include "platform/rect.h"

#include <cstdint>
#include <optional>

namespace platform {

struct RowSpan {
    std::int32_t first = 0; // left-most pixel of the row
    std::int32_t last = 0;  // right-most pixel of the row (inclusive)
};

// The ellipse's pixels in row y, or nothing when the row holds none (also for an empty rectangle).
std::optional<RowSpan> ellipseRow(const Rect& box, std::int32_t y);

} // namespace platform
