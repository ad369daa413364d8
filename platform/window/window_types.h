#pragma once
// The value types, messages and flags of the window layer, with the platform's own names.
#include <cstdint>
#include <functional>

namespace platform {

using HWND = std::uint32_t;     // a window handle; 0 is no window
using UINT = std::uint32_t;
using WPARAM = std::uint32_t;
using LPARAM = std::int32_t;
using LRESULT = std::int32_t;
using DWORD = std::uint32_t;

// A window procedure. Replacing a window's procedure hands back the previous one, which is then
// called through CallWindowProc; an empty procedure stands for the platform's 0.
using WindowProc = std::function<LRESULT(HWND, UINT, WPARAM, LPARAM)>;

constexpr UINT WM_PAINT = 0x000F;
constexpr UINT WM_MOUSEMOVE = 0x0200;
constexpr UINT WM_MOUSELEAVE = 0x02A3;

// wParam of mouse messages: the buttons held and the keys down.
constexpr WPARAM MK_LBUTTON = 0x0001;
constexpr WPARAM MK_RBUTTON = 0x0002;
constexpr WPARAM MK_SHIFT = 0x0004;
constexpr WPARAM MK_CONTROL = 0x0008;
constexpr WPARAM MK_MBUTTON = 0x0010;

constexpr int GWL_WNDPROC = -4;

constexpr DWORD TME_LEAVE = 0x00000002;
constexpr DWORD TME_CANCEL = 0x80000000;

struct TRACKMOUSEEVENT {
    DWORD cbSize = sizeof(TRACKMOUSEEVENT);
    DWORD dwFlags = 0;
    HWND hwndTrack = 0;
    DWORD dwHoverTime = 0;
};
static_assert(sizeof(TRACKMOUSEEVENT) == 16);

// Last-error codes the layer sets.
constexpr DWORD ERROR_ACCESS_DENIED = 5;
constexpr DWORD ERROR_NOT_ENOUGH_MEMORY = 8;
constexpr DWORD ERROR_INVALID_PARAMETER = 87;
constexpr DWORD ERROR_MOD_NOT_FOUND = 126;
constexpr DWORD ERROR_PROC_NOT_FOUND = 127;
constexpr DWORD ERROR_INVALID_WINDOW_HANDLE = 1400;
constexpr DWORD ERROR_INVALID_INDEX = 1413;

// lParam of mouse messages: client x in the low 16 bits, y in the high 16 bits, both signed.
constexpr LPARAM packPoint(int x, int y)
{
    return static_cast<LPARAM>((static_cast<std::uint32_t>(x) & 0xFFFFu) | ((static_cast<std::uint32_t>(y) & 0xFFFFu) << 16));
}
constexpr int pointX(LPARAM lParam)
{
    return static_cast<std::int16_t>(static_cast<std::uint32_t>(lParam) & 0xFFFFu);
}
constexpr int pointY(LPARAM lParam)
{
    return static_cast<std::int16_t>(static_cast<std::uint32_t>(lParam) >> 16);
}

} // namespace platform
