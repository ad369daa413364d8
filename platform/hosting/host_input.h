#pragma once
// The codes a control host hands to its controls' key and mouse notifications, made from Qt's input.
#include <Qt>

#include <cstdint>

namespace platform {

// Mouse-button mask: 1 left, 2 right, 4 middle.
std::int16_t mouseButtonMask(Qt::MouseButtons buttons);
// Shift-key mask: 1 Shift, 2 Ctrl, 4 Alt.
std::int16_t shiftKeyMask(Qt::KeyboardModifiers modifiers);
// The virtual-key code of a Qt key (13 for both Enter keys, 32 for the space bar); 0 when it has none.
std::int16_t virtualKeyCode(int qtKey);

} // namespace platform
