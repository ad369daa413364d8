// The face of Style 6: a vertical gradient from ColorBright at the top and bottom to the face colour in the
// middle, a light crescent below the top edge and a dark one-pixel outline, painted pixel by pixel.
#include "controls/glossbutton/colour.h"
#include "controls/glossbutton/gloss_button.h"
#include "controls/glossbutton/shape_geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <span>

namespace controls {

void GlossButton::DrawRoundedFace(std::int32_t& State)
{
    const auto W1 = static_cast<std::int32_t>(std::nearbyint(width() - 1.0));
    const auto H1 = static_cast<std::int32_t>(std::nearbyint(height() - 1.0));
    // An unknown state (5, -1, ...) paints no face.
    const auto colour = faceColour(State);
    if (!colour)
        return;
    PaintRoundedFace(W1, H1, *colour);
}

void GlossButton::PaintRoundedFace(std::int32_t W1, std::int32_t H1, OleColor Colour)
{
    const std::int32_t r = m_CornerRadius;
    std::int32_t fifty = 50;
    const auto dark = static_cast<OleColor>(controls::BlendColors(0x000000, Colour, fifty));
    OleColor light = 0;
    const std::int32_t crescentRadius = (2 * r) / 3;
    // Each row's left half, x = 0 to W1 / 2, is cut where any of the four tests changes its answer; each
    // piece is one colour, painted as a run with its mirror image: the same pixels as testing and setting
    // them one by one.
    const std::int64_t half = W1 / 2;
    if (half < 0)
        return;
    enum Paint { None, Light, Gradient, Dark };
    // At most 2 cuts per run of each test, and the two ends of the half row; twice as many runs to paint.
    std::int64_t cuts[2 + 4 * 3 * 2];
    platform::ColourRun runs[2 * (1 + 4 * 3 * 2)];
    for (std::int32_t y = 0; y <= H1; ++y) {
        if (y < r) {
            std::int32_t pct = (y * 30) / r;
            light = static_cast<OleColor>(controls::BlendColors(0xFFFFFF, Colour, pct));
        }
        // A face 1 pixel high (H1 = 0) would divide by zero; its only row counts as a top row (100). No
        // pixel of such a face is inside the shape, so nothing is painted either way.
        std::int32_t v = H1 == 0 ? 100 : std::abs(((2 * y - H1) * 100) / H1);
        const auto gradient = static_cast<OleColor>(controls::BlendColors(Colour, m_ColorBright, v));
        const RoundRectRow face = InsideRoundRectRuns(y, 1, 1, W1 - 2, H1 - 2, r);
        const RoundRectRow crescentTop = InsideRoundRectRuns(y, 4, 2, W1 - r, 2 * r - 1, crescentRadius);
        const RoundRectRow crescentCut = InsideRoundRectRuns(y, 4, r / 2, W1 - r, 2 * r - 1, crescentRadius);
        const RoundRectRow outline = InsideRoundRectRuns(y, 0, 0, W1, H1, r);
        std::size_t cutCount = 0;
        cuts[cutCount++] = 0;
        cuts[cutCount++] = half + 1;
        for (const RoundRectRow* test : {&face, &crescentTop, &crescentCut, &outline}) {
            for (int i = 0; i < test->count; ++i) {
                cuts[cutCount++] = std::clamp<std::int64_t>(test->first[i], 0, half + 1);
                cuts[cutCount++] = std::clamp<std::int64_t>(test->last[i] + 1, 0, half + 1);
            }
        }
        std::sort(cuts, cuts + cutCount);
        cutCount = static_cast<std::size_t>(std::unique(cuts, cuts + cutCount) - cuts);
        const auto paintAt = [&](std::int64_t x) {
            if (face.contains(x))
                return crescentTop.contains(x) && !crescentCut.contains(x) ? Light : Gradient;
            return outline.contains(x) ? Dark : None;
        };
        std::size_t runCount = 0;
        for (std::size_t i = 0; i + 1 < cutCount;) {
            const Paint paint = paintAt(cuts[i]);
            std::size_t end = i + 1;
            while (end + 1 < cutCount && paintAt(cuts[end]) == paint)
                ++end;
            if (paint != None) {
                const OleColor c = paint == Light ? light : paint == Gradient ? gradient : dark;
                const auto first = static_cast<std::int32_t>(cuts[i]);
                const auto last = static_cast<std::int32_t>(cuts[end] - 1);
                runs[runCount++] = {first, last, c};
                runs[runCount++] = {W1 - last, W1 - first, c};
            }
            i = end;
        }
        m_Surface.rowRuns(y, std::span<const platform::ColourRun>(runs, runCount));
    }
}

} // namespace controls
