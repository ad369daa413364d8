#pragma once
// The settings the main window stores for its two buttons, as the property bags their
// UserControl_ReadProperties loads.
#include "platform/pixels/picture.h"
#include "platform/hosting/property_bag.h"

namespace app {

// The application icon as an icon picture, loaded from the program's resources when called
// (none when the resources are not linked in).
platform::PictureRef applicationIconPicture();

// The fetch-list button: caption "목록 가져오기", the application icon at the left, Style 0, enabled.
platform::PropertyBag storedCommand1Settings(const platform::PictureRef& icon = applicationIconPicture());
// The start/stop button: caption "자동 시작", Style 3, disabled.
platform::PropertyBag storedGlossButton1Settings();

} // namespace app
