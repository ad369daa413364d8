/*
 * Turns the settings into the addresses that the menu links and the banner open.
 */
#include "app/links/link_addresses.h"

namespace app::links {

QString clubHomeLink(const Settings& settings) { return settings.clubHomeAddress(); }

QString blogLink(const Settings& settings)
{
    // A slash is added only when it is missing: "a" becomes "a/", while "a/" stays as it is.
    if (settings.blogUrl.endsWith(QLatin1Char('/')))
        return settings.blogUrl;
    return settings.blogUrl + QLatin1Char('/');
}

QString bannerLandingLink(const Settings& settings) { return settings.adLandingUrl; }

} // namespace app::links
