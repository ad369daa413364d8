#pragma once
// Gives a widget a window for as long as the binding lives; make it a member of the widget.
// The widget's paint, mouse-move and leave events become WM_PAINT, WM_MOUSEMOVE and WM_MOUSELEAVE
// and pass through the window's current procedure (a requested WM_MOUSELEAVE is posted, as the platform
// posts it: it arrives once the event loop runs again). The window's own procedure hands each event back
// to the widget's usual handling, so a window nobody has subclassed behaves like the bare widget.
#include "platform/window/window_types.h"

#include <QObject>

class QEvent;
class QWidget;

namespace platform {

class WindowBinding : public QObject {
public:
    explicit WindowBinding(QWidget& widget);
    ~WindowBinding() override;
    WindowBinding(const WindowBinding&) = delete;
    WindowBinding& operator=(const WindowBinding&) = delete;

    HWND hWnd() const { return m_hWnd; }

    // One WM_MOUSELEAVE for the next time the pointer leaves, or posted at once when it is already
    // outside; cancelLeave withdraws a request not yet delivered.
    void requestLeave();
    void cancelLeave();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    LRESULT dispatch(QEvent* event, UINT uMsg, WPARAM wParam, LPARAM lParam);
    LRESULT ownProcedure(UINT uMsg, WPARAM wParam, LPARAM lParam);
    void deliver(QEvent* event);

    QWidget& m_Widget;
    HWND m_hWnd = 0;
    bool m_LeaveRequested = false;
    // The Qt event behind the message in flight; the window's own procedure hands it to the widget.
    QEvent* m_PendingEvent = nullptr;
    UINT m_PendingMessage = 0;
};

// The flags of a mouse event as a mouse message's wParam.
WPARAM mouseKeyFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);

} // namespace platform
