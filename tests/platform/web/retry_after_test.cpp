// How long a club's Retry-After asks to wait, in both its forms, and as the fetcher hands it on.
#include "platform/web/cookie_jar.h"
#include "platform/web/page_fetcher.h"
#include "platform/web/retry_after.h"
#include "tests/support/fetch_now.h"
#include "tests/support/raw_http_server.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using platform::web::retryAfterDelay;

// One row of the table: the header value as received and the wait retryAfterDelay must give for
// it, or nullopt where the value must be refused outright.
struct RetryAfterCase {
    const char* name;
    const char* value;
    std::optional<std::chrono::milliseconds> delay;
};

class RetryAfterValues : public ::testing::TestWithParam<RetryAfterCase> {};

// Every row is judged against the same fixed clock, so a date form gives an exact difference while
// a seconds form ignores the clock; for example 08:49:37 GMT minus 08:49:30 gives 7s.
TEST_P(RetryAfterValues, AskForTheirWait)
{
    // "now" is 1994-11-06 08:49:30 UTC, seven seconds before the dates below.
    const QDateTime now = QDateTime(QDate(1994, 11, 6), QTime(8, 49, 30), Qt::UTC);
    EXPECT_EQ(retryAfterDelay(GetParam().value, now), GetParam().delay);
}

// Accepted rows are whole seconds with blanks around them, zero, and all three date forms. A date
// already past gives 0s, and a count too large for any integer is held at 366 days rather than
// refused. A sign, a fraction, words or nothing give nullopt.
INSTANTIATE_TEST_SUITE_P(
    Table, RetryAfterValues,
    ::testing::Values(RetryAfterCase{"Seconds", "120", 120s}, RetryAfterCase{"SecondsWithSpaces", "  5 ", 5s},
                      RetryAfterCase{"Zero", "0", 0s}, RetryAfterCase{"FarTooManySecondsAreAYear", "99999999999999999999", 366 * 24h},
                      RetryAfterCase{"ImfDate", "Sun, 06 Nov 1994 08:49:37 GMT", 7s},
                      RetryAfterCase{"ObsoleteRfc850Date", "Sunday, 06-Nov-94 08:49:37 GMT", 7s},
                      RetryAfterCase{"AsctimeDate", "Sun Nov  6 08:49:37 1994", 7s},
                      RetryAfterCase{"DatePassedAsksForNoWait", "Sun, 06 Nov 1994 08:00:00 GMT", 0s},
                      RetryAfterCase{"Negative", "-5", std::nullopt}, RetryAfterCase{"Fraction", "1.5", std::nullopt},
                      RetryAfterCase{"Words", "later please", std::nullopt}, RetryAfterCase{"Empty", "", std::nullopt}),
    [](const ::testing::TestParamInfo<RetryAfterCase>& info) { return std::string(info.param.name); });

TEST(RetryAfter, TheFetcherHandsOnTheWaitOfAnAnswerThatAsksToSlowDown)
{
    // Every request gets this 429 with the seconds form of Retry-After, so the result must still
    // count as not ok and must carry the parsed 7s.
    testing_support::RawHttpServer server("HTTP/1.1 429 Too Many Requests\r\nRetry-After: 7\r\nContent-Length: 4\r\n\r\nbusy");
    platform::web::CookieJar cookies;
    platform::web::PageFetcher fetcher(cookies, QStringLiteral("SorivanTest/1.0"));
    const platform::web::FetchResult r = testing_support::fetchNow(fetcher, server.address());
    EXPECT_EQ(r.httpStatus, 429);
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.retryAfter, std::optional<std::chrono::milliseconds>(7s));
}

} // namespace
