// The face of Style 0: a white-to-warm-grey face in a dark blue frame with cut corners, a blue ring when
// focused, an orange ring under the mouse, and a darker inverted face when pressed.
#include "controls/glossbutton/faces/cut_corner_frame.h"
#include "controls/glossbutton/gloss_button_p.h"
#include "controls/glossbutton/faces/gradient.h"

#include <cmath>

namespace controls {
namespace {

using platform::rgb;

constexpr FourColours kFocusRing{rgb(206, 231, 255), rgb(188, 212, 246), rgb(137, 173, 228), rgb(105, 130, 238)};
constexpr FourColours kHoverRing{rgb(255, 240, 202), rgb(253, 216, 137), rgb(248, 178, 48), rgb(229, 151, 0)};
constexpr FrameColours kFrame{rgb(122, 149, 168), rgb(37, 87, 131), rgb(0, 60, 116)};

// Rows y0 + i, i = first to last, each the line from (x1, y) to (x2, y) in the colour a fraction i / n of the
// way from start to end.
void band(DeviceGrid& dc, std::int32_t x1, std::int32_t x2, std::int32_t y0, std::int32_t first, std::int32_t last,
          OleColor start, OleColor end, std::int32_t n)
{
    dc.bandRows(x1, x2, y0, first, last, [&](double i) { return gradientColour(start, end, i / n); });
}

} // namespace

void GlossButtonPrivate::DrawFramedFace(std::int32_t& State)
{
    const auto R = static_cast<std::int32_t>(std::nearbyint(width() - 1.0));
    const auto B = static_cast<std::int32_t>(std::nearbyint(height() - 1.0));
    DeviceGrid dc(m_Surface, m_Ratio);
    if (const auto back = containerBackColour())
        dc.box(0, 0, R, B, *back);

    // Every state but pressed shows the resting face: checked and unknown states (5, -1) alike, the
    // latter also without a ring.
    if (State == StatePressed) {
        band(dc, 0, R, 1, 0, 3, rgb(209, 204, 193), rgb(229, 228, 221), 3);
        // Band B has rows only from a height of 9 on, so its divisor B - 6 is then at least 2.
        band(dc, 0, R, 0, 4, B - 4, rgb(229, 228, 221), rgb(226, 226, 218), B - 6);
        // Five rows: the last is row B itself, which also paints the bottom-left corner pixel.
        band(dc, 0, R, B - 4, 0, 4, rgb(226, 226, 218), rgb(242, 241, 238), 3);
    } else {
        // A face 4 pixels high (B = 3) has one body row, row 0, with the fraction 0 / 0: it is painted in the
        // start colour (white). Lower faces have no body rows at all.
        if (B == 3)
            dc.line(1, 0, R, 0, rgb(255, 255, 255));
        else
            band(dc, 1, R, 0, 0, B - 3, rgb(255, 255, 255), rgb(236, 235, 230), B - 3);
        band(dc, 0, R, B - 4, 0, 3, rgb(236, 235, 230), rgb(214, 208, 197), 3);
    }

    if (State == StateFocused || State == StateHover) {
        const FourColours& ring = State == StateFocused ? kFocusRing : kHoverRing;
        dc.line(0, 1, R, 1, ring.c1);
        dc.line(0, 2, R, 2, ring.c2);
        // Rows 3 to B - 3 exist only from B = 6 on, so the divisor B is never 0 here.
        band(dc, 0, 3, 0, 3, B - 3, ring.c2, ring.c3, B);
        band(dc, R - 2, R, 0, 3, B - 3, ring.c2, ring.c3, B);
        dc.line(0, B - 2, R, B - 2, ring.c3);
        dc.line(0, B - 1, R, B - 1, ring.c4);
    }

    // Below 3 by 3 pixels the frame's points and lines fall partly outside the image and are clipped;
    // a 1 by 1 face ends up as a single edge-coloured pixel.
    paintCutCornerFrame(dc, R, B, kFrame);
}

} // namespace controls
