/*
 * Keeps every window in one static table keyed by handle, with the owning process and thread, the
 * current procedure and, for widget windows, the binding. Handles come from a counter that climbs
 * by four. SendMessage calls a copy of the stored procedure. SetWindowLong swaps the procedure and
 * returns the old one, which can be chained through CallWindowProc. The last error is kept per
 * thread.
 */
#include "platform/window/window_table.h"

#include <unistd.h>

#include <unordered_map>
#include <utility>

namespace platform {
namespace {

struct WindowEntry {
    DWORD processId = 0;
    DWORD threadId = 0;
    WindowProc procedure;
    WindowBinding* binding = nullptr;
};

// Handles are never reused while the program runs, so a stale handle never names a new window.
struct WindowTable {
    std::unordered_map<HWND, WindowEntry> windows;
    // The first window gets 0x00010004 and the next 0x00010008.
    HWND lastHandle = 0x00010000;
};

WindowTable& table()
{
    static WindowTable instance;
    return instance;
}

// Each failing call sets it; successful calls leave it as it was.
thread_local DWORD lastError = 0;

WindowEntry* find(HWND hWnd)
{
    auto& windows = table().windows;
    const auto it = windows.find(hWnd);
    return it == windows.end() ? nullptr : &it->second;
}

HWND add(WindowEntry entry)
{
    auto& t = table();
    do {
        t.lastHandle += 4;
    } while (t.lastHandle == 0 || t.windows.contains(t.lastHandle));
    t.windows.emplace(t.lastHandle, std::move(entry));
    return t.lastHandle;
}

} // namespace

HWND createWindow(WindowProc defaultProcedure, DWORD processId)
{
    // A foreign processId makes SetWindowLong refuse this window, because its entry's process
    // differs from the current one.
    return add({processId == 0 ? GetCurrentProcessId() : processId, GetCurrentThreadId(), std::move(defaultProcedure), nullptr});
}

bool DestroyWindow(HWND hWnd)
{
    auto& windows = table().windows;
    const auto it = windows.find(hWnd);
    if (it == windows.end()) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return false;
    }
    // Released after the entry is gone: what the procedure holds may use the table as it goes.
    WindowProc released = std::move(it->second.procedure);
    // Erasing first means a destructor run by the release already sees IsWindow false for this
    // handle.
    windows.erase(it);
    return true;
}

bool IsWindow(HWND hWnd)
{
    return find(hWnd) != nullptr;
}

DWORD GetWindowThreadProcessId(HWND hWnd, DWORD* processId)
{
    const WindowEntry* entry = find(hWnd);
    if (processId)
        *processId = entry ? entry->processId : 0;
    return entry ? entry->threadId : 0;
}

DWORD GetCurrentProcessId()
{
    return static_cast<DWORD>(::getpid());
}

DWORD GetCurrentThreadId()
{
    return static_cast<DWORD>(::gettid());
}

namespace {

// The window's entry for a window-long index; nothing (with the last error set) for a bad handle or index.
WindowEntry* entryForLong(HWND hWnd, int index)
{
    WindowEntry* entry = find(hWnd);
    if (!entry) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return nullptr;
    }
    // Only GWL_WNDPROC (-4) is kept; any other index fails with ERROR_INVALID_INDEX, even for a
    // valid window.
    if (index != GWL_WNDPROC) {
        SetLastError(ERROR_INVALID_INDEX);
        return nullptr;
    }
    return entry;
}

} // namespace

WindowProc SetWindowLong(HWND hWnd, int index, WindowProc newProcedure)
{
    WindowEntry* entry = entryForLong(hWnd, index);
    if (!entry)
        return {};
    // A window made with another process's id can be read through GetWindowLong but not changed.
    if (entry->processId != GetCurrentProcessId()) {
        SetLastError(ERROR_ACCESS_DENIED);
        return {};
    }
    // An empty procedure is refused because an empty result already means failure to callers.
    if (!newProcedure) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return {};
    }
    return std::exchange(entry->procedure, std::move(newProcedure));
}

WindowProc GetWindowLong(HWND hWnd, int index)
{
    const WindowEntry* entry = entryForLong(hWnd, index);
    if (!entry)
        return {};
    return entry->procedure;
}

LRESULT CallWindowProc(const WindowProc& procedure, HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    // An empty procedure, such as GetWindowLong's failure result, yields 0 instead of throwing
    // std::bad_function_call.
    return procedure ? procedure(hWnd, uMsg, wParam, lParam) : 0;
}

LRESULT SendMessage(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    const WindowEntry* entry = find(hWnd);
    if (!entry) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    // A copy: the procedure may replace itself, or destroy the window, while it runs.
    const WindowProc procedure = entry->procedure;
    return procedure(hWnd, uMsg, wParam, lParam);
}

DWORD GetLastError()
{
    return lastError;
}

void SetLastError(DWORD code)
{
    lastError = code;
}

namespace detail {

HWND createWindow(WindowProc defaultProcedure, WindowBinding* binding)
{
    return add({GetCurrentProcessId(), GetCurrentThreadId(), std::move(defaultProcedure), binding});
}

WindowBinding* bindingOf(HWND hWnd)
{
    const WindowEntry* entry = find(hWnd);
    return entry ? entry->binding : nullptr;
}

} // namespace detail

} // namespace platform
