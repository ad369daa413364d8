// A browser pane tells assistive technology of its page as the focus comes and goes: a pane that goes
// while its page has the focus must not hear of that focus change any more (the sanitizer build with
// the browser catches a call into the half-destroyed pane).
#include "tests/support/wait.h"
#include "platform/web/web_pane.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QWebEngineView>

#include <gtest/gtest.h>

namespace {

using platform::web::WebPane;

TEST(AccessibleWebPaneLifetime, APaneMayGoWhileItsPageHasTheFocus)
{
    QAccessible::setActive(true);
    QWidget window;
    window.resize(400, 300);
    auto* edit = new QLineEdit(&window);
    edit->setGeometry(0, 0, 100, 24);
    QPointer<WebPane> pane = new WebPane(&window);
    pane->setGeometry(0, 40, 300, 200);
    pane->Navigate(QStringLiteral("about:<p>x</p>"));
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    ASSERT_TRUE(testing_support::waitUntil([&] { return !pane->isLoading(); }, 15000));

    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(pane);
    accessible->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
    ASSERT_TRUE(testing_support::waitUntil([&] {
        const QWidget* focus = QApplication::focusWidget();
        return focus && pane->view()->isAncestorOf(focus);
    }, 15000));
    ASSERT_EQ(accessible->childCount(), 1);

    delete pane;
    EXPECT_TRUE(pane.isNull());
    edit->setFocus();
    EXPECT_TRUE(edit->hasFocus());
}

} // namespace
