// The browser pane: "about:" documents and clicks on them, writing the blank document, document
// operations with awkward values, and Silent.
#include "tests/support/wait.h"
#include "platform/web/web_pane.h"
#include "tests/support/browser_pane_helpers.h"
#include "tests/support/ports.h"
#include "tools/democlub/server.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>
#include <QWebEngineView>

#include <gtest/gtest.h>

namespace {

using platform::web::WebPane;
using testing_support::bodyText;
using testing_support::evaluateNow;

// Each test gets a pane that is shown and exposed before its body runs.
class WebPaneTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        pane.resize(300, 200);
        pane.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&pane));
    }
    // Waits up to 15 s for loading to stop and returns false if it never does.
    bool settle() { return testing_support::waitUntil([&] { return !pane.isLoading(); }, 15000); }

    WebPane pane;
};

TEST_F(WebPaneTest, AboutAddressRendersItsHtmlAndAClickOnAnEmptyLinkLoadsItAgain)
{
    QSignalSpy completed(&pane, &WebPane::NavigateComplete2);
    // The markup after "about:" is what the pane shows, and LocationURL must give back the whole
    // address unchanged. The link's box fills the 300 by 200 pane, so a click anywhere in it hits
    // the link.
    const QString address = QStringLiteral(
        "about:<html><body style='margin:0'><a id='l' href=''><div style='width:300px;height:200px'>x</div></a></body></html>");
    pane.Navigate(address);
    ASSERT_TRUE(completed.wait(15000));
    EXPECT_EQ(pane.LocationURL(), address);
    EXPECT_EQ(bodyText(pane), QStringLiteral("x"));

    // A real click on the page follows the empty link: the same document loads again.
    QTest::mouseClick(pane.view()->focusProxy(), Qt::LeftButton, {}, QPoint(50, 50));
    // A count of 2 shows that the click made a second navigation, not merely a reload of nothing.
    ASSERT_TRUE(testing_support::waitUntil([&] { return completed.count() == 2; }, 15000));
    EXPECT_EQ(pane.LocationURL(), address);
    EXPECT_EQ(bodyText(pane), QStringLiteral("x"));
}

TEST_F(WebPaneTest, WriteGoesToTheBlankDocumentOnceItExists)
{
    pane.Navigate2(QStringLiteral("about:blank"));
    // Written at once, before the blank document has finished loading. The text mixes quotes, a
    // backslash and a character outside the basic plane, so all of them must arrive unchanged.
    pane.documentWrite(QStringLiteral("<p id='w'>안녕하세요~ \"따옴표\" \\ 😀</p>"));
    ASSERT_TRUE(testing_support::waitForBodyText(pane, QStringLiteral("안녕하세요~")));
    EXPECT_EQ(bodyText(pane), QStringLiteral("안녕하세요~ \"따옴표\" \\ 😀"));
    EXPECT_EQ(pane.LocationURL(), QStringLiteral("about:blank"));
}

TEST_F(WebPaneTest, FieldValuesArriveExactlyAndCannotRunAsScript)
{
    pane.Navigate(QStringLiteral("about:<form name='contact'><input name='relation_to'><textarea name='content'></textarea>"
                                 "<input type='submit' name='submit'></form>"));
    ASSERT_TRUE(settle());
    // Each value holds characters that would end a quoted string or a script element if it were
    // pasted into script text. The value read back must equal it exactly, and window.pwned must
    // still be undefined afterwards.
    const QStringList values = {
        QStringLiteral("\"); window.pwned = 1; (\""),
        QStringLiteral("'; window.pwned = 1; '"),
        QStringLiteral("</script><script>window.pwned = 1</script>"),
        QStringLiteral("back\\slash \\\" \\u0041"),
        QStringLiteral("줄\n바꿈\n끝\u2028\u2029"), // a text area's value keeps line feeds only
        QStringLiteral("😀 𠜎 \u3000＿"),
    };
    for (const QString& value : values) {
        pane.setFormFieldValue(QStringLiteral("contact"), QStringLiteral("content"), value);
        const QString json = evaluateNow(pane, QStringLiteral("function () { return document.forms.contact.content.value; }"));
        // The result is wrapped in brackets, so the JSON parser accepts the bare string that
        // evaluateNow returns.
        EXPECT_EQ(QJsonDocument::fromJson(("[" + json + "]").toUtf8()).array().first().toString(), value);
    }
    EXPECT_EQ(evaluateNow(pane, QStringLiteral("function () { return typeof window.pwned; }")), QStringLiteral("\"undefined\""));

    // No such form, no such field: nothing happens and nothing breaks.
    pane.setFormFieldValue(QStringLiteral("nothing"), QStringLiteral("content"), QStringLiteral("x"));
    pane.setFormFieldValue(QStringLiteral("contact"), QStringLiteral("nothing"), QStringLiteral("x"));
    pane.submitForm(QStringLiteral("nothing"));
    // A form or field that does not exist is ignored, and the one form is still there.
    EXPECT_EQ(evaluateNow(pane, QStringLiteral("function () { return document.forms.length; }")), QStringLiteral("1"));
}

