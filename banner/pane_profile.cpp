// The browser profile of the banner's pane inside the library. The library cannot reach the host's
// profile (that lives in the host's own copy of the platform code), and a second profile on the
// host's storage path would corrupt it, so the banner keeps one of its own, off the record: it shows
// an advertising image and needs no sign-in state.
#include "platform/web/about_scheme.h"
#include "platform/web/browser_profile.h"

#include <QCoreApplication>
#include <QWebEngineProfile>

namespace platform::web {

QWebEngineProfile* sharedProfile()
{
    static QWebEngineProfile* const profile = [] {
        auto* p = new QWebEngineProfile(QCoreApplication::instance());
        installAboutScheme(p);
        return p;
    }();
    return profile;
}

} // namespace platform::web
