// The face of Style 6: a vertical gradient from ColorBright at the top and bottom to the face colour in the
// middle, a light crescent below the top edge and a dark one-pixel outline, painted pixel by pixel.
#include "controls/glossbutton/painting/colour.h"
#include "controls/glossbutton/gloss_button_p.h"
#include "controls/glossbutton/faces/rounded_face_layout.h"

#include <cmath>
#include <cstdlib>
#include <vector>

namespace controls {

void GlossButtonPrivate::DrawRoundedFace(std::int32_t& State)
{
    const auto W1 = px(static_cast<std::int32_t>(std::nearbyint(width() - 1.0)));
    const auto H1 = px(static_cast<std::int32_t>(std::nearbyint(height() - 1.0)));
    // An unknown state (5, -1, ...) paints no face.
    const auto colour = faceColour(State);
    if (!colour)
        return;
    PaintRoundedFace(W1, H1, *colour);
}

void GlossButtonPrivate::PaintRoundedFace(std::int32_t W1, std::int32_t H1, OleColor Colour)
{
    const std::int32_t r = px(m_CornerRadius);
    std::int32_t fifty = 50;
    const auto dark = static_cast<OleColor>(controls::BlendColors(0x000000, Colour, fifty));
    OleColor light = 0;
    // Which pixel takes the outline, the crescent or the gradient depends on the size only; the rows past the
    // image show nothing and are left out.
    m_RoundedFaceLayout.layOut(W1, H1, r, m_Surface.height(), m_Ratio);
    std::vector<platform::ColourRun>& runs = m_RoundedFaceRuns;
    for (std::int32_t y = 0; y < m_RoundedFaceLayout.rowCount(); ++y) {
        if (y < r) {
            std::int32_t pct = (y * 30) / r;
            light = static_cast<OleColor>(controls::BlendColors(0xFFFFFF, Colour, pct));
        }
        // A face 1 pixel high (H1 = 0) would divide by zero; its only row counts as a top row (100). No
        // pixel of such a face is inside the shape, so nothing is painted either way.
        std::int32_t v = H1 == 0 ? 100 : static_cast<std::int32_t>(std::llabs(((2 * std::int64_t{y} - H1) * 100) / H1));
        const auto gradient = static_cast<OleColor>(controls::BlendColors(Colour, m_ColorBright, v));
        runs.clear();
        for (const RoundedFaceLayout::Run& run : m_RoundedFaceLayout.row(y)) {
            const OleColor c = run.paint == RoundedFaceLayout::Paint::Dark ? dark
                : run.paint == RoundedFaceLayout::Paint::Light             ? light
                                                                           : gradient;
            runs.push_back({run.x1, run.x2, c});
        }
        m_Surface.rowRuns(y, runs);
    }
}

} // namespace controls
