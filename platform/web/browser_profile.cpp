#include "platform/web/browser_profile.h"

#include "platform/web/about_scheme.h"
#include "platform/web/cookie_jar.h"

#include <QCoreApplication>
#include <QWebEngineCookieStore>
#include <QWebEngineProfile>

namespace platform::web {
namespace {

struct Shared {
    QWebEngineProfile* profile = nullptr;
    CookieJar jar;
};

Shared& shared()
{
    static Shared s;
    if (!s.profile) {
        // One named profile kept on disk, so a sign-in made in a pane lasts like a browser's own.
        s.profile = new QWebEngineProfile(QStringLiteral("sorivan"), QCoreApplication::instance());
        QWebEngineCookieStore* store = s.profile->cookieStore();
        QObject::connect(store, &QWebEngineCookieStore::cookieAdded, s.profile,
                         [](const QNetworkCookie& cookie) { shared().jar.add(cookie); });
        QObject::connect(store, &QWebEngineCookieStore::cookieRemoved, s.profile,
                         [](const QNetworkCookie& cookie) { shared().jar.remove(cookie); });
        store->loadAllCookies();
        installAboutScheme(s.profile);
    }
    return s;
}

} // namespace

QWebEngineProfile* sharedProfile()
{
    return shared().profile;
}

const CookieJar& sharedCookieJar()
{
    return shared().jar;
}

QString sharedUserAgent()
{
    return shared().profile->httpUserAgent();
}

} // namespace platform::web
