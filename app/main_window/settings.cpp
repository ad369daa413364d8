/*
 * Builds the program's settings either from compile-time built-in values or for a club served on
 * this machine, then derives the club's page addresses from the hosts and club id by plain http
 * concatenation.
 */
#include "app/main_window/settings.h"

#include "app/main_window/built_in_settings.h"

namespace app {

Settings Settings::builtIn()
{
    Settings s;
    s.clubHost = QStringLiteral(SORIVAN_BUILT_IN_CLUB_HOST);
    s.mainHost = QStringLiteral(SORIVAN_BUILT_IN_MAIN_HOST);
    s.clubId = QStringLiteral(SORIVAN_BUILT_IN_CLUB_ID);
    s.blogUrl = QStringLiteral(SORIVAN_BUILT_IN_BLOG_URL);
    s.adPageUrl = QStringLiteral(SORIVAN_BUILT_IN_AD_PAGE_URL);
    s.adLandingUrl = QStringLiteral(SORIVAN_BUILT_IN_AD_LANDING_URL);
    s.bannerImageUrl = QStringLiteral(SORIVAN_BUILT_IN_BANNER_IMAGE_URL);
    return s;
}

Settings Settings::forLocalClub(quint16 port)
{
    const QString base = QStringLiteral("127.0.0.1:%1").arg(port);
    Settings s;
    s.clubHost = base;
    s.mainHost = base;
    s.clubId = QStringLiteral("51176372");
    s.blogUrl = QStringLiteral("http://%1/blog/").arg(base);
    s.adPageUrl = QStringLiteral("http://%1/ad/page.html").arg(base);
    s.adLandingUrl = QStringLiteral("http://%1/ad/landing.asp?ad=SORIVAN01").arg(base);
    s.bannerImageUrl = QStringLiteral("http://%1/ad/banner.gif").arg(base);
    return s;
}

QString Settings::boardListAddress() const
{
    return QStringLiteral("http://") + clubHost + QStringLiteral("/club/board/general/ListNormal.asp?club_id=") + clubId
        + QStringLiteral("&board_no=12&list_type=&cpage=&search_block=1&Scpage=&search_type=&search_keyword="
                         "&board_type=1&show_type=1&headtag_seq=");
}

QString Settings::friendRequestAddress(const QString& memberId) const
{
    // Percent-encoding turns an & in the id into %26, so the id cannot start another query
    // parameter; the result is pure ASCII, hence fromLatin1.
    const QByteArray encoded = QUrl::toPercentEncoding(memberId);
    return QStringLiteral("http://") + mainHost + QStringLiteral("/main2/ui/contact_pop.asp?tid=")
        + QString::fromLatin1(encoded);
}

QString Settings::clubHomeAddress() const
{
    return QStringLiteral("http://") + clubHost + QStringLiteral("/ClubV1/Home.cy/") + clubId;
}

} // namespace app
