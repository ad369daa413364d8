// The links and the advertising area of the main window, with the real banner library registered
// (or not) in the test's own data directory.
#include "tests/support/wait.h"
#include "app/main_window/form1.h"
#include "platform/components/component_loader.h"
#include "platform/web/web_pane.h"
#include "tests/support/browser_pane_helpers.h"
#include "tests/support/ports.h"
#include "tests/support/recorders.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>

namespace {

using testing_support::closedPort;

using app::Form1;
using platform::components::RegistrationAction;
using testing_support::evaluateNow;


// Registers or unregisters the banner library before the window is built. A fatal failure here
// returns only from this helper, though it still marks the test as failed.
void setBannerRegistered(bool registered)
{
    QString error;
    ASSERT_TRUE(platform::components::runRegistrationExport(
        QStringLiteral(TAVOLINE_LIBRARY), registered ? RegistrationAction::Register : RegistrationAction::Unregister, &error))
        << error.toStdString();
}

// Turns the recorded URLs into strings, in the order they were opened, so that one comparison
// checks both the addresses and their order.
std::vector<QString> addresses(const testing_support::UrlOpenerRecorder& recorder)
{
    std::vector<QString> list;
    for (const QUrl& url : recorder.opened)
        list.push_back(url.toString());
    return list;
}

TEST(Form1Links, EachLinkOpensItsAddressAndOnlyAVisibleBannerOpensTheLandingPage)
{
    // Each test sets the registration state itself rather than relying on the state an earlier
    // test left behind.
    setBannerRegistered(true);
    testing_support::UrlOpenerRecorder opener;
    const app::Settings settings = app::Settings::forLocalClub(closedPort());
    Form1 form(settings);
    // ee1 exists only when the library is registered; the unregistered test expects null.
    ASSERT_NE(form.ee1, nullptr);
    EXPECT_EQ(form.ee1->parentWidget(), form.Frame1);
    // The banner takes ad1's rectangle inside Frame1, so it covers the pane exactly.
    EXPECT_EQ(form.ee1->geometry(), form.ad1->geometry());

    // Triggering the actions by hand runs the same handlers that a menu click would.
    form.FFC->trigger();
    form.Blog->trigger();
    // Click is invoked by name through the meta-object system; this returns false when ee1 has no
    // such invokable member.
    ASSERT_TRUE(QMetaObject::invokeMethod(form.ee1, "Click"));
    form.ee1->setVisible(false);
    // The banner is hidden before this second click. Since only three addresses are expected, this
    // click opens nothing.
    ASSERT_TRUE(QMetaObject::invokeMethod(form.ee1, "Click"));
    EXPECT_EQ(addresses(opener), (std::vector<QString>{settings.clubHomeAddress(), settings.blogUrl,
                                                       settings.adLandingUrl}));
}

TEST(Form1Links, WithoutABrowserABoxShowsTheAddressToCopy)
{
    setBannerRegistered(true);
    // Built with false, this recorder stands for a system without a browser. It still records each
    // address, as the next assertions show.
    testing_support::UrlOpenerRecorder noBrowser(false);
    testing_support::MessageBoxRecorder boxes;
    const app::Settings settings = app::Settings::forLocalClub(closedPort());
    Form1 form(settings);
    ASSERT_NE(form.ee1, nullptr);

    form.FFC->trigger();
    form.Blog->trigger();
    ASSERT_TRUE(QMetaObject::invokeMethod(form.ee1, "Click"));
    const std::vector<QString> expected{settings.clubHomeAddress(), settings.blogUrl, settings.adLandingUrl};
    ASSERT_EQ(addresses(noBrowser), expected);
    // Each failed open shows exactly one box, parented to the window, with the window's title and
    // the address at the end of its text.
    ASSERT_EQ(boxes.boxes.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const platform::MessageBoxRequest& box = boxes.boxes[i];
        EXPECT_EQ(box.parent, &form);
        EXPECT_EQ(box.title, Form1::kTitle);
        EXPECT_EQ(box.text, QStringLiteral("웹 브라우저를 열지 못했어요.\n아래 주소를 복사해서 브라우저에서 열어 주세요.\n\n") + expected[i]);
    }
}

TEST(Form1Links, WithoutTheBannerLibraryTheWindowStartsWithTheAdvertisingPaneAndSaysWhy)
{
    setBannerRegistered(false);
    // The handler is a captureless lambda so that it converts to a plain function pointer. It
    // reaches the list through this static, which is cleared first so that it does not keep
    // messages from an earlier test.
    static QStringList warnings;
    warnings.clear();
    // The handler is installed only while the window is constructed and is restored straight
    // afterwards, so later Qt messages go to the previous handler.
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& m) { warnings << m; });
    Form1 form(app::Settings::forLocalClub(closedPort()));
    qInstallMessageHandler(previous);

    EXPECT_EQ(form.ee1, nullptr);
    // Exactly one warning about the banner is expected, and that warning must give the reason.
    ASSERT_EQ(warnings.filter(QStringLiteral("banner cannot be shown")).size(), 1) << warnings.join(u'\n').toStdString();
    EXPECT_TRUE(warnings.filter(QStringLiteral("banner cannot be shown")).first().contains(QStringLiteral("not registered")));
    // The random source is not pinned here, so the draw is repeated. With no banner to show, ad1
    // must stay shown whatever the draw returns.
    for (int i = 0; i < 5; ++i) { // every draw leaves the pane
        form.Form_Load();
        EXPECT_FALSE(form.ad1->isHidden());
    }
}

