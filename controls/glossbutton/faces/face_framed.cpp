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

// A band row: the line from (x1, y) to (x2, y) in the colour a fraction i / n of the way from start to end.
void bandRow(platform::Surface& dc, std::int32_t x1, std::int32_t x2, std::int32_t y, OleColor start, OleColor end,
             std::int32_t i, std::int32_t n)
{
    dc.line(x1, y, x2, y, gradientColour(start, end, static_cast<double>(i) / n));
}

} // namespace

void GlossButtonPrivate::DrawFramedFace(std::int32_t& State)
{
    const auto R = static_cast<std::int32_t>(std::nearbyint(width() - 1.0));
    const auto B = static_cast<std::int32_t>(std::nearbyint(height() - 1.0));
    if (const auto back = containerBackColour())
        m_Surface.box(0, 0, R, B, *back);

    // Every state but pressed shows the resting face: checked and unknown states (5, -1) alike, the
    // latter also without a ring.
    if (State == StatePressed) {
        for (std::int32_t i = 0; i <= 3; ++i)
            bandRow(m_Surface, 0, R, i + 1, rgb(209, 204, 193), rgb(229, 228, 221), i, 3);
        // Band B has rows only from a height of 9 on, so its divisor B - 6 is then at least 2.
        for (std::int32_t i = 4; i <= B - 4; ++i)
            bandRow(m_Surface, 0, R, i, rgb(229, 228, 221), rgb(226, 226, 218), i, B - 6);
        // Five rows: the last is row B itself, which also paints the bottom-left corner pixel.
        for (std::int32_t i = 0; i <= 4; ++i)
            bandRow(m_Surface, 0, R, B - 4 + i, rgb(226, 226, 218), rgb(242, 241, 238), i, 3);
    } else {
        // A face 4 pixels high (B = 3) has one body row, row 0, with the fraction 0 / 0: it is painted in the
        // start colour (white). Lower faces have no body rows at all.
        for (std::int32_t i = 0; i <= B - 3; ++i) {
            if (B == 3)
                m_Surface.line(1, i, R, i, rgb(255, 255, 255));
            else
                bandRow(m_Surface, 1, R, i, rgb(255, 255, 255), rgb(236, 235, 230), i, B - 3);
        }
        for (std::int32_t i = 0; i <= 3; ++i)
            bandRow(m_Surface, 0, R, B - 4 + i, rgb(236, 235, 230), rgb(214, 208, 197), i, 3);
    }

    if (State == StateFocused || State == StateHover) {
        const FourColours& ring = State == StateFocused ? kFocusRing : kHoverRing;
        m_Surface.line(0, 1, R, 1, ring.c1);
        m_Surface.line(0, 2, R, 2, ring.c2);
        // Rows 3 to B - 3 exist only from B = 6 on, so the divisor B is never 0 here.
        for (std::int32_t i = 3; i <= B - 3; ++i) {
            const OleColor side = gradientColour(ring.c2, ring.c3, static_cast<double>(i) / B);
            m_Surface.line(0, i, 3, i, side);
            m_Surface.line(R - 2, i, R, i, side);
        }
        m_Surface.line(0, B - 2, R, B - 2, ring.c3);
        m_Surface.line(0, B - 1, R, B - 1, ring.c4);
    }

    // Below 3 by 3 pixels the frame's points and lines fall partly outside the image and are clipped;
    // a 1 by 1 face ends up as a single edge-coloured pixel.
    paintCutCornerFrame(m_Surface, R, B, kFrame);
}

} // namespace controls
