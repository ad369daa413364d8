#include "platform/web/browser_profile.h"

#include "platform/web/about_scheme.h"
#include "platform/web/cookie_jar.h"

#include <QCoreApplication>
#include <QVariant>
#include <QWebEngineCookieStore>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>

namespace platform::web {
namespace {

// The profile is published on the application object, so that a control library, which carries a
// copy of this code, shows its panes in the same profile as the program instead of opening a second
// one on the same storage.
constexpr const char* kPublishedProfile = "platform.web.sharedProfile";

// Every request asks the server to close its connection after the answer, so that none is used
// again. The engine sends a request once more, by itself, when a reused connection breaks before the
// answer: for a submitted form that is a second request the club may take, though the program sent
// one. On a fresh connection it never does.
class OneRequestPerConnection : public QWebEngineUrlRequestInterceptor {
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
    void interceptRequest(QWebEngineUrlRequestInfo& info) override { info.setHttpHeader("Connection", "close"); }
};

struct Shared {
    QWebEngineProfile* profile = nullptr;
    CookieJar jar; // this copy's mirror of the profile's cookies
};

QWebEngineProfile* publishedProfile()
{
    return qobject_cast<QWebEngineProfile*>(QCoreApplication::instance()->property(kPublishedProfile).value<QObject*>());
}

Shared& shared()
{
    static Shared s;
    if (!s.profile) {
        s.profile = publishedProfile();
        if (!s.profile) {
            // One named profile kept on disk, so a sign-in made in a pane lasts like a browser's own.
            s.profile = new QWebEngineProfile(QStringLiteral("sorivan"), QCoreApplication::instance());
            QCoreApplication::instance()->setProperty(kPublishedProfile, QVariant::fromValue<QObject*>(s.profile));
            installAboutScheme(s.profile);
            // A page that names no encoding falls back to UTF-8, whatever the user's language, when
            // the engine's guess from its bytes does not name another; the page fetcher reads such a
            // page the same way.
            s.profile->settings()->setDefaultTextEncoding(QStringLiteral("UTF-8"));
            s.profile->setUrlRequestInterceptor(new OneRequestPerConnection(s.profile));
        }
        QWebEngineCookieStore* store = s.profile->cookieStore();
        QObject::connect(store, &QWebEngineCookieStore::cookieAdded, s.profile,
                         [](const QNetworkCookie& cookie) { shared().jar.add(cookie); });
        QObject::connect(store, &QWebEngineCookieStore::cookieRemoved, s.profile,
                         [](const QNetworkCookie& cookie) { shared().jar.remove(cookie); });
        store->loadAllCookies();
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
