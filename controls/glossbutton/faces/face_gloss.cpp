// The gloss face of Styles 2, 3, 4, 5 and 7: the face colour, a glow rising from the bottom (Style 7: the
// middle), an edge ring along the window shape and a gloss band fading from white at the top.
#include "controls/glossbutton/painting/colour.h"
#include "controls/glossbutton/gloss_button_p.h"
#include "controls/glossbutton/faces/gloss_parameters.h"
#include "controls/glossbutton/faces/gloss_rows.h"
#include "controls/glossbutton/faces/glow.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

namespace controls {
namespace {

// The face of a disabled gloss button, whatever its colours: a grey-green glowing toward white.
constexpr OleColor kDisabledColour = 0xB0C0C0;
constexpr OleColor kDisabledBright = 0xFFFFFF;

} // namespace

void GlossButtonPrivate::DrawGlossFace(std::int32_t& State)
{
    GlossParameters P = glossParameters(m_Style, width(), height(), m_CornerRadius);
    // An unknown state (5, -1, ...) paints no face: the cleared image keeps only caption and picture.
    const auto colour = faceColour(State);
    if (!colour)
        return;
    // For the device pixels: the band's rectangle and the glow's centre lie that many pixels times the ratio
    // in; percentages stay as they are.
    for (std::int32_t* length : {&P.BandLeft, &P.BandTop, &P.BandCorner, &P.BandBottom, &P.BandRight, &P.GlowX, &P.GlowY})
        *length = px(*length);
    auto W = px(static_cast<std::int32_t>(std::nearbyint(static_cast<double>(width()))));
    auto H = px(static_cast<std::int32_t>(std::nearbyint(static_cast<double>(height()))));
    PaintGlossFace(W, H, *colour, P);
}

void GlossButtonPrivate::PaintGlossFace(std::int32_t& W, std::int32_t& H, OleColor Colour, GlossParameters& P)
{
    if (m_CornerRadius < 1)
        m_CornerRadius = 1;
    // The band fades by BandSlope percent per corner radius of rows, both in device pixels.
    const std::int32_t r = px(m_CornerRadius);
    OleColor Bright = m_ColorBright;
    if (!looksEnabled()) {
        Colour = kDisabledColour;
        Bright = kDisabledBright;
    }
    OleColor edge = 0;
    if (m_BorderBrightness >= 0) {
        // The member itself is the percentage: a stored value above 100 is clamped in place here.
        edge = static_cast<OleColor>(controls::BlendColors(Colour, 0xFFFFFF, m_BorderBrightness));
    } else {
        // A copy toward black; the lowest 32-bit value has no positive counterpart and counts as the highest.
        std::int32_t toward = m_BorderBrightness == std::numeric_limits<std::int32_t>::min()
            ? std::numeric_limits<std::int32_t>::max()
            : -m_BorderBrightness;
        edge = static_cast<OleColor>(controls::BlendColors(Colour, 0x000000, toward));
    }
    m_Surface.fillRect(platform::SetRect(0, 0, W, H), Colour);
    PaintGlow(m_Surface, P, W, H, Colour, Bright);
    // Before the first shape there is no inner region; every pixel then counts as outside it (edge colour).
    // The band region and the rows scanned against it are made again only when the size or the shape changes.
    static const platform::Region kNoRegion;
    m_GlossRows.layOut(W, H, m_Surface.height(), m_InnerRegion ? *m_InnerRegion : kNoRegion, m_InnerRegionVersion,
                       bandShape(P));
    paintGlossRows(m_Surface, m_GlossRows, edge, Colour, P, r);
}

void GlossButtonPrivate::PaintGlow(platform::Surface& dc, const GlossParameters& P, std::int32_t W, std::int32_t H,
                            OleColor Colour, OleColor Bright)
{
    // Too small a face (a glow radius of 0 or less, as Style 3 below a height of 8) has no glow.
    const auto ellipses = glowEllipses(P, W, H, Colour, Bright, dc.width(), dc.height());
    // PaintGlossFace has just filled the face with Colour: the outer ellipses of that colour (the first
    // one always) change no pixel and are left out.
    const auto firstVisible =
        std::find_if(ellipses.begin(), ellipses.end(), [Colour](const platform::FilledEllipse& e) { return e.colour != Colour; });
    dc.nestedEllipses(std::span<const platform::FilledEllipse>(firstVisible, ellipses.end()));
}

} // namespace controls
