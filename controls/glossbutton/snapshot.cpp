/*
 * Gives access to a GlossButton's private painting state. It can paint the button in a chosen
 * state, and return its surface image, that image clipped by the window mask, its corner radius
 * and its inner region.
 */
#include "controls/glossbutton/snapshot.h"

namespace controls {

void GlossButtonSnapshot::paint(GlossButton& button, std::int32_t state)
{
    button.ApplyShape();
    button.Redraw(state);
}

void GlossButtonSnapshot::redraw(GlossButton& button, std::int32_t state)
{
    button.Redraw(state);
}

void GlossButtonSnapshot::applyShape(GlossButton& button)
{
    button.ApplyShape();
}

const QImage& GlossButtonSnapshot::image(const GlossButton& button)
{
    return button.m_Surface.image();
}

QImage GlossButtonSnapshot::windowImage(const GlossButton& button, QRgb outside)
{
    // This is a copy, so painting the outside pixels leaves the button's surface untouched. An
    // empty mask means the window is unshaped, and the image comes back unchanged.
    QImage shown = button.m_Surface.image().copy();
    const QRegion mask = button.mask();
    if (mask.isEmpty() || shown.isNull())
        return shown;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            if (!mask.contains(QPoint(x, y)))
                shown.setPixel(x, y, outside);
        }
    }
    return shown;
}

std::int32_t GlossButtonSnapshot::cornerRadius(const GlossButton& button)
{
    return button.m_CornerRadius;
}

const platform::Region* GlossButtonSnapshot::innerRegion(const GlossButton& button)
{
    // Null while no inner region is held. The pointer stays valid only until the button resets or
    // rebuilds that region.
    return button.m_InnerRegion ? &*button.m_InnerRegion : nullptr;
}

} // namespace controls
