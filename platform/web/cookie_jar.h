#pragma once
// The cookies the panes' profile holds, kept so that the page fetcher can send the matching ones.
#include <QNetworkCookie>
#include <QString>
#include <QUrl>

#include <vector>

namespace platform::web {

class CookieJar {
public:
    // A cookie set in the profile; origin is the address that set it (used when the cookie names no domain).
    void add(const QNetworkCookie& cookie, const QUrl& origin = {});
    void remove(const QNetworkCookie& cookie, const QUrl& origin = {});
    void clear();

    // The value of a Cookie header for a request to this address: the cookies whose domain, path,
    // secure flag and expiry match, longest path first. Empty when none match.
    QByteArray cookieHeaderFor(const QUrl& url) const;

private:
    std::vector<QNetworkCookie> m_cookies;
};

} // namespace platform::web
