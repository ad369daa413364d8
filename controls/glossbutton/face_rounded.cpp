// The face of Style 6: a vertical gradient from ColorBright at the top and bottom to the face colour in the
// middle, a light crescent below the top edge and a dark one-pixel outline, painted pixel by pixel.
#include "controls/glossbutton/colour.h"
#include "controls/glossbutton/gloss_button.h"

#include "controls/glossbutton/shape_geometry.h"

#include <cmath>
#include <cstdlib>
#include <memory>
#include <span>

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
    // Each row's left half, x = 0 to W1 / 2, is classified with the row form of the pixel test and painted
    // in runs, each run with its mirror image; the same pixels as testing and setting them one by one.
    const std::int32_t half = W1 / 2;
    if (half < 0)
        return;
    const auto count = static_cast<std::size_t>(half) + 1;
    std::unique_ptr<bool[]> flags(new bool[4 * count]);
    const std::span<bool> face(flags.get(), count);
    const std::span<bool> crescentTop(flags.get() + count, count);
    const std::span<bool> crescentCut(flags.get() + 2 * count, count);
    const std::span<bool> outline(flags.get() + 3 * count, count);
    enum Paint : char { None, Light, Gradient, Dark };
    for (std::int32_t y = 0; y <= H1; ++y) {
        if (y < r) {
            std::int32_t pct = (y * 30) / r;
            light = static_cast<OleColor>(controls::BlendColors(0xFFFFFF, Colour, pct));
        }
        // A face 1 pixel high (H1 = 0) would divide by zero; its only row counts as a top row (100). No
        // pixel of such a face is inside the shape, so nothing is painted either way.
        std::int32_t v = H1 == 0 ? 100 : std::abs(((2 * y - H1) * 100) / H1);
        const auto gradient = static_cast<OleColor>(controls::BlendColors(Colour, m_ColorBright, v));
        InsideRoundRectRow(face, 0, y, 1, 1, W1 - 2, H1 - 2, r);
        InsideRoundRectRow(crescentTop, 0, y, 4, 2, W1 - r, 2 * r - 1, crescentRadius);
        InsideRoundRectRow(crescentCut, 0, y, 4, r / 2, W1 - r, 2 * r - 1, crescentRadius);
        InsideRoundRectRow(outline, 0, y, 0, 0, W1, H1, r);
        const auto paintAt = [&](std::size_t x) {
            if (face[x])
                return crescentTop[x] && !crescentCut[x] ? Light : Gradient;
            return outline[x] ? Dark : None;
        };
        for (std::size_t x = 0; x < count;) {
            const Paint paint = paintAt(x);
            std::size_t end = x + 1;
            while (end < count && paintAt(end) == paint)
                ++end;
            if (paint != None) {
                const OleColor c = paint == Light ? light : paint == Gradient ? gradient : dark;
                const auto first = static_cast<std::int32_t>(x);
                const auto last = static_cast<std::int32_t>(end - 1);
                m_Surface.box(first, y, last, y, c);
                m_Surface.box(W1 - last, y, W1 - first, y, c);
            }
            x = end;
        }
    }
}

} // namespace controls
