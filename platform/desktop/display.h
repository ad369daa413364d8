#pragma once
// Whether the window system that Qt is about to use can be reached at all.
#include <QString>

namespace platform {

// Why no window can be shown (an X11 or Wayland platform without its display), or an empty text when
// the platform Qt will pick needs no display, or has one. Asked before the application object
// exists, because Qt aborts the process when its platform cannot start.
QString missingDisplayReason();

} // namespace platform
