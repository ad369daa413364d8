#include "platform/window/window_binding.h"

#include "platform/window/window_table.h"

#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

#include <cmath>
#include <utility>

namespace platform {

WindowBinding::WindowBinding(QWidget& widget)
    : m_Widget(widget)
{
    m_hWnd = detail::createWindow([this](HWND, UINT uMsg, WPARAM wParam, LPARAM lParam) { return ownProcedure(uMsg, wParam, lParam); }, this);
    // A window hears of every move over it, not only while a button is held.
    m_Widget.setMouseTracking(true);
    m_Widget.installEventFilter(this);
}

WindowBinding::~WindowBinding()
{
    m_Widget.removeEventFilter(this);
    DestroyWindow(m_hWnd);
}

void WindowBinding::requestLeave()
{
    if (m_Widget.underMouse()) {
        m_LeaveRequested = true;
        return;
    }
    m_LeaveRequested = false;
    QMetaObject::invokeMethod(this, [this] { dispatch(nullptr, WM_MOUSELEAVE, 0, 0); }, Qt::QueuedConnection);
}

void WindowBinding::cancelLeave()
{
    m_LeaveRequested = false;
}

bool WindowBinding::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &m_Widget)
        return false;
    switch (event->type()) {
    case QEvent::Paint:
        dispatch(event, WM_PAINT, 0, 0);
        return true;
    case QEvent::MouseMove: {
        const auto* move = static_cast<QMouseEvent*>(event);
        const QPointF at = move->position();
        dispatch(event, WM_MOUSEMOVE, mouseKeyFlags(move->buttons(), move->modifiers()),
                 packPoint(static_cast<int>(std::floor(at.x())), static_cast<int>(std::floor(at.y()))));
        return true;
    }
    case QEvent::Leave:
        if (!m_LeaveRequested)
            return false;
        m_LeaveRequested = false;
        // Posted, as the platform posts it, with the widget's own leave after it: whoever handles the message
        // may delete the widget, and Qt's delivery of a leave does not survive that.
        QMetaObject::invokeMethod(
            this,
            [this] {
                QEvent leave(QEvent::Leave);
                dispatch(&leave, WM_MOUSELEAVE, 0, 0);
            },
            Qt::QueuedConnection);
        return true;
    default:
        return false;
    }
}

LRESULT WindowBinding::dispatch(QEvent* event, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    // Messages nest (a repaint inside a mouse move): each level keeps its own pending event.
    QEvent* const outerEvent = std::exchange(m_PendingEvent, event);
    const UINT outerMessage = std::exchange(m_PendingMessage, uMsg);
    // Whoever handles the message may delete the widget, and this binding with it.
    const QPointer<WindowBinding> alive(this);
    const LRESULT result = SendMessage(m_hWnd, uMsg, wParam, lParam);
    if (!alive)
        return result;
    m_PendingEvent = outerEvent;
    m_PendingMessage = outerMessage;
    return result;
}

LRESULT WindowBinding::ownProcedure(UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    if (m_PendingEvent && uMsg == m_PendingMessage) {
        deliver(std::exchange(m_PendingEvent, nullptr));
        return 0;
    }
    if (uMsg == WM_MOUSEMOVE) {
        // A move sent by the program rather than by the pointer: the widget sees it all the same.
        Qt::MouseButtons buttons;
        if (wParam & MK_LBUTTON)
            buttons |= Qt::LeftButton;
        if (wParam & MK_RBUTTON)
            buttons |= Qt::RightButton;
        if (wParam & MK_MBUTTON)
            buttons |= Qt::MiddleButton;
        Qt::KeyboardModifiers modifiers;
        if (wParam & MK_SHIFT)
            modifiers |= Qt::ShiftModifier;
        if (wParam & MK_CONTROL)
            modifiers |= Qt::ControlModifier;
        const QPointF at(pointX(lParam), pointY(lParam));
        QMouseEvent move(QEvent::MouseMove, at, m_Widget.mapToGlobal(at), Qt::NoButton, buttons, modifiers);
        deliver(&move);
    }
    return 0;
}

void WindowBinding::deliver(QEvent* event)
{
    // Straight to the widget's own handling: through the application it would come back here.
    static_cast<QObject&>(m_Widget).event(event);
}

WPARAM mouseKeyFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    WPARAM flags = 0;
    if (buttons & Qt::LeftButton)
        flags |= MK_LBUTTON;
    if (buttons & Qt::RightButton)
        flags |= MK_RBUTTON;
    if (buttons & Qt::MiddleButton)
        flags |= MK_MBUTTON;
    if (modifiers & Qt::ShiftModifier)
        flags |= MK_SHIFT;
    if (modifiers & Qt::ControlModifier)
        flags |= MK_CONTROL;
    return flags;
}

} // namespace platform
