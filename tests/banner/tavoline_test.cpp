// The banner control in a real browser pane: which completed navigations become Click.
#include "tests/support/wait.h"
#include "banner/tavoline.h"

#include "platform/web/web_pane.h"

#include <QFrame>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QWebEngineView>

#include <gtest/gtest.h>

namespace tavoline {
namespace {

// Serves one small animated-image file over HTTP on the loopback, as the advertiser's server would.
class ImageServer {
public:
    ImageServer()
    {
        m_server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket] {
                    if (!socket->readAll().contains("\r\n\r\n"))
                        return;
                    const QByteArray gif = QByteArray::fromBase64("R0lGODlhAQABAIAAAAAAAP///yH5BAEAAAAALAAAAAABAAEAAAIBRAA7");
                    socket->write("HTTP/1.0 200 OK\r\nContent-Type: image/gif\r\nContent-Length: " + QByteArray::number(gif.size())
                                  + "\r\nConnection: close\r\n\r\n" + gif);
                    socket->disconnectFromHost();
                });
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }

    QString address() const { return QStringLiteral("http://127.0.0.1:%1/ad/banner.gif").arg(m_server.serverPort()); }

private:
    QTcpServer m_server;
};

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

    ImageServer images;
    Tavoline banner;
    QSignalSpy clicks;
    QSignalSpy loads;
};

TEST_F(TavolineTest, PathSetWhileNeverShownRaisesOneClickByItself)
{
    banner.setGifFilePath(images.address());
    EXPECT_FALSE(banner.picAni->isHidden());
    waitForLoads(1);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(shownImage(), QStringLiteral("\"120x240 1\""));
}

TEST_F(TavolineTest, PageLoadedAfterShowingIsIgnoredAndEveryClickCounts)
{
    banner.setGifFilePath(images.address());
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

    banner.setGifFilePath(images.address());
    waitForLoads(1);
    banner.hide();
    EXPECT_TRUE(banner.picAni->isHidden());
    banner.show();
    EXPECT_TRUE(banner.picAni->isHidden());

    banner.setGifFilePath(images.address());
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
