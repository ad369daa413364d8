// The one repaint path: clear the persistent image, paint the face of the style, then caption and picture.
#include "controls/glossbutton/painting/caption_layout.h"
#include "controls/glossbutton/gloss_button_p.h"

#include <QPainter>
#include <QPaintEvent>

#include <cmath>
#include <utility>

namespace controls {
namespace {

// The control's own BackColor: the button face colour. Clearing the image fills it with this colour.
constexpr OleColor kBackColor = 0x8000000F;

std::int32_t round(double value)
{
    return static_cast<std::int32_t>(std::nearbyint(value));
}

} // namespace

std::optional<OleColor> GlossButtonPrivate::containerBackColour() const
{
    const platform::ControlHost* host = m_Host.get();
    if (!host)
        return std::nullopt;
    try {
        return host->containerBackColor(*q);
    } catch (...) {
        // A container that cannot give its colour (or has gone) leaves the fill out.
        return std::nullopt;
    }
}

QSize GlossButtonPrivate::pictureSize() const
{
    const platform::Picture* picture = m_Picture.get();
    if (!picture)
        return {0, 0};
    return {round(platform::himetricToPixels(picture->Width)), round(platform::himetricToPixels(picture->Height))};
}

std::optional<OleColor> GlossButtonPrivate::faceColour(std::int32_t State) const
{
    switch (State) {
    case StateNormal:
    case StateFocused:
        return m_ColorButtonUp;
    case StateHover:
        return m_ColorButtonHover;
    case StatePressed:
    case StateChecked:
        return m_ColorButtonDown;
    default:
        return std::nullopt;
    }
}

void GlossButtonPrivate::Redraw(std::int32_t& State)
{
    if (m_Checked)
        State = StateChecked;
    if (!m_Initialized)
        return;
    const bool wasPressed = m_ShownState == StatePressed;
    m_ShownState = State;
    if (wasPressed != (State == StatePressed))
        accessibleStateChanged(false, true, false, false);
    // Painted for the device pixels of the screen it is shown on, in a shape made for them.
    if (screenRatio() != m_Ratio)
        ApplyShape();
    m_Surface.reset(px(width()), px(height()), kBackColor, m_Ratio);
    switch (m_Style) {
    case StyleFramed:
        DrawFramedFace(State);
        break;
    case StyleFlat:
        DrawFlatFace(State);
        break;
    case StyleCapsuleA:
    case StyleRounded12:
    case StyleCapsuleB:
    case StyleCapsuleC:
    case StyleRoundedQuarter:
        DrawGlossFace(State);
        break;
    case StyleRoundedThird:
        DrawRoundedFace(State);
        break;
    default:
        // Any other Style (8, -1, ...) paints no face: caption and picture go onto the cleared image.
        break;
    }
    showContainerOutsideShape();
    DrawIconWCaption(State);
}

void GlossButtonPrivate::DrawIconWCaption(std::int32_t& vState)
{
    const double SW = width();
    const double SH = height();
    const platform::Picture* picture = m_Picture.get();
    const std::int32_t pw = pictureSize().width();
    const std::int32_t ph = pictureSize().height();
    const QFont font = q->QWidget::font();
    const QSize textSize = m_Caption.isEmpty() ? QSize(0, 0) : m_Surface.textExtent(font, m_Caption);
    const std::int32_t tw = textSize.width();
    const std::int32_t th = textSize.height();
    const CaptionLayout at =
        layoutPictureAndCaption(m_PictureAlignment, SW, SH, pw, ph, tw, th, m_CornerRadius, vState == StatePressed);

    const std::uint32_t textForm = looksEnabled() ? platform::DST_PREFIXTEXT : platform::DST_PREFIXTEXT | platform::DSS_DISABLED;
    const bool highlightCaption = vState == StateHover && m_CaptionHighLite;
    const OleColor savedForeColor = m_SurfaceForeColor;
    if (highlightCaption)
        m_SurfaceForeColor = m_CaptionHighLiteColor;
    if (!m_Caption.isEmpty())
        m_Surface.drawStateText(m_Caption, at.TX, at.TY, font, m_SurfaceForeColor, textForm);
    if (highlightCaption)
        m_SurfaceForeColor = savedForeColor;

    // The picture goes over the caption where both overlap.
    if (picture) {
        std::uint32_t flags = 0;
        if (picture->type == platform::PictureType::Bitmap)
            flags = platform::DST_BITMAP;
        else if (picture->type == platform::PictureType::Icon)
            flags = platform::DST_ICON;
        if (flags != 0) {
            std::optional<OleColor> brush;
            if (!looksEnabled()) {
                flags |= platform::DSS_DISABLED;
            } else if (vState == StateHover && m_IconHighLite) {
                brush = m_IconHighLiteColor;
                flags |= platform::DSS_MONO;
            }
            m_Surface.drawStatePicture(*picture, at.PX, at.PY, pw, ph, flags, brush);
        }
    }
    q->repaint();
}

void GlossButton::paintEvent(QPaintEvent* e)
{
    // The window shows the persistent image; what it does not cover is the control's BackColor.
    QPainter painter(this);
    const QImage& image = d_ptr->m_Surface.image();
    const double ratio = image.devicePixelRatio();
    const QRegion uncovered = QRegion(e->rect()).subtracted(QRect(QPoint(0, 0), image.deviceIndependentSize().toSize()));
    for (const QRect& rect : uncovered)
        painter.fillRect(rect, QColor::fromRgb(platform::Surface::pixel(kBackColor)));
    if (!image.isNull()) {
        const QRectF target(e->rect());
        painter.drawImage(target, image, QRectF(target.topLeft() * ratio, target.size() * ratio));
    }
    // Moved to a screen of another device pixel ratio: shown scaled until shaped and painted again for it.
    if (d_ptr->screenRatio() != d_ptr->m_Ratio && !std::exchange(d_ptr->m_FollowQueued, true)) {
        QMetaObject::invokeMethod(
            this, [this] { d_ptr->runReportingFailures([this] { d_ptr->followScreenRatio(); }); }, Qt::QueuedConnection);
    }
    if (d_ptr->showsKeyboardFocus())
        d_ptr->paintKeyboardFocus(painter);
}

} // namespace controls
