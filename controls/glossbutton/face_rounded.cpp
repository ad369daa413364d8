// The face of Style 6: a vertical gradient from ColorBright at the top and bottom to the face colour in the
// middle, a light crescent below the top edge and a dark one-pixel outline, painted pixel by pixel.
#include "controls/glossbutton/colour.h"
#include "controls/glossbutton/gloss_button.h"

#include <cmath>
#include <cstdlib>

namespace controls {

void GlossButton::DrawRoundedFace(std::int32_t& State)
{
    const auto W1 = static_cast<std::int32_t>(std::nearbyint(width() - 1.0));
    const auto H1 = static_cast<std::int32_t>(std::nearbyint(height() - 1.0));
    OleColor colour = 0;
    switch (State) {
    case StateNormal:
    case StateFocused:
        colour = m_ColorButtonUp;
        break;
    case StateHover:
        colour = m_ColorButtonHover;
        break;
    case StatePressed:
    case StateChecked:
        colour = m_ColorButtonDown;
        break;
    default:
        // An unknown state (5, -1, ...) paints no face.
        return;
    }
    PaintRoundedFace(W1, H1, colour);
}

void GlossButton::PaintRoundedFace(std::int32_t W1, std::int32_t H1, OleColor Colour)
{
    const std::int32_t r = m_CornerRadius;
    std::int32_t fifty = 50;
    const auto dark = static_cast<OleColor>(controls::BlendColors(0x000000, Colour, fifty));
    OleColor light = 0;
    const std::int32_t crescentRadius = (2 * r) / 3;
    for (std::int32_t y = 0; y <= H1; ++y) {
        if (y < r) {
            std::int32_t pct = (y * 30) / r;
            light = static_cast<OleColor>(controls::BlendColors(0xFFFFFF, Colour, pct));
        }
        // A face 1 pixel high (H1 = 0) would divide by zero; its only row counts as a top row (100). No
        // pixel of such a face is inside the shape, so nothing is painted either way.
        std::int32_t v = H1 == 0 ? 100 : std::abs(((2 * y - H1) * 100) / H1);
        const auto gradient = static_cast<OleColor>(controls::BlendColors(Colour, m_ColorBright, v));
        for (std::int32_t x = 0; x <= W1 / 2; ++x) {
            if (InsideRoundRect(x, y, 1, 1, W1 - 2, H1 - 2, r)) {
                const bool a = InsideRoundRect(x, y, 4, 2, W1 - r, 2 * r - 1, crescentRadius);
                const bool b = a && InsideRoundRect(x, y, 4, r / 2, W1 - r, 2 * r - 1, crescentRadius);
                const OleColor c = a && !b ? light : gradient;
                m_Surface.point(x, y, c);
                m_Surface.point(W1 - x, y, c);
            } else if (InsideRoundRect(x, y, 0, 0, W1, H1, r)) {
                m_Surface.point(x, y, dark);
                m_Surface.point(W1 - x, y, dark);
            }
        }
    }
}

} // namespace controls
