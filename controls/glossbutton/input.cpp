// Translation of Qt's input events into the control's notifications, and the notifications themselves.
#include "controls/glossbutton/gloss_button.h"

#include <QMouseEvent>

namespace controls {

// Left presses and releases are consumed here and never reach QWidget::event; every other event is
// passed on to it unchanged.
bool GlossButton::event(QEvent* e)
{
    switch (e->type()) {
    case QEvent::MouseButtonPress: {
        auto* me = static_cast<QMouseEvent*>(e);
        if (me->button() == Qt::LeftButton)
            m_PressedInside = true;
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto* me = static_cast<QMouseEvent*>(e);
        // A click needs a left press and a left release inside rect(). Any release clears the
        // press, so a right release in between cancels it.
        const bool click = me->button() == Qt::LeftButton && m_PressedInside && rect().contains(me->position().toPoint());
        m_PressedInside = false;
        // A disabled control still clears the press but emits nothing.
        if (click && m_Enabled)
            emit Click();
        return true;
    }
    default:
        return QWidget::event(e);
    }
}

} // namespace controls
