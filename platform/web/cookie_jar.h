#pragma once
// The cookies the panes' profile holds, mirrored so that the page fetcher can send the matching ones.
#include <QByteArray>
#include <QNetworkCookie>
#include <QUrl>

#include <vector>

namespace platform::web {

class CookieJar {
public:
    // A cookie set in the profile; origin is the address that set it (used when the cookie names no domain).
    void add(const QNetworkCookie& cookie, const QUrl& origin = {});
    void remove(const QNetworkCookie& cookie, const QUrl& origin = {});
    void clear();
    std::size_t size() const { return m_cookies.size(); }

    // Every cookie as a line of the Netscape cookie-file format, which the fetcher hands to its HTTP
    // client so that domain, path, secure flag and expiry are matched for every request it makes.
    std::vector<QByteArray> netscapeLines() const;

private:
    static QNetworkCookie normalised(QNetworkCookie cookie, const QUrl& origin);
    std::vector<QNetworkCookie> m_cookies;
};

} // namespace platform::web
