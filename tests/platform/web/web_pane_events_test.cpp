// When a pane raises its two events: NavigateComplete2 as soon as a navigation has put a new document in
// place (before that document's images arrive), for every navigation however it began, frames included;
// DocumentComplete when the load has ended. And links that ask for a new window.
#include "platform/web/web_pane.h"
#include "tests/support/browser_pane_helpers.h"
#include "tests/support/browser_test_site.h"
#include "tests/support/ports.h"
#include "tests/support/qt_printers.h"
#include "tests/support/recorders.h"
#include "tests/support/wait.h"

#include <QTest>
#include <QUrl>
#include <QWebEngineView>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace {

using platform::web::WebPane;
using testing_support::TestSite;

// A shown pane and a site; the pane's events and the site's answers go into one log, in order.
class EventLog {
public:
    // Every case builds a fresh log, so no entry from one case can leak into the next.
    EventLog()
    {
        pane.resize(300, 200);
        pane.show();
        // The result is kept rather than asserted here, and each test asserts on it before it
        // navigates.
        exposed = QTest::qWaitForWindowExposed(&pane);
        // The site's answers reach the log as "served <path>" entries, which interleave with the
        // pane's events in the order they happened.
        site.onLog = [this](const QString& entry) { log << entry; };
        // Only the path of each address is logged, so the expected lists do not depend on the port
        // the site was given.
        QObject::connect(&pane, &WebPane::NavigateComplete2,
                         [this](const QString& address) { log << QStringLiteral("NavigateComplete2 ") + QUrl(address).path(); });
        QObject::connect(&pane, &WebPane::DocumentComplete,
                         [this](const QString& address) { log << QStringLiteral("DocumentComplete ") + QUrl(address).path(); });

        // The pages every case may use are set up at once. The last argument of a page, as with
        // slow.gif, holds its answer back by that many milliseconds.
        site.page(QStringLiteral("/image.html"), "<body><img src='/slow.gif' width='20' height='20'></body>");
        // An image far slower than the page, as an advertiser's server can be.
        site.page(QStringLiteral("/slow.gif"), testing_support::tinyGif(), "image/gif", 2000);
        site.page(QStringLiteral("/links.html"),
                  "<body><a id='next' href='/next.html'>next</a>"
                  "<form name='f' action='/done.html'><input name='q' value='1'></form></body>");
        site.page(QStringLiteral("/next.html"), "<p>next</p>");
        site.page(QStringLiteral("/done.html"), "<p>done</p>");
        site.page(QStringLiteral("/framed.html"), "<body><iframe src='/frame.html'></iframe></body>");
        // The frame is held back, so the outer page's NavigateComplete2 is logged well before the
        // frame's.
        site.page(QStringLiteral("/frame.html"), "<p>frame</p>", "text/html", 500);
        // Held back long enough for the replacing navigation in its case to be made while this
        // answer is still pending.
        site.page(QStringLiteral("/held.html"), "<p>held</p>", "text/html", 1500);
    }

    void go(const QString& path) { pane.Navigate(site.url(path)); }
    // Polls until the exact entry is in the log and returns false once the timeout has passed; a
    // prefix or a path alone does not match.
    bool waitFor(const QString& entry, int timeoutMs = 20000)
    {
        return testing_support::waitUntil([&] { return log.contains(entry); }, timeoutMs);
    }
    // Wraps the statement in a function that returns 1, so the statement's own value is dropped.
    void runInPage(const QString& script) { testing_support::evaluateNow(pane, QStringLiteral("function () { %1; return 1; }").arg(script)); }

    WebPane pane;
    TestSite site;
    QStringList log;
    bool exposed = false;
};

// One scenario: before brings the pane into a state, act triggers the navigation under test, and
// expected is the whole log that act must produce.
struct EventCase {
    const char* name;
    std::function<void(EventLog&)> before; // its events are not part of the case
    std::function<void(EventLog&)> act;
    // The test waits for this entry alone, so it must be the event that comes last.
    QStringList expected; // the last entry ends the case
};

// Prints only the name, so gtest never tries to print the std::function members.
void PrintTo(const EventCase& c, std::ostream* out)
{
    *out << c.name;
}

class PaneEvents : public ::testing::TestWithParam<EventCase> {};

TEST_P(PaneEvents, ComeOncePerNavigationInOrder)
{
    const EventCase& c = GetParam();
    EventLog e;
    ASSERT_TRUE(e.exposed);
    if (c.before)
        c.before(e);
    // Cleared after before has run, so the expected list holds only what act caused.
    e.log.clear();
    c.act(e);
    // On a timeout the log so far is printed, one entry per line.
    ASSERT_TRUE(e.waitFor(c.expected.last())) << e.log.join(u'\n').toStdString();
    // Gives a duplicate or late event time to arrive, so the equality check below sees it.
    testing_support::pause(300); // nothing late
    EXPECT_EQ(e.log, c.expected);
}

// Shared before step: the links page has fully loaded, so its link and form exist when act runs.
const auto onLinksPage = [](EventLog& e) {
    e.go(QStringLiteral("/links.html"));
    ASSERT_TRUE(e.waitFor(QStringLiteral("DocumentComplete /links.html")));
};

