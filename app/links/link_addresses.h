#pragma once
// The addresses the three links open in the system browser.
#include "app/main_window/settings.h"

#include <QString>

namespace app::links {

// The club home page (menu FFC).
QString clubHomeLink(const Settings& settings);
// The maker's blog (menu Blog), always ending in "/".
QString blogLink(const Settings& settings);
// The advertiser's landing page (a click on the visible banner).
QString bannerLandingLink(const Settings& settings);

} // namespace app::links
