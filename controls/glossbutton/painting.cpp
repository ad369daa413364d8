// The one repaint path: clear the persistent image, paint the face of the style, then picture and caption.
#include "controls/glossbutton/gloss_button.h"

#include <QPainter>

namespace controls {

void GlossButton::Redraw(std::int32_t& State)
{
    if (m_Checked)
        State = StateChecked;
    if (!m_Initialized)
        return;
    DrawIconWCaption(State);
}

void GlossButton::DrawIconWCaption(std::int32_t& /*vState*/)
{
    update();
}

void GlossButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Button));
    painter.setPen(palette().color(QPalette::ButtonText));
    painter.drawText(rect(), Qt::AlignCenter, m_Caption);
}

} // namespace controls
