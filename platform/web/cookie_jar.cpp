#include "platform/web/cookie_jar.h"

#include <QDateTime>

#include <algorithm>

namespace platform::web {

QNetworkCookie CookieJar::normalised(QNetworkCookie cookie, const QUrl& origin)
{
    if (cookie.domain().isEmpty())
        cookie.setDomain(origin.host());
    if (cookie.path().isEmpty())
        cookie.setPath(QStringLiteral("/"));
    return cookie;
}

void CookieJar::add(const QNetworkCookie& cookie, const QUrl& origin)
{
    const QNetworkCookie c = normalised(cookie, origin);
    const auto same = std::find_if(m_cookies.begin(), m_cookies.end(), [&](const QNetworkCookie& o) { return o.hasSameIdentifier(c); });
    if (same != m_cookies.end())
        *same = c;
    else
        m_cookies.push_back(c);
}

void CookieJar::remove(const QNetworkCookie& cookie, const QUrl& origin)
{
    const QNetworkCookie c = normalised(cookie, origin);
    std::erase_if(m_cookies, [&](const QNetworkCookie& o) { return o.hasSameIdentifier(c); });
}

void CookieJar::clear()
{
    m_cookies.clear();
}

std::vector<QByteArray> CookieJar::netscapeLines() const
{
    std::vector<QByteArray> lines;
    lines.reserve(m_cookies.size());
    for (const QNetworkCookie& c : m_cookies) {
        // A control character would corrupt the line, and a ';' would make the Cookie header carry
        // a second cookie of the page's choosing: such a cookie is not sent.
        const auto clean = [](const QByteArray& field) {
            return std::none_of(field.begin(), field.end(), [](char c) {
                const auto u = static_cast<unsigned char>(c);
                return u < 0x20 || u == 0x7F || c == ';';
            });
        };
        if (!clean(c.name()) || !clean(c.value()) || !clean(c.domain().toUtf8()) || !clean(c.path().toUtf8()))
            continue;
        // A leading dot means the cookie is sent to subdomains too; without one it is host-only.
        const QByteArray domain = c.domain().toUtf8();
        const bool subdomains = domain.startsWith('.');
        const qint64 expiry = c.isSessionCookie() ? 0 : c.expirationDate().toSecsSinceEpoch();
        QByteArray line;
        if (c.isHttpOnly())
            line += "#HttpOnly_";
        line += domain + '\t' + (subdomains ? "TRUE" : "FALSE") + '\t' + c.path().toUtf8() + '\t'
            + (c.isSecure() ? "TRUE" : "FALSE") + '\t' + QByteArray::number(expiry) + '\t' + c.name() + '\t' + c.value();
        lines.push_back(line);
    }
    return lines;
}

} // namespace platform::web
