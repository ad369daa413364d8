#pragma once
// Leave requests: with TME_LEAVE the window gets one WM_MOUSELEAVE when the pointer next leaves it,
// or at once (posted) when the pointer is not over it; TME_LEAVE | TME_CANCEL withdraws the request.
#include "platform/window/window_types.h"

namespace platform {

bool TrackMouseEvent(TRACKMOUSEEVENT* request);
// The common controls library's form of the same request (exported there as "_TrackMouseEvent").
bool comctlTrackMouseEvent(TRACKMOUSEEVENT* request);

} // namespace platform
