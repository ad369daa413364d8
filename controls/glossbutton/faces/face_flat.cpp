// The face of Style 1: only the container's colour at rest, a light gradient in a grey frame under the mouse,
// a darker one when pressed, and a white field in a blue-grey frame when checked.
#include "controls/glossbutton/faces/cut_corner_frame.h"
#include "controls/glossbutton/gloss_button_p.h"
#include "controls/glossbutton/faces/gradient.h"

#include <cmath>

namespace controls {
namespace {

using platform::rgb;

constexpr FourColours kPressedBands{rgb(220, 218, 209), rgb(231, 230, 224), rgb(225, 224, 216), rgb(235, 234, 229)};
constexpr FourColours kHoverBands{rgb(254, 254, 253), rgb(252, 252, 249), rgb(238, 237, 229), rgb(215, 210, 198)};
constexpr FrameColours kPressedFrame{rgb(215, 215, 204), rgb(179, 179, 168), rgb(157, 157, 146)};
constexpr FrameColours kHoverFrame{rgb(232, 232, 221), rgb(216, 216, 205), rgb(206, 206, 195)};
constexpr FrameColours kCheckedFrame{rgb(203, 213, 214), rgb(152, 175, 190), rgb(122, 152, 175)};

void paintBands(DeviceGrid& dc, std::int32_t R, std::int32_t B, const FourColours& c)
{
    // Rows y0 + i, i = first to last, in the colour a fraction i / n of the way from start to end.
    const auto band = [&](std::int32_t y0, std::int32_t first, std::int32_t last, OleColor start, OleColor end,
                          std::int32_t n) {
        dc.bandRows(0, R, y0, first, last, [&](double i) { return gradientColour(start, end, i / n); });
    };
    band(1, 0, 3, c.c1, c.c2, 3);
    // Band B has rows only from a height of 9 on, so its divisor B - 6 is then at least 2; below that
    // bands A and C overlap and C wins on the shared rows.
    band(0, 4, B - 4, c.c2, c.c3, B - 6);
    band(B - 4, 0, 3, c.c3, c.c4, 3);
}

} // namespace

void GlossButtonPrivate::DrawFlatFace(std::int32_t& State)
{
    const auto R = static_cast<std::int32_t>(std::nearbyint(width() - 1.0));
    const auto B = static_cast<std::int32_t>(std::nearbyint(height() - 1.0));
    DeviceGrid dc(m_Surface, m_Ratio);
    if (const auto back = containerBackColour())
        dc.box(0, 0, R, B, *back);

    switch (State) {
    case StatePressed:
        paintBands(dc, R, B, kPressedBands);
        paintCutCornerFrame(dc, R, B, kPressedFrame);
        break;
    case StateHover:
        paintBands(dc, R, B, kHoverBands);
        paintCutCornerFrame(dc, R, B, kHoverFrame);
        break;
    case StateChecked:
        dc.box(1, 1, R - 1, B - 1, rgb(255, 255, 255));
        paintCutCornerFrame(dc, R, B, kCheckedFrame);
        break;
    default:
        // Normal, focused and any unknown state show the container's colour alone.
        break;
    }
}

} // namespace controls
