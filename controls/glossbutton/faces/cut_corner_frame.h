#pragma once
// The one-pixel frame with cut corners that the framed and flat faces share.
#include "controls/glossbutton/painting/device_grid.h"

#include <cstdint>

namespace controls {

struct FrameColours {
    platform::OleColor dots;      // the two pixels beside each corner
    platform::OleColor diagonals; // the corner diagonals
    platform::OleColor edges;     // the four sides
};

// The frame of a face whose right-most column is R and bottom row B: sixteen points and lines that each
// start where the previous one stopped, so every frame pixel is painted once and the four corner pixels
// are never painted.
void paintCutCornerFrame(DeviceGrid& dc, std::int32_t R, std::int32_t B, const FrameColours& colours);

} // namespace controls