// In the first case NavigateComplete2 must come before slow.gif is even served. In the frame case
// the frame gets its own NavigateComplete2, but only the outer page gets DocumentComplete.
INSTANTIATE_TEST_SUITE_P(
    Navigation, PaneEvents,
    ::testing::Values(
        EventCase{"CommittedBeforeTheImagesArrive", nullptr, [](EventLog& e) { e.go(QStringLiteral("/image.html")); },
                  {"served /image.html", "NavigateComplete2 /image.html", "served /slow.gif", "DocumentComplete /image.html"}},
        EventCase{"TheSameAddressAgain",
                  [](EventLog& e) {
                      e.go(QStringLiteral("/next.html"));
                      ASSERT_TRUE(e.waitFor(QStringLiteral("DocumentComplete /next.html")));
                  },
                  [](EventLog& e) { e.go(QStringLiteral("/next.html")); },
                  {"served /next.html", "NavigateComplete2 /next.html", "DocumentComplete /next.html"}},
        EventCase{"AClickedLink", onLinksPage, [](EventLog& e) { e.runInPage(QStringLiteral("document.getElementById('next').click()")); },
                  {"served /next.html", "NavigateComplete2 /next.html", "DocumentComplete /next.html"}},
        EventCase{"ASubmittedForm", onLinksPage, [](EventLog& e) { e.runInPage(QStringLiteral("document.forms.f.submit()")); },
                  {"served /done.html", "NavigateComplete2 /done.html", "DocumentComplete /done.html"}},
        EventCase{"AFrame", nullptr, [](EventLog& e) { e.go(QStringLiteral("/framed.html")); },
                  {"served /framed.html", "NavigateComplete2 /framed.html", "served /frame.html", "NavigateComplete2 /frame.html",
                   "DocumentComplete /framed.html"}},
        EventCase{"ANavigationReplacedBeforeItsDocumentCame", nullptr,
                  [](EventLog& e) {
                      // held.html is asked for, then replaced after 200 ms while its answer is
                      // still held back. The expected list has no held.html entry at all, neither
                      // served nor an event.
                      e.go(QStringLiteral("/held.html"));
                      testing_support::pause(200);
                      e.go(QStringLiteral("/next.html"));
                      testing_support::pause(1500);
                  },
                  {"served /next.html", "NavigateComplete2 /next.html", "DocumentComplete /next.html"}},
        EventCase{"AFailedNavigation", nullptr,
                  [](EventLog& e) {
                      // Nothing listens on that port, so there is no served entry, yet both events
                      // still come and carry the address.
                      e.pane.Navigate(QStringLiteral("http://127.0.0.1:%1/gone.html").arg(testing_support::closedPort()));
                  },
                  {"NavigateComplete2 /gone.html", "DocumentComplete /gone.html"}}),
    [](const ::testing::TestParamInfo<EventCase>& info) { return std::string(info.param.name); });

// Links that ask for a new window open in the system's browser when the person clicked them; a page
// cannot open windows there by itself, nor hand over anything but a web address.
TEST(NewWindowLinks, OpenInTheSystemBrowserWhenClicked)
{
    // Records every address the pane hands to the system browser instead of opening it.
    testing_support::UrlOpenerRecorder opener;
    EventLog e;
    ASSERT_TRUE(e.exposed);
    // The three targets cover x 0 to 90, 100 to 190 and 200 to 290, so the clicks at 45, 145 and
    // 245 land in their middles. The window.open in the script runs on load without any click.
    e.site.page(QStringLiteral("/popups.html"),
                "<body style='margin:0'><script>window.open('/by-itself.html');</script>"
                "<a href='/blank.html' target='_blank' style='position:absolute;left:0;top:0;width:90px;height:90px'>a</a>"
                "<div onclick=\"window.open('/opened.html')\" style='position:absolute;left:100px;top:0;width:90px;height:90px'>b</div>"
                "<a href='file:///etc/passwd' target='_blank' style='position:absolute;left:200px;top:0;width:90px;height:90px'>c</a>"
                "</body>");
    e.go(QStringLiteral("/popups.html"));
    ASSERT_TRUE(e.waitFor(QStringLiteral("DocumentComplete /popups.html")));
    // The click goes to the view's focus proxy, the widget that takes its input events.
    QWidget* input = e.pane.view()->focusProxy();
    for (const int x : {45, 145, 245})
        QTest::mouseClick(input, Qt::LeftButton, {}, QPoint(x, 45));
    // Two addresses are expected; the pause after them lets a third one show before the check.
    ASSERT_TRUE(testing_support::waitUntil([&] { return opener.opened.size() >= 2; }));
    testing_support::pause(500);
    std::vector<QString> opened;
    for (const QUrl& url : opener.opened)
        opened.push_back(url.toString());
    // Only the clicked link and the clicked script's window appear, in click order. by-itself.html
    // was not clicked and the file address is not a web address, so neither is handed over.
    EXPECT_EQ(opened, (std::vector<QString>{e.site.url(QStringLiteral("/blank.html")), e.site.url(QStringLiteral("/opened.html"))}));
    // The pane itself stays on the page; no new-window link navigates it.
    EXPECT_EQ(e.pane.LocationURL(), e.site.url(QStringLiteral("/popups.html")));
}

} // namespace
