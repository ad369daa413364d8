// Keyboard focus on a Qt widget button: a dotted frame around the caption, in the caption's colour so that
// it shows on every face. As Qt's own buttons do, it shows once the focus came by the keyboard in that
// window (Tab, an access key), not after a mouse press alone. It is drawn over the persistent image, which
// stays what the faces paint.
#include "controls/glossbutton/gloss_button_p.h"
#include "controls/glossbutton/painting/caption_layout.h"

#include <QPainter>

#include <cmath>

namespace controls {
namespace {

// Room between the frame and what it surrounds, and between the frame and the button's edge.
constexpr int kAround = 3;
constexpr int kInset = 3;

} // namespace

bool GlossButtonPrivate::showsKeyboardFocus() const
{
    return m_QtWidget && m_Initialized && q->hasFocus() && q->window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

void GlossButtonPrivate::paintKeyboardFocus(QPainter& painter) const
{
    const QFont font = q->QWidget::font();
    const QSize measured = m_Caption.isEmpty() ? QSize() : platform::Surface::measureText(font, m_Caption);
    const QSize shown = m_Caption.isEmpty() ? QSize() : platform::Surface::measureText(font, shownCaption());
    const int pw = pictureSize().width();
    const int ph = pictureSize().height();
    const CaptionLayout at = layoutPictureAndCaption(m_PictureAlignment, width(), height(), pw, ph, measured.width(),
                                                     measured.height(), m_CornerRadius, m_ShownState == StatePressed);
    QRect around;
    if (!m_Caption.isEmpty())
        around = QRect(at.TX, at.TY, shown.width(), shown.height());
    else if (m_Picture)
        around = QRect(at.PX, at.PY, pw, ph);
    const QRect inside = q->rect().adjusted(kInset, kInset, -kInset, -kInset);
    QRect frame = around.isEmpty() ? inside : around.adjusted(-kAround, -1, kAround, 1).intersected(inside);
    if (frame.width() < 2 || frame.height() < 2)
        return;
    // The caption's colour: its ordinary one, or the embossed shadow of a disabled caption.
    const OleColor colour = looksEnabled() ? m_SurfaceForeColor : platform::kColour3DShadow;
    QPen pen(QColor::fromRgb(platform::Surface::pixel(colour)), 1, Qt::DotLine);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(frame).adjusted(0.5, 0.5, -0.5, -0.5));
}

} // namespace controls
