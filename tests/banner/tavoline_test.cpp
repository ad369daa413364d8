// The banner control in a real browser pane: which completed navigations become Click.
#include "tests/support/wait.h"
#include "banner/tavoline.h"

#include "platform/web/web_pane.h"
#include "tests/support/browser_test_site.h"

#include <QFrame>
#include <QSignalSpy>
#include <QPointer>
#include <QTest>
#include <QWebEngineView>

#include <gtest/gtest.h>

namespace tavoline {
namespace {

class TavolineTest : public ::testing::Test {
protected:
    TavolineTest() : clicks(&banner, &Tavoline::Click), loads(banner.webAni, &platform::web::WebPane::DocumentComplete)
    {
        banner.resize(120, 240); // 1800 x 3600 twips, as the main window places it
        site.page(QStringLiteral("/ad/banner.gif"), testing_support::tinyGif(), "image/gif");
    }
    QString imageAddress() const { return site.url(QStringLiteral("/ad/banner.gif")); }

    // The page's image as "width x height loaded-width", read from the document.
    QString shownImage()
    {
        QString result;
        bool done = false;
        banner.webAni->evaluate(
            QStringLiteral("function () { var i = document.images[0];"
                           " return i ? i.width + 'x' + i.height + ' ' + i.naturalWidth : 'none'; }"),
            {}, [&](const QString& json) { result = json; done = true; });
        EXPECT_TRUE(testing_support::waitUntil([&] { return done; }, 10000));
        return result;
    }

    void waitForLoads(int count) { ASSERT_TRUE(testing_support::waitUntil([&] { return loads.count() >= count; }, 20000)); }

    // A real mouse click inside the image, on the widget that receives the pane's input.
    void clickBanner()
    {
        QWidget* target = banner.webAni->view()->focusProxy();
        ASSERT_NE(target, nullptr);
        QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(30, 40));
    }

    testing_support::TestSite site;
    Tavoline banner;
    QSignalSpy clicks;
    QSignalSpy loads;
};

TEST_F(TavolineTest, PathSetWhileNeverShownRaisesOneClickByItself)
{
    banner.setGifFilePath(imageAddress());
    EXPECT_FALSE(banner.picAni->isHidden());
    waitForLoads(1);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(shownImage(), QStringLiteral("\"120x240 1\""));
}

TEST_F(TavolineTest, PageLoadedAfterShowingIsIgnoredAndEveryClickCounts)
{
    banner.setGifFilePath(imageAddress());
    banner.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&banner));
    waitForLoads(1);
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_EQ(banner.picAni->geometry(), QRect(0, 0, 120, 240));
    EXPECT_EQ(banner.webAni->geometry(), QRect(-2, -2, 187, 307));

    clickBanner();
    waitForLoads(2);
    EXPECT_EQ(clicks.count(), 1);
    clickBanner();
    waitForLoads(3);
    EXPECT_EQ(clicks.count(), 2);
}

TEST_F(TavolineTest, HiddenAndShownAgainShowsTheLabelsUntilANewPathIsSet)
{
    banner.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&banner));
    EXPECT_TRUE(banner.picAni->isHidden()); // showing alone does not show the picture

    banner.setGifFilePath(imageAddress());
    waitForLoads(1);
    banner.hide();
    EXPECT_TRUE(banner.picAni->isHidden());
    banner.show();
    EXPECT_TRUE(banner.picAni->isHidden());

    banner.setGifFilePath(imageAddress());
    EXPECT_FALSE(banner.picAni->isHidden());
    waitForLoads(2);
    EXPECT_EQ(clicks.count(), 0); // the first load after the first showing was ignored too
    clickBanner();
    waitForLoads(3);
    EXPECT_EQ(clicks.count(), 1);
}

TEST_F(TavolineTest, PathOfSpacesShowsTheBlankPageWhichStillReportsClicks)
{
    banner.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&banner));
    banner.setGifFilePath(QStringLiteral("   "));
    waitForLoads(1);
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_EQ(shownImage(), QStringLiteral("\"none\""));

    clickBanner();
    waitForLoads(2);
    EXPECT_EQ(clicks.count(), 1);
}

// The advertiser's server can be slow: a click made while the image is still on its way raises Click at
// once, and so does one made after it has arrived.
TEST_F(TavolineTest, ClicksBeforeAndAfterASlowImageArrivesEachRaiseClick)
{
    site.page(QStringLiteral("/ad/slow.gif"), testing_support::tinyGif(), "image/gif", 4000);
    int imagesAtClick = -1;
    QObject::connect(&banner, &Tavoline::Click, [&] { imagesAtClick = site.servedCount(QStringLiteral("/ad/slow.gif")); });
    banner.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&banner));
    banner.setGifFilePath(site.url(QStringLiteral("/ad/slow.gif")));
    testing_support::pause(1500);

    clickBanner();
    ASSERT_TRUE(testing_support::waitUntil([&] { return clicks.count() == 1; }, 20000));
    EXPECT_EQ(imagesAtClick, 0);

    ASSERT_TRUE(testing_support::waitUntil([&] { return site.servedCount(QStringLiteral("/ad/slow.gif")) == 1; }, 20000));
    waitForLoads(1);
    clickBanner();
    ASSERT_TRUE(testing_support::waitUntil([&] { return clicks.count() == 2; }, 20000));
    EXPECT_EQ(imagesAtClick, 1);
}

// A host may delete the banner in its Click handler, for its own click or the user's.
TEST(TavolineLifetime, HostDeletesTheBannerInItsClickHandler)
{
    testing_support::TestSite site;
    site.page(QStringLiteral("/ad/banner.gif"), testing_support::tinyGif(), "image/gif");
    for (const bool shown : {false, true}) {
        QWidget host;
        host.resize(200, 300);
        QPointer<Tavoline> banner = new Tavoline(&host);
        banner->resize(120, 240);
        int clicks = 0;
        QObject::connect(banner, &Tavoline::Click, [&] {
            ++clicks;
            delete banner;
        });
        platform::web::WebPane* pane = banner->webAni;
        QSignalSpy loads(pane, &platform::web::WebPane::DocumentComplete);
        if (shown) {
            host.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
        }
        banner->setGifFilePath(site.url(QStringLiteral("/ad/banner.gif")));
        if (shown) {
            ASSERT_TRUE(loads.wait(20000));
            QTest::mouseClick(pane->view()->focusProxy(), Qt::LeftButton, {}, QPoint(30, 40));
        }
        ASSERT_TRUE(testing_support::waitUntil([&] { return banner.isNull(); }, 20000)) << "shown " << shown;
        testing_support::pause(300);
        EXPECT_EQ(clicks, 1) << "shown " << shown;
    }
}

} // namespace
} // namespace tavoline
