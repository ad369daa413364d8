// A sign-in made in a browser pane is seen by the page fetcher, as the program relies on.
#include "tests/support/wait.h"
#include "platform/web/browser_profile.h"
#include "platform/web/page_fetcher.h"
#include "platform/web/web_pane.h"
#include "tests/support/browser_pane_helpers.h"
#include "tests/support/fetch_now.h"
#include "tools/democlub/server.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(PaneCookies, SignInInAPaneIsSentByTheFetcher)
{
    democlub::Server club;
    ASSERT_GT(club.start(0), 0);
    const QString base = QString::fromStdString(club.baseUrl());
    club.addLink("20071234", "61525856");

    platform::web::WebPane pane;
    pane.resize(400, 300);
    pane.show();
    pane.Navigate(base + QStringLiteral("/login?member=20071234"));
    ASSERT_TRUE(testing_support::waitUntil([&] { return !pane.isLoading(); }, 15000));

    platform::web::PageFetcher fetcher(platform::web::sharedCookieJar(), platform::web::sharedUserAgent());
    // The profile reports its cookies asynchronously; the jar has them shortly after the page.
    platform::web::FetchResult page;
    ASSERT_TRUE(testing_support::waitUntil([&] {
        page = testing_support::fetchNow(fetcher, base + QStringLiteral("/main2/ui/contact_pop.asp?tid=61525856"));
        return page.ok() && page.text.contains(QStringLiteral("일촌명 변경"));
    }, 10000)) << qPrintable(page.error);

    const platform::web::FetchResult echo = testing_support::fetchNow(fetcher, base + QStringLiteral("/test/echo-cookie"));
    ASSERT_TRUE(echo.ok());
    EXPECT_TRUE(echo.text.contains(QStringLiteral("CYSESSION=")));
    EXPECT_TRUE(echo.text.contains(platform::web::sharedUserAgent()));

    // Signing out in the pane is seen too.
    pane.Navigate(base + QStringLiteral("/logout"));
    ASSERT_TRUE(testing_support::waitUntil([&] { return !pane.isLoading(); }, 15000));
    EXPECT_TRUE(testing_support::waitUntil([&] {
        const auto after = testing_support::fetchNow(fetcher, base + QStringLiteral("/main2/ui/contact_pop.asp?tid=61525856"));
        return after.ok() && !after.text.contains(QStringLiteral("일촌명 변경"));
    }, 10000));
    club.stop();
}

} // namespace
