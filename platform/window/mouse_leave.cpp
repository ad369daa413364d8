/*
 * Checks a leave request and routes it. A window bound to a widget hands the request to its
 * binding. Any other live window of this thread gets a WM_MOUSELEAVE queued on the application's
 * event loop. The common controls form forwards to the same function.
 */
#include "platform/window/mouse_leave.h"

#include "platform/window/window_binding.h"
#include "platform/window/window_table.h"

#include <QCoreApplication>

namespace platform {

bool TrackMouseEvent(TRACKMOUSEEVENT* request)
{
    // cbSize must be exactly 16 and TME_LEAVE must be set, so a cancel without TME_LEAVE is
    // refused too.
    if (!request || request->cbSize != sizeof(TRACKMOUSEEVENT) || !(request->dwFlags & TME_LEAVE)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return false;
    }
    const HWND hWnd = request->hwndTrack;
    if (!IsWindow(hWnd)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return false;
    }
    // Only the thread that created the window may track it.
    if (GetWindowThreadProcessId(hWnd, nullptr) != GetCurrentThreadId()) {
        SetLastError(ERROR_ACCESS_DENIED);
        return false;
    }
    WindowBinding* binding = detail::bindingOf(hWnd);
    if (request->dwFlags & TME_CANCEL) {
        if (binding)
            binding->cancelLeave();
        return true;
    }
    if (binding) {
        binding->requestLeave();
        return true;
    }
    // A window without a widget is never under the pointer.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [hWnd] {
            // The window may be destroyed before the queued call runs, so the handle is checked
            // again.
            if (IsWindow(hWnd))
                SendMessage(hWnd, WM_MOUSELEAVE, 0, 0);
        },
        Qt::QueuedConnection);
    return true;
}

bool comctlTrackMouseEvent(TRACKMOUSEEVENT* request)
{
    return TrackMouseEvent(request);
}

} // namespace platform
