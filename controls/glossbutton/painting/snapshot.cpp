/*
 * Static helpers reach through GlossButtonPrivate::get into a button's private state so outside
 * code can shape it, repaint it in a given state and read back its persistent surface image,
 * corner radius and inner region. paint runs ApplyShape before Redraw, while redraw and applyShape
 * run one step alone. The two setters only store a choice that later shaping and painting use.
 * windowImage combines the surface image with the widget's mask, scaled from logical to device
 * pixels.
 */
#include "controls/glossbutton/painting/snapshot.h"

#include "controls/glossbutton/gloss_button_p.h"

#include <QTransform>

#include <cstring>

namespace controls {

void GlossButtonSnapshot::paint(GlossButton& button, std::int32_t state)
{
    GlossButtonPrivate::get(button).ApplyShape();
    GlossButtonPrivate::get(button).Redraw(state);
}

void GlossButtonSnapshot::setDeviceRatio(GlossButton& button, double ratio)
{
    GlossButtonPrivate::get(button).m_ChosenRatio = ratio;
}

void GlossButtonSnapshot::setLargestImageSide(GlossButton& button, std::int32_t side)
{
    GlossButtonPrivate::get(button).m_Surface.setLargestSide(side);
}

void GlossButtonSnapshot::redraw(GlossButton& button, std::int32_t state)
{
    GlossButtonPrivate::get(button).Redraw(state);
}

void GlossButtonSnapshot::applyShape(GlossButton& button)
{
    GlossButtonPrivate::get(button).ApplyShape();
}

const QImage& GlossButtonSnapshot::image(const GlossButton& button)
{
    return GlossButtonPrivate::get(button).m_Surface.image();
}

QImage GlossButtonSnapshot::windowImage(const GlossButton& button, QRgb outside)
{
    const QImage& painted = GlossButtonPrivate::get(button).m_Surface.image();
    const double ratio = painted.devicePixelRatio();
    // The mask is in logical pixels and the image in device pixels, so for any other ratio it is
    // scaled: with ratio 2, a 10 by 10 rectangle at the origin covers 20 by 20 device pixels.
    const QRegion mask = ratio == 1.0 ? button.mask() : QTransform::fromScale(ratio, ratio).map(button.mask());
    // With no shape or no image there is nothing to cut out, and the image is returned as it is.
    if (mask.isEmpty() || painted.isNull())
        return painted.copy();
    // The container everywhere, then the image's pixels row by row within each rectangle of the shape.
    QImage shown(painted.size(), painted.format());
    shown.setDevicePixelRatio(ratio);
    shown.fill(outside);
    // For example, a 32-bit format gives 4 bytes per pixel.
    const int bytesPerPixel = painted.depth() / 8;
    for (const QRect& rect : mask) {
        // Clipping to the image keeps the row copies inside both buffers when the mask reaches
        // past the image.
        const QRect part = rect.intersected(painted.rect());
        for (int y = part.top(); y <= part.bottom(); ++y) {
            std::memcpy(shown.scanLine(y) + part.left() * bytesPerPixel, painted.constScanLine(y) + part.left() * bytesPerPixel,
                        static_cast<std::size_t>(part.width() * bytesPerPixel));
        }
    }
    return shown;
}

std::int32_t GlossButtonSnapshot::cornerRadius(const GlossButton& button)
{
    return GlossButtonPrivate::get(button).m_CornerRadius;
}

const platform::Region* GlossButtonSnapshot::innerRegion(const GlossButton& button)
{
    const auto& region = GlossButtonPrivate::get(button).m_InnerRegion;
    // Null while the button holds no inner region.
    return region ? &*region : nullptr;
}

} // namespace controls
