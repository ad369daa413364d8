// Hover at run time. The control subclasses its own window: before every paint it re-applies its shape,
// and after the window's own handling of a mouse move it starts the hover look and asks for one leave
// notification, whose arrival ends the hover look again.
#include "controls/glossbutton/gloss_button_p.h"
#include "platform/window/module_table.h"
#include "platform/window/mouse_leave.h"

#include <QPointer>

namespace controls {

using namespace platform;

void GlossButtonPrivate::startMouseTracking()
{
    m_TrackMouse = true;
    m_TrackUser32 = IsFunctionExported(QStringLiteral("TrackMouseEvent"), QStringLiteral("User32"));
    if (!m_TrackUser32 && !IsFunctionExported(QStringLiteral("_TrackMouseEvent"), QStringLiteral("Comctl32")))
        m_TrackMouse = false;
    // Without a leave notification a hover look could never end: no hook, no hover.
    if (!m_TrackMouse)
        return;
    const HWND hWnd = m_Window.hWnd();
    m_Subclasser.sc_Subclass(hWnd, 0, 1, nullptr);
    m_Subclasser.sc_WatchMsg(hWnd, WM_PAINT, TimingBefore);
    m_Subclasser.sc_WatchMsg(hWnd, WM_MOUSEMOVE, TimingAfter);
    m_Subclasser.sc_WatchMsg(hWnd, WM_MOUSELEAVE, TimingAfter);
}

void GlossButtonPrivate::endSubclassing()
{
    m_Subclasser.sc_UnSubclassAll();
}

bool GlossButtonPrivate::IsFunctionExported(const QString& FunctionName, const QString& ModuleName) const
{
    HMODULE module = GetModuleHandle(ModuleName);
    bool loadedHere = false;
    if (!module) {
        module = LoadLibrary(ModuleName);
        if (!module)
            return false;
        loadedHere = true;
    }
    const bool exported = GetProcAddress(module, FunctionName) != nullptr;
    if (loadedHere)
        FreeLibrary(module);
    return exported;
}

void GlossButtonPrivate::TrackMouseLeave(HWND hWnd)
{
    if (!m_TrackMouse)
        return;
    TRACKMOUSEEVENT request;
    request.cbSize = 16;
    request.dwFlags = TME_LEAVE;
    request.hwndTrack = hWnd;
    request.dwHoverTime = 0;
    if (m_TrackUser32)
        platform::TrackMouseEvent(&request);
    else
        comctlTrackMouseEvent(&request);
}

void GlossButtonPrivate::WindowHook::HandleWindowMessage(bool bBefore, bool& bHandled, std::int32_t& lReturn, HWND hWnd,
                                                  UINT uMsg, WPARAM wParam, LPARAM lParam, std::int32_t& lParamUser)
{
    m_Button.runReportingFailures(
        [&] { m_Button.HandleWindowMessage(bBefore, bHandled, lReturn, hWnd, uMsg, wParam, lParam, lParamUser); });
}

// Every message is watched in one table only, and none is ever handled here in place of the window.
void GlossButtonPrivate::HandleWindowMessage(bool /*bBefore*/, bool& /*bHandled*/, std::int32_t& /*lReturn*/, HWND hWnd,
                                      UINT uMsg, WPARAM wParam, LPARAM lParam, std::int32_t& /*lParamUser*/)
{
    switch (uMsg) {
    case WM_PAINT:
        // The window then shows the persistent image; the image itself is not redrawn.
        requestShape();
        break;
    case WM_MOUSEMOVE: {
        // A move with the left button alone down is a drag, which never starts hover.
        if (wParam == MK_LBUTTON || m_MouseOver)
            return;
        const std::int16_t X = LoWord(lParam);
        const std::int16_t Y = HiWord(lParam);
        // The left column and the top row do not count as inside.
        if (width() > X && height() > Y && X > 0 && Y > 0) {
            m_MouseOver = true;
            accessibleStateChanged(false, false, false, true);
            TrackMouseLeave(hWnd);
            const QPointer<GlossButton> alive(q);
            emit q->MouseEnter();
            if (alive)
                requestRedraw(StateHover);
        }
        break;
    }
    case WM_MOUSELEAVE: {
        m_MouseOver = false;
        accessibleStateChanged(false, false, false, true);
        const QPointer<GlossButton> alive(q);
        emit q->MouseLeave();
        if (alive && !m_Checked)
            requestRedraw(m_HasFocus ? StateFocused : StateNormal);
        break;
    }
    default:
        break;
    }
}

std::int16_t GlossButtonPrivate::LoWord(std::int32_t Value)
{
    return static_cast<std::int16_t>(pointX(Value));
}

std::int16_t GlossButtonPrivate::HiWord(std::int32_t Value)
{
    return static_cast<std::int16_t>(pointY(Value));
}

} // namespace controls