TEST_F(WebPaneTest, SubmitSendsTheFormEvenWhenAFieldIsNamedSubmit)
{
    democlub::Server club;
    ASSERT_GT(club.start(0), 0);
    // The club's request page has a form whose control is named submit. In the DOM such a control
    // hides the form's own submit method, which submitForm must still reach.
    pane.Navigate(QString::fromStdString(club.requestPageUrl("12345678")));
    ASSERT_TRUE(settle());
    pane.setFormFieldValue(QStringLiteral("contact"), QStringLiteral("relation_to"), QStringLiteral("파롬"));
    pane.submitForm(QStringLiteral("contact"));
    ASSERT_TRUE(testing_support::waitUntil([&] { return club.submissions().size() == 1; }, 15000));
    EXPECT_EQ(club.submissions()[0].tid, "12345678");
    EXPECT_EQ(club.submissions()[0].relationTo, "파롬");
    club.stop();
}

TEST_F(WebPaneTest, AFailedLoadLeavesThePaneBlankAndSaysSo)
{
    // Nothing listens on that port, so the load fails.
    pane.Navigate(QStringLiteral("http://127.0.0.1:%1/").arg(testing_support::closedPort()));
    ASSERT_TRUE(settle());
    EXPECT_FALSE(pane.loadSucceeded());
    // Not the engine's own English error page.
    EXPECT_EQ(bodyText(pane), QString());
    // A white pixel near the top left shows that the pane is blank, not merely that its body text
    // is empty.
    EXPECT_TRUE(pane.view()->grab().toImage().pixelColor(20, 20) == QColor(Qt::white));

    // A later good load must set loadSucceeded back to true.
    pane.Navigate(QStringLiteral("about:<p>x</p>"));
    ASSERT_TRUE(settle());
    EXPECT_TRUE(pane.loadSucceeded());
}

TEST(WebPaneLifetime, AScriptsCallbackNeverRunsOnceItsPaneIsBeingDestroyed)
{
    bool called = false;
    {
        WebPane pane;
        pane.Navigate(QStringLiteral("about:<p>x</p>"));
        ASSERT_TRUE(testing_support::waitUntil([&] { return !pane.isLoading(); }, 15000));
        // Still pending when the pane goes: the engine answers it from the page's destructor.
        pane.evaluate(QStringLiteral("function () { return 1; }"), {}, [&](const QString&) { called = true; });
    }
    // Gives the engine time to deliver a late answer; the callback must not have run even then.
    testing_support::pause(300);
    EXPECT_FALSE(called);
}

TEST_F(WebPaneTest, SilentSwallowsThePagesDialogs)
{
    // With the pane set to silent, confirm gives false and prompt gives null, as if each box had
    // been cancelled.
    pane.setSilent(true);
    pane.Navigate(QStringLiteral("about:<body><script>alert('a'); document.body.setAttribute('data-c', String(confirm('c')));"
                                 "document.body.setAttribute('data-p', String(prompt('p', 'd')));</script></body>"));
    ASSERT_TRUE(settle());
    // The script ran to its end without waiting for anyone: the boxes counted as cancelled.
    EXPECT_EQ(evaluateNow(pane, QStringLiteral("function () { return [document.body.dataset.c, document.body.dataset.p]; }")),
              QStringLiteral("[\"false\",\"null\"]"));
}

} // namespace
