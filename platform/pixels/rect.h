#pragma once
// The platform's RECT: left and top inside, right and bottom outside; with its small helpers.
#include <cstdint>

namespace platform {

struct Rect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;
};

// SetRect, IsRectEmpty and InflateRect: a rectangle is empty when it has no width or no height.
constexpr Rect SetRect(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom)
{
    return Rect{left, top, right, bottom};
}

constexpr bool IsRectEmpty(const Rect& rect)
{
    return rect.right <= rect.left || rect.bottom <= rect.top;
}

constexpr void InflateRect(Rect& rect, std::int32_t dx, std::int32_t dy)
{
    rect.left -= dx;
    rect.right += dx;
    rect.top -= dy;
    rect.bottom += dy;
}

constexpr bool operator==(const Rect& a, const Rect& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

} // namespace platform
