// The page fetcher against the demo club: decoding, failures reported by kind, cookies matched.
#include "platform/web/cookie_jar.h"
#include "platform/web/page_fetcher.h"
#include "tools/democlub/server.h"

#include <QElapsedTimer>
#include <QTcpServer>

#include <gtest/gtest.h>

namespace {

using platform::web::CookieJar;
using platform::web::FetchLimits;
using platform::web::FetchResult;
using platform::web::PageFetcher;
using Outcome = FetchResult::Outcome;

class PageFetcherTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_GT(club.start(0), 0); }
    void TearDown() override { club.stop(); }

    QString address(const QString& path) const { return QString::fromStdString(club.baseUrl()) + path; }

    democlub::Server club;
    CookieJar cookies;
    // Short limits, so the time-out cases end quickly.
    FetchLimits limits{std::chrono::milliseconds(2000), std::chrono::milliseconds(1500), 64 * 1024};
    PageFetcher fetcher{cookies, QStringLiteral("SorivanTest/1.0"), limits};
};

struct FetchCase {
    const char* name;
    const char* path;
    Outcome outcome;
    const char* contains; // in the decoded text when Ok
    long status;
};

class FetchCases : public PageFetcherTest, public ::testing::WithParamInterface<FetchCase> {};

TEST_P(FetchCases, GiveTheirOutcome)
{
    const FetchCase& c = GetParam();
    const FetchResult r = fetcher.openUrl(address(QString::fromUtf8(c.path)));
    EXPECT_EQ(r.outcome, c.outcome) << qPrintable(r.error);
    EXPECT_EQ(r.httpStatus, c.status);
    if (c.outcome == Outcome::Ok)
        EXPECT_TRUE(r.text.contains(QString::fromUtf8(c.contains))) << qPrintable(r.text.left(300));
    else
        EXPECT_TRUE(r.text.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    DemoClub, FetchCases,
    ::testing::Values(
        FetchCase{"EucKrBoardPage",
                  "/club/board/general/ListNormal.asp?club_id=51176372&board_no=12&list_type=&cpage=&search_block=1&Scpage="
                  "&search_type=&search_keyword=&board_type=1&show_type=1&headtag_seq=",
                  Outcome::Ok, "<!-- 게시글-->", 200},
        FetchCase{"CharsetOnlyInMeta", "/test/euckr-meta", Outcome::Ok, "파롬 클럽입니다", 200},
        FetchCase{"Cp949CharactersUnderTheEucKrLabel", "/test/cp949", Outcome::Ok, "똠방각하", 200},
        FetchCase{"RedirectIsFollowed", "/test/redirect?to=/test/cp949", Outcome::Ok, "똠방각하", 200},
        FetchCase{"EmptyBodyIsNotAFailure", "/test/empty", Outcome::Ok, "", 200},
        FetchCase{"NotFound", "/test/status/404", Outcome::HttpError, "", 404},
        FetchCase{"ServerError", "/test/status/500", Outcome::HttpError, "", 500},
        FetchCase{"BodyOverTheCap", "/test/big?bytes=200000", Outcome::TooLarge, "", 200},
        FetchCase{"InvalidBytesInTheCharset", "/test/bad-utf8", Outcome::Undecodable, "", 200},
        FetchCase{"StallPastTheTimeOut", "/test/stall?ms=20000", Outcome::TimedOut, "", 0}),
    [](const ::testing::TestParamInfo<FetchCase>& info) { return std::string(info.param.name); });

TEST_F(PageFetcherTest, RefusedConnectionAndAddressesThatAreNotWebPages)
{
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
    const quint16 closed = probe.serverPort();
    probe.close();

    EXPECT_EQ(fetcher.openUrl(QStringLiteral("http://127.0.0.1:%1/").arg(closed)).outcome, Outcome::Refused);
    // A pane's address may be one of these; the fetcher reads none of them.
    for (const char* other : {"about:blank", "file:///etc/hostname", "data:text/html,<p>x</p>", ""}) {
        const FetchResult r = fetcher.openUrl(QString::fromLatin1(other));
        EXPECT_EQ(r.outcome, Outcome::Refused) << other;
        EXPECT_TRUE(r.text.isEmpty());
    }
}

TEST_F(PageFetcherTest, StalledServerEndsWithinTheTimeOut)
{
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(fetcher.openUrl(address(QStringLiteral("/test/stall?ms=30000"))).outcome, Outcome::TimedOut);
    // Generous bound: the point is that the call does not wait for the server.
    EXPECT_LT(clock.elapsed(), 10000);
}

TEST_F(PageFetcherTest, SendsTheMatchingCookiesAndTheUserAgent)
{
    const QUrl origin(QString::fromStdString(club.baseUrl()));
    QNetworkCookie session("CYSESSION", "token-1");
    session.setHttpOnly(true);
    cookies.add(session, origin); // host-only, as the panes' profile reports it
    QNetworkCookie elsewhere("OTHER", "x");
    elsewhere.setDomain(QStringLiteral("example.com"));
    cookies.add(elsewhere, origin);
    QNetworkCookie narrow("NARROW", "y");
    narrow.setPath(QStringLiteral("/main2"));
    cookies.add(narrow, origin);

    const FetchResult r = fetcher.openUrl(address(QStringLiteral("/test/echo-cookie")));
    ASSERT_TRUE(r.ok()) << qPrintable(r.error);
    EXPECT_TRUE(r.text.contains(QStringLiteral("CYSESSION=token-1")));
    EXPECT_FALSE(r.text.contains(QStringLiteral("OTHER")));
    EXPECT_FALSE(r.text.contains(QStringLiteral("NARROW")));
    EXPECT_TRUE(r.text.contains(QStringLiteral("SorivanTest/1.0")));

    // A host-only cookie of 127.0.0.1 does not go to another name of the same server.
    const FetchResult viaName = fetcher.openUrl(QStringLiteral("http://localhost:%1/test/echo-cookie").arg(club.port()));
    if (viaName.ok()) {
        EXPECT_FALSE(viaName.text.contains(QStringLiteral("CYSESSION")));
    }
}

} // namespace
