// The banner control in a real browser pane: which completed navigations become Click.
#include "banner/tavoline.h"

#include "platform/web/web_pane.h"

#include <QBuffer>
#include <QFrame>
#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <QWebEngineView>

#include <gtest/gtest.h>

namespace tavoline {
namespace {

// A 120 x 240 picture as a data address: the banner needs no server to show it.
QString bannerImageAddress()
{
    QImage image(120, 240, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
}

class TavolineTest : public ::testing::Test {
protected:
    TavolineTest() : clicks(&banner, &Tavoline::Click), loads(banner.webAni, &platform::web::WebPane::DocumentComplete)
    {
        banner.resize(120, 240); // 1800 x 3600 twips, as the main window places it
    }

    // The page's image as "width x height loaded-width", read from the document.
    QString shownImage()
    {
        QString result;
        bool done = false;
        banner.webAni->evaluate(
            QStringLiteral("function () { var i = document.images[0];"
                           " return i ? i.width + 'x' + i.height + ' ' + i.naturalWidth : 'none'; }"),
            {}, [&](const QString& json) { result = json; done = true; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return done; }, 10000));
        return result;
    }

    void waitForLoads(int count) { ASSERT_TRUE(QTest::qWaitFor([&] { return loads.count() >= count; }, 20000)); }

    // A real mouse click inside the image, on the widget that receives the pane's input.
    void clickBanner()
    {
        QWidget* target = banner.webAni->view()->focusProxy();
        ASSERT_NE(target, nullptr);
        QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(30, 40));
    }

    Tavoline banner;
    QSignalSpy clicks;
    QSignalSpy loads;
};

TEST_F(TavolineTest, PathSetWhileNeverShownRaisesOneClickByItself)
{
    banner.setGifFilePath(bannerImageAddress());
    EXPECT_FALSE(banner.picAni->isHidden());
    waitForLoads(1);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(shownImage(), QStringLiteral("\"120x240 120\""));
}

TEST_F(TavolineTest, PageLoadedAfterShowingIsIgnoredAndEveryClickCounts)
{
    banner.setGifFilePath(bannerImageAddress());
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

    banner.setGifFilePath(bannerImageAddress());
    waitForLoads(1);
    banner.hide();
    EXPECT_TRUE(banner.picAni->isHidden());
    banner.show();
    EXPECT_TRUE(banner.picAni->isHidden());

    banner.setGifFilePath(bannerImageAddress());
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

} // namespace
} // namespace tavoline
