// The window shape of the rounded styles, applied as the widget's mask so that painting and mouse input
// are both clipped to it, and the inner region that the gloss face paints against.
#include "controls/glossbutton/gloss_button_p.h"
#include "controls/glossbutton/shape/shape_geometry.h"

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

platform::Region GlossButtonPrivate::BuildShapeRegion(std::int32_t Left, std::int32_t Top, std::int32_t Width,
                                               std::int32_t Height, std::int32_t Radius)
{
    m_CornerRadius = Radius < 1 ? 1 : Radius;
    return controls::BuildShapeRegion(Left, Top, Width, Height, m_CornerRadius);
}

void GlossButtonPrivate::ApplyShape()
{
    const double SW = width();
    const double SH = height();
    const ShapeKey key{m_Style, round(SW), round(SH)};
    const auto radius = cornerRadiusForStyle(m_Style, round(SW), round(SH));
    if (m_ShapeBuiltFor == key && (!radius || m_InnerRegion))
        return;
    m_ShapeBuiltFor = key;
    m_InnerRegion.reset();
    ++m_InnerRegionVersion;
    // The mask is set only when it changes: ApplyShape also runs before every paint, and setting a mask
    // schedules a repaint.
    if (!radius) {
        // A rectangular window; the corner radius keeps its last value (the picture margin uses it).
        if (!q->mask().isEmpty())
            q->clearMask();
        return;
    }
    const QRegion shape = windowMask(BuildShapeRegion(0, 0, round(SW), round(SH), *radius));
    if (q->mask() != shape)
        q->setMask(shape);
    m_InnerRegion = BuildShapeRegion(1, 1, round(SW - 2), round(SH - 2), *radius);
}

} // namespace controls