// The banner's inner pane, reached by name as the library's own copy of the pane type.
QObject* bannerPane(const Form1& form)
{
    // qobject_cast would compare against this binary's WebPane meta-object, not the library's
    // copy, so the class name string is compared instead. The first descendant that matches is
    // returned.
    for (QWidget* child : form.ee1->findChildren<QWidget*>()) {
        if (qstrcmp(child->metaObject()->className(), "platform::web::WebPane") == 0)
            return child;
    }
    // The caller asserts on null.
    return nullptr;
}

// r is the value the injected random source returns, and the two flags are the visibility expected
// for the banner and for the pane.
struct DrawCase {
    double r;
    bool bannerShown;
    bool paneShown;
};

// Gives each parameter a readable name in gtest's failure output.
void PrintTo(const DrawCase& c, std::ostream* out)
{
    *out << "r = " << c.r;
}

class StartUpDraw : public ::testing::TestWithParam<DrawCase> {};

// The window shows what the draw chose. A banner that is never shown raises Click by itself when its page
// has loaded; the window then opens nothing.
TEST_P(StartUpDraw, ShowsTheChosenAdvertisingAndOpensNothing)
{
    const DrawCase& c = GetParam();
    setBannerRegistered(true);
    testing_support::UrlOpenerRecorder opener;
    Form1 form(app::Settings::forLocalClub(closedPort()));
    ASSERT_NE(form.ee1, nullptr);
    QObject* pane = bannerPane(form);
    ASSERT_NE(pane, nullptr);
    // The string-based SIGNAL form connects by signature, which works on a pane whose type is
    // known only by name.
    QSignalSpy bannerLoads(pane, SIGNAL(DocumentComplete(QString)));
    QSignalSpy bannerClicks(form.ee1, SIGNAL(Click()));
    // The draw is replaced before Form_Load, which is where the window draws.
    form.setAdvertisingRandom([r = c.r] { return r; });

    // 0.2499 shows only the pane, 0.25 shows only the banner, and 0.7501 shows both.
    form.Form_Load();
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_EQ(form.ee1->isVisible(), c.bannerShown);
    EXPECT_EQ(form.ad1->isVisible(), c.paneShown);
    // Waits up to 20 seconds for the banner's page to complete at least once; the self-click comes
    // only after that.
    ASSERT_TRUE(testing_support::waitUntil([&] { return bannerLoads.count() >= 1; }, 20000));
    // A hidden banner raises Click exactly once, and a shown banner never does.
    EXPECT_EQ(bannerClicks.count(), c.bannerShown ? 0 : 1);
    EXPECT_TRUE(opener.opened.empty());
}

// The values sit just below and exactly at 0.25, and just above 0.75, so each case lands on a
// different side of a boundary.
INSTANTIATE_TEST_SUITE_P(Form1Links, StartUpDraw,
                         ::testing::Values(DrawCase{0.2499, false, true}, DrawCase{0.25, true, false},
                                           DrawCase{0.7501, true, true}));

TEST(Form1Links, AdvertisingPaneHasNoScrollBarsOrBorderAlsoAfterAFollowedLink)
{
    // Unregistered, so no banner covers ad1 and the pane's own page can be read.
    setBannerRegistered(false);
    QTemporaryDir pages;
    // Left to itself, this page would draw a 5-pixel border and, because of its 3000-pixel block,
    // scroll bars. Each page links to the other one through %1.
    const QString body = QStringLiteral("<html><body style='border: 5px solid red'><a href='%1'>next</a>"
                                        "<div style='height: 3000px; width: 3000px'></div></body></html>");
    // Writes ad.html linking to second.html, and second.html linking back to ad.html.
    for (const auto& [name, next] : {std::pair{"ad.html", "second.html"}, std::pair{"second.html", "ad.html"}}) {
        QFile file(pages.filePath(QLatin1String(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(body.arg(QLatin1String(next)).toUtf8());
    }
    app::Settings settings = app::Settings::forLocalClub(closedPort());
    // Points the pane at the local first page instead of the club's address.
    settings.adPageUrl = QUrl::fromLocalFile(pages.filePath(QStringLiteral("ad.html"))).toString();
    Form1 form(settings);
    QSignalSpy loads(form.ad1, &platform::web::WebPane::NavigateComplete2);
    form.Form_Load();
    form.show();

    // The script returns the page's file name, the body's scroll attribute, the body and root
    // overflow, and the body's top border width, joined by spaces.
    const QString styling = QStringLiteral(
        "function () { var b = document.body, s = getComputedStyle(b);"
        " return [location.pathname.split('/').pop(), b.getAttribute('scroll'), s.overflow,"
        " getComputedStyle(document.documentElement).overflow, s.borderTopWidth].join(' '); }");
    ASSERT_TRUE(testing_support::waitUntil([&] { return loads.count() >= 1; }, 20000));
    // The result comes back as a JSON string, hence the quotes. The pane forces no scrolling,
    // hidden overflow and no border, even though the page asks for 5 pixels.
    EXPECT_EQ(evaluateNow(*form.ad1, styling), QStringLiteral("\"ad.html no hidden hidden 0px\""));

    // Following the link checks that the same styling is applied again to a page the pane was
    // never pointed at.
    evaluateNow(*form.ad1, QStringLiteral("function () { document.links[0].click(); return true; }"));
    ASSERT_TRUE(testing_support::waitUntil([&] { return loads.count() >= 2; }, 20000));
    EXPECT_EQ(evaluateNow(*form.ad1, styling), QStringLiteral("\"second.html no hidden hidden 0px\""));
}

} // namespace
