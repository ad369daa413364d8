// The window shape of the rounded styles, applied as the widget's mask so that painting and mouse input
// are both clipped to it, and the inner region that the gloss face paints against.
#include "controls/glossbutton/gloss_button_p.h"
#include "controls/glossbutton/shape/shape_geometry.h"

#include <algorithm>
#include <cmath>

namespace controls {
namespace {

std::int32_t round(double value)
{
    return static_cast<std::int32_t>(std::nearbyint(value));
}

// Qt treats an empty mask as no mask at all; a shape with no pixels (a button 1 pixel wide or high) is
// therefore a mask of one pixel outside the widget, which hides the whole window as an empty shape does.
QRegion windowMask(const platform::Region& shape)
{
    if (shape.isEmpty())
        return QRegion(-1, -1, 1, 1);
    return shape.toQRegion();
}

// The window's mask, in pixels, for a shape in device pixels: every pixel of the window that holds a device
// pixel of it.
QRegion coveringMask(const platform::Region& shape, double ratio, const QRect& window)
{
    QRegion covering;
    for (const QRect& part : shape.toQRegion()) {
        const int left = static_cast<int>(std::floor(part.left() / ratio));
        const int top = static_cast<int>(std::floor(part.top() / ratio));
        const int right = static_cast<int>(std::ceil((part.right() + 1) / ratio));
        const int bottom = static_cast<int>(std::ceil((part.bottom() + 1) / ratio));
        covering += QRect(left, top, right - left, bottom - top);
    }
    covering &= window;
    return covering.isEmpty() ? QRegion(-1, -1, 1, 1) : covering;
}

} // namespace

bool GlossButtonPrivate::InsideCornerCircle(std::int32_t a, std::int32_t b, std::int32_t Radius) const
{
    return controls::InsideCornerCircle(a, b, Radius);
}

bool GlossButtonPrivate::InsideRoundRect(std::int32_t x, std::int32_t y, std::int32_t Left, std::int32_t Top,
                                  std::int32_t Width, std::int32_t Height, std::int32_t Radius) const
{
    return controls::InsideRoundRect(x, y, Left, Top, Width, Height, Radius);
}

void GlossButtonPrivate::ToggleRect(platform::Region& region, std::int32_t left, std::int32_t top, std::int32_t right,
                             std::int32_t bottom)
{
    controls::ToggleRect(region, left, top, right, bottom);
}

void GlossButtonPrivate::ApplyShape()
{
    m_Ratio = screenRatio();
    const double SW = width();
    const double SH = height();
    const ShapeKey key{m_Style, round(SW), round(SH), m_Ratio};
    const auto radius = cornerRadiusForStyle(m_Style, round(SW), round(SH));
    if (m_ShapeBuiltFor == key && (!radius || m_InnerRegion))
        return;
    m_ShapeBuiltFor = key;
    m_InnerRegion.reset();
    m_DeviceShape.reset();
    ++m_InnerRegionVersion;
    // The mask is set only when it changes: ApplyShape also runs before every paint, and setting a mask
    // schedules a repaint.
    if (!radius) {
        // A rectangular window; the corner radius keeps its last value (the picture margin uses it).
        if (!q->mask().isEmpty())
            q->clearMask();
        return;
    }
    // The shape of the style, built for the device pixels: the radius of the style, and the one pixel that the
    // inner region lies in, are that many pixels times the ratio.
    m_CornerRadius = *radius < 1 ? 1 : *radius;
    const std::int32_t r = px(m_CornerRadius);
    const std::int32_t inset = px(1);
    platform::Region shape = controls::BuildShapeRegion(0, 0, px(round(SW)), px(round(SH)), r);
    const QRegion mask = m_Ratio == 1.0 ? windowMask(shape) : coveringMask(shape, m_Ratio, q->rect());
    if (q->mask() != mask)
        q->setMask(mask);
    m_InnerRegion = controls::BuildShapeRegion(inset, inset, px(round(SW)) - 2 * inset, px(round(SH)) - 2 * inset, r);
    if (m_Ratio != 1.0)
        m_DeviceShape = std::move(shape);
}

void GlossButtonPrivate::showContainerOutsideShape()
{
    if (!m_DeviceShape)
        return;
    const OleColor container = containerBackColour().value_or(0x8000000F);
    const std::int32_t W = m_Surface.width();
    for (std::int32_t y = 0; y < m_Surface.height(); ++y) {
        std::int32_t x = 0;
        const auto edges = m_DeviceShape->rowEdges(y);
        for (std::size_t i = 0; i + 1 < edges.size(); i += 2) {
            if (edges[i] > x)
                m_Surface.box(x, y, edges[i] - 1, y, container);
            x = std::max(x, edges[i + 1]);
        }
        if (x < W)
            m_Surface.box(x, y, W - 1, y, container);
    }
}

void GlossButtonPrivate::followScreenRatio()
{
    m_FollowQueued = false;
    if (screenRatio() == m_Ratio)
        return;
    ApplyShape();
    std::int32_t shown = m_ShownState;
    Redraw(shown);
}

} // namespace controls
