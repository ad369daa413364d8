// The page fetcher against the demo club and against servers that answer badly: outcomes by kind,
// decoding as the panes decode, cookies matched, and a thread that never waits for the network.
#include "platform/web/cookie_jar.h"
#include "platform/web/page_fetcher.h"
#include "tests/support/compressed.h"
#include "tests/support/fetch_now.h"
#include "tests/support/ports.h"
#include "tests/support/raw_http_server.h"
#include "tools/democlub/server.h"

#include <QElapsedTimer>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using platform::web::CookieJar;
using platform::web::FetchLimits;
using platform::web::FetchResult;
using platform::web::PageFetcher;
using testing_support::fetchNow;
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
    const FetchResult r = fetchNow(fetcher, address(QString::fromUtf8(c.path)));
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
        FetchCase{"StrayBytesAreShownAsThePaneShowsThem", "/test/bad-utf8", Outcome::Ok, "깨진 글자: \uFFFD", 200},
        FetchCase{"NotFound", "/test/status/404", Outcome::HttpError, "", 404},
        FetchCase{"ServerError", "/test/status/500", Outcome::HttpError, "", 500},
        FetchCase{"NotModifiedIsNoPage", "/test/status/304", Outcome::HttpError, "", 304},
        FetchCase{"BodyOverTheCap", "/test/big?bytes=200000", Outcome::TooLarge, "", 200},
        FetchCase{"StallPastTheTimeOut", "/test/stall?ms=20000", Outcome::TimedOut, "", 0}),
    [](const ::testing::TestParamInfo<FetchCase>& info) { return std::string(info.param.name); });

struct RawCase {
    const char* name;
    QByteArray answer;
    Outcome outcome;
};

class BadAnswers : public ::testing::TestWithParam<RawCase> {};

// Answers a real server library would not send, each a page the program must not take for a good one
// nor for a club that cannot be reached.
TEST_P(BadAnswers, AreFailuresOfTheirKind)
{
    testing_support::RawHttpServer server(GetParam().answer);
    CookieJar cookies;
    PageFetcher fetcher(cookies, QStringLiteral("SorivanTest/1.0"), {std::chrono::milliseconds(2000), std::chrono::milliseconds(3000)});
    const FetchResult r = fetchNow(fetcher, server.address());
    EXPECT_EQ(r.outcome, GetParam().outcome) << qPrintable(r.error);
    EXPECT_FALSE(r.unreachable());
    EXPECT_TRUE(r.text.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Table, BadAnswers,
    ::testing::Values(
        RawCase{"RedirectWithoutATarget", "HTTP/1.1 302 Found\r\nContent-Length: 0\r\n\r\n", Outcome::HttpError},
        RawCase{"BodyCutBeforeItsLength", "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n<html>only", Outcome::Failed},
        // A gzip stream of "<html>일촌명 변경</html>" cut before its end, with a length that matches the cut.
        RawCase{"CompressedBodyCutShort",
                QByteArray("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Encoding: gzip\r\nContent-Length: 12\r\n\r\n")
                    + QByteArray::fromHex("1f8b0800000000000003b3c9"),
                Outcome::Failed},
        RawCase{"InterimAnswerOnly", "HTTP/1.1 100 Continue\r\n\r\n", Outcome::Failed},
        RawCase{"InformationalStatusWithABody", "HTTP/1.1 199 Odd\r\nContent-Length: 5\r\n\r\nhello", Outcome::Failed},
        RawCase{"GarbageStatusLine", "GARBAGE\r\n\r\n<html>", Outcome::Failed},
        // The panes show these bodies as they come, which is right only when the label lies: an unknown
        // coding may be anything, so the fetcher takes none of them for a page.
        RawCase{"CodingItDoesNotKnowOnAPlainBody", "HTTP/1.1 200 OK\r\nContent-Encoding: zstd\r\nContent-Length: 6\r\n\r\n<html>",
                Outcome::Failed},
        RawCase{"TransferCodingItDoesNotKnowOnAPlainBody", "HTTP/1.1 200 OK\r\nTransfer-Encoding: bogus\r\n\r\n<html>",
                Outcome::Failed},
        // A 206 says its body is part of something; only a range that covers all of it says otherwise.
        RawCase{"PartialContentWithoutARange", "HTTP/1.1 206 Partial Content\r\nContent-Length: 6\r\n\r\n<html>",
                Outcome::HttpError},
        // Sixteen megabytes of zeros in a few kilobytes: the cap holds for what it unpacks to.
        RawCase{"CompressedPastTheCap",
                "HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\n\r\n" + testing_support::gzipped(QByteArray(16 << 20, '\0')),
                Outcome::TooLarge}),
    [](const ::testing::TestParamInfo<RawCase>& info) { return std::string(info.param.name); });

TEST_F(PageFetcherTest, RefusedConnectionAndAddressesThatAreNotWebPages)
{
    EXPECT_EQ(fetchNow(fetcher, QStringLiteral("http://127.0.0.1:%1/").arg(testing_support::closedPort())).outcome, Outcome::Refused);
    // A pane's address may be one of these; the fetcher reads none of them, and none means the club is gone.
    for (const char* other : {"about:blank", "file:///etc/hostname", "data:text/html,<p>x</p>", ""}) {
        const FetchResult r = fetchNow(fetcher, QString::fromLatin1(other));
        EXPECT_EQ(r.outcome, Outcome::Failed) << other;
        EXPECT_TRUE(r.text.isEmpty());
    }
}

TEST_F(PageFetcherTest, TheCallerNeverWaitsAndACancelledOrOrphanedFetchNeverAnswers)
{
    // A stalled club: the call returns at once and the event loop keeps turning meanwhile.
    std::optional<FetchResult> stalled;
    fetcher.openUrl(address(QStringLiteral("/test/stall?ms=800")), nullptr, [&](const FetchResult& r) { stalled = r; });
    EXPECT_FALSE(stalled.has_value());
    int turns = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++turns; });
    ticker.start(10);
    ASSERT_TRUE(testing_support::waitUntil([&] { return stalled.has_value(); }, 10000));
    EXPECT_TRUE(stalled->ok());
    EXPECT_GT(turns, 5);

    bool answered = false;
    const auto id = fetcher.openUrl(address(QStringLiteral("/test/stall?ms=300")), nullptr, [&](const FetchResult&) { answered = true; });
    fetcher.cancel(id);
    auto context = std::make_unique<QObject>();
    fetcher.openUrl(address(QStringLiteral("/test/stall?ms=300")), context.get(), [&](const FetchResult&) { answered = true; });
    context.reset();
    testing_support::pause(1000);
    EXPECT_FALSE(answered);
    EXPECT_EQ(fetcher.pendingCount(), 0u);
}

