// Load and Activate: the panes' first pages, the welcome page, and silence when the club is away.
#include "tests/support/wait.h"
#include "app/main_window/form1.h"
#include "app/main_window/list_box.h"
#include "platform/web/web_pane.h"
#include "tests/support/browser_pane_helpers.h"
#include "tests/support/ports.h"
#include "tests/support/recorders.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using testing_support::closedPort;

using app::Form1;
using testing_support::bodyText;
using testing_support::waitForBodyText;


// With nothing answering on the club's port, loading shows the welcome text in w2 and brings up no
// message box.
TEST(Form1Startup, LoadWithTheClubAwayShowsTheWelcomePageAndReportsNothing)
{
    testing_support::MessageBoxRecorder boxes;
    Form1 form(app::Settings::forLocalClub(closedPort()));
    form.Form_Load();
    form.show();

    ASSERT_TRUE(waitForBodyText(*form.w2, QStringLiteral("안녕하세요~")));
    const QString welcome = bodyText(*form.w2);
    EXPECT_TRUE(welcome.contains(QStringLiteral("블로그로 연락부탁드려요.")));
    EXPECT_TRUE(welcome.contains(form.settings().blogUrl));
    // The welcome text is written into a blank document, so the location stays about:blank.
    EXPECT_EQ(form.w2->LocationURL(), QStringLiteral("about:blank"));

    // w1 was pointed at the board list page; its load fails and leaves it blank.
    ASSERT_TRUE(testing_support::waitUntil([&] { return !form.w1->isLoading(); }, 15000));
    // The failed load still leaves w1's location at the board list address.
    EXPECT_EQ(form.w1->LocationURL(), form.settings().boardListAddress());
    EXPECT_TRUE(boxes.boxes.empty());
}

// Activating with nothing in the list selects nothing and loads nothing.
TEST(Form1Startup, ActivateWithAnEmptyListOpensNothing)
{
    Form1 form(app::Settings::forLocalClub(closedPort()));
    form.Form_Load();
    form.show();
    ASSERT_TRUE(waitForBodyText(*form.w2, QStringLiteral("안녕하세요~")));

    // The spy is made after the welcome page has loaded, so it counts only navigations that
    // Activate causes within the half-second pause.
    QSignalSpy navigations(form.w2, &platform::web::WebPane::DocumentComplete);
    form.Form_Activate();
    testing_support::pause(500);
    EXPECT_EQ(form.List1->ListIndex(), -1);
    EXPECT_EQ(navigations.count(), 0);
    EXPECT_TRUE(bodyText(*form.w2).contains(QStringLiteral("안녕하세요~")));
}

} // namespace
