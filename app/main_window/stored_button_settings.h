#pragma once
// The settings the form stores for its two buttons, as their property bags.
#include "platform/property_bag.h"

namespace app {

platform::PropertyBag storedCommand1Settings();
platform::PropertyBag storedGlossButton1Settings();

} // namespace app