TEST_F(PageFetcherTest, DestroyingTheFetcherEndsAStalledTransferAtOnce)
{
    auto doomed = std::make_unique<PageFetcher>(cookies, QStringLiteral("SorivanTest/1.0"));
    bool answered = false;
    doomed->openUrl(address(QStringLiteral("/test/stall?ms=60000")), nullptr, [&](const FetchResult&) { answered = true; });
    testing_support::pause(200); // the transfer is under way
    QElapsedTimer clock;
    clock.start();
    doomed.reset();
    // Generous bound: the point is that it does not wait for the 15 s transfer limit.
    EXPECT_LT(clock.elapsed(), 5000);
    testing_support::pause(100);
    EXPECT_FALSE(answered);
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
    // A value that would make the Cookie header carry a second cookie is not sent.
    cookies.add(QNetworkCookie("SMUGGLER", "a; CYSESSION=forged"), origin);

    const FetchResult r = fetchNow(fetcher, address(QStringLiteral("/test/echo-cookie")));
    ASSERT_TRUE(r.ok()) << qPrintable(r.error);
    EXPECT_TRUE(r.text.contains(QStringLiteral("CYSESSION=token-1")));
    EXPECT_FALSE(r.text.contains(QStringLiteral("OTHER")));
    EXPECT_FALSE(r.text.contains(QStringLiteral("NARROW")));
    EXPECT_FALSE(r.text.contains(QStringLiteral("forged")));
    EXPECT_FALSE(r.text.contains(QStringLiteral("SMUGGLER")));
    EXPECT_TRUE(r.text.contains(QStringLiteral("SorivanTest/1.0")));

    // A host-only cookie of 127.0.0.1 does not go to another name of the same server.
    const FetchResult viaName = fetchNow(fetcher, QStringLiteral("http://localhost:%1/test/echo-cookie").arg(club.port()));
    if (viaName.ok()) {
        EXPECT_FALSE(viaName.text.contains(QStringLiteral("CYSESSION")));
    }
}

} // namespace
