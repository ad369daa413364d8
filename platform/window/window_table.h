#pragma once
// Window handles and their procedures. Every window lives in a table keyed by its handle, with the
// process and thread that own it and its current procedure. All of it is used on the thread that
// runs the user interface; nothing is locked.
#include "platform/window/window_types.h"

namespace platform {

class WindowBinding;

// A window whose own procedure is defaultProcedure. processId 0 means this process; another value
// makes a window that this process may look at but not change (as a window of another program).
HWND createWindow(WindowProc defaultProcedure, DWORD processId = 0);
// Forgets the window; its procedure (and whatever that holds) is released. False if there is none.
bool DestroyWindow(HWND hWnd);

bool IsWindow(HWND hWnd);
// The thread that created the window; its process into *processId when given. 0 for no window.
DWORD GetWindowThreadProcessId(HWND hWnd, DWORD* processId);
DWORD GetCurrentProcessId();
DWORD GetCurrentThreadId();

// Installs newProcedure (index GWL_WNDPROC only) and returns the previous one; an empty result
// means failure, with the reason in GetLastError.
WindowProc SetWindowLong(HWND hWnd, int index, WindowProc newProcedure);
// The current procedure (index GWL_WNDPROC only); empty on failure.
WindowProc GetWindowLong(HWND hWnd, int index);
// Calls a procedure obtained from SetWindowLong or GetWindowLong; 0 for an empty one.
LRESULT CallWindowProc(const WindowProc& procedure, HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam);
// Passes a message through the window's current procedure; 0 when there is no such window.
LRESULT SendMessage(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam);

DWORD GetLastError();
void SetLastError(DWORD code);

namespace detail {
// Windows that belong to a widget are made and found through their binding.
HWND createWindow(WindowProc defaultProcedure, WindowBinding* binding);
WindowBinding* bindingOf(HWND hWnd);
} // namespace detail

} // namespace platform
