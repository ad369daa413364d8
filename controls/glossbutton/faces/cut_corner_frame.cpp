/*
 * Paints the frame clockwise from the top-left corner: at each corner two dot pixels, then its
 * diagonal, then the edge that runs on to the next corner's diagonal.
 */
#include "controls/glossbutton/faces/cut_corner_frame.h"

namespace controls {

void paintCutCornerFrame(DeviceGrid& dc, std::int32_t R, std::int32_t B, const FrameColours& c)
{
    dc.point(0, 1, c.dots);
    dc.point(1, 0, c.dots);
    // The diagonal from (0, 2) to (2, 0) closes the cut.
    dc.line(0, 2, 2, 0, c.diagonals);
    dc.line(2, 0, R - 2, 0, c.edges);
    dc.point(R - 1, 0, c.dots);
    dc.point(R, 1, c.dots);
    dc.line(R - 2, 0, R, 2, c.diagonals);
    dc.line(R, 2, R, B - 2, c.edges);
    dc.point(R, B - 1, c.dots);
    dc.point(R - 1, B, c.dots);
    dc.line(R, B - 2, R - 2, B, c.diagonals);
    dc.line(R - 2, B, 2, B, c.edges);
    dc.point(1, B, c.dots);
    dc.point(0, B - 1, c.dots);
    dc.line(2, B, 0, B - 2, c.diagonals);
    dc.line(0, B - 2, 0, 2, c.edges);
}

} // namespace controls
