// What Qt's accessibility interface tells assistive technology of the main window, with the real banner
// library: every control named for what it is, only what can be seen, and the focus on the one control
// that has it. Accessibility is switched on as a screen reader's bridge switches it on, so the browser
// engine builds the trees of its pages.
#include "tests/support/wait.h"
#include "app/main_window/form1.h"
#include "app/main_window/list_box.h"
#include "app/main_window/text_buffer.h"
#include "controls/glossbutton/gloss_button.h"
#include "platform/components/component_loader.h"
#include "platform/web/web_pane.h"
#include "tests/support/browser_pane_helpers.h"
#include "tests/support/ports.h"
#include "tests/support/qt_printers.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QWebEngineView>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

using app::Form1;

struct Node {
    QAccessibleInterface* node;
    std::vector<QAccessibleInterface*> above; // from the application down to the node's parent
};

bool inPage(const Node& n)
{
    for (QAccessibleInterface* a : n.above)
        if (a->role() == QAccessible::WebDocument)
            return true;
    return n.node->role() == QAccessible::WebDocument;
}

// Every node below the root, as assistive technology walks the tree; a child must name its parent
// back and sit where its parent says (the page's inner parts are the browser engine's).
std::vector<Node> walk(QAccessibleInterface* root)
{
    std::vector<Node> nodes;
    std::function<void(QAccessibleInterface*, std::vector<QAccessibleInterface*>)> visit =
        [&](QAccessibleInterface* parent, std::vector<QAccessibleInterface*> above) {
            above.push_back(parent);
            for (int i = 0; i < parent->childCount(); ++i) {
                QAccessibleInterface* child = parent->child(i);
                if (!child)
                    continue;
                Node n{child, above};
                if (!inPage(n) || child->role() == QAccessible::WebDocument) {
                    EXPECT_EQ(child->parent(), parent) << qPrintable(child->text(QAccessible::Name));
                    EXPECT_EQ(parent->indexOfChild(child), i) << qPrintable(child->text(QAccessible::Name));
                }
                nodes.push_back(n);
                visit(child, above);
            }
        };
    visit(root, {});
    return nodes;
}

QAccessibleInterface* application()
{
    return QAccessible::queryAccessibleInterface(qApp);
}

bool reached(const std::vector<Node>& nodes, const QObject* object)
{
    for (const Node& n : nodes)
        if (n.node->object() == object)
            return true;
    return false;
}

QString describe(QAccessibleInterface* node)
{
    const QObject* object = node->object();
    return QStringLiteral("%1 '%2' (%3)").arg(qAccessibleRoleString(node->role()), node->text(QAccessible::Name),
                                              object ? object->objectName() : QString());
}

void setBannerRegistered()
{
    QString error;
    ASSERT_TRUE(platform::components::runRegistrationExport(QStringLiteral(TAVOLINE_LIBRARY),
                                                            platform::components::RegistrationAction::Register, &error))
        << error.toStdString();
}

// The window as the program opens it, with the start-up draw fixed, shown and active.
struct OpenWindow {
    explicit OpenWindow(double draw)
    {
        form.setAdvertisingRandom([draw] { return draw; });
        form.Form_Load();
        QAccessible::setActive(true);
        form.show();
        form.activateWindow();
        active = QTest::qWaitForWindowActive(&form);
        // The banner fills its place with its image once shown.
        testing_support::pause(200);
    }

    Form1 form{app::Settings::forLocalClub(testing_support::closedPort())};
    bool active = false;
};

class Form1Accessibility : public ::testing::Test {
protected:
    void SetUp() override { setBannerRegistered(); }
};

TEST_F(Form1Accessibility, EveryControlIsNamedForWhatItIsInKorean)
{
    OpenWindow open(0.1);
    ASSERT_TRUE(open.active);
    Form1& form = open.form;
    const struct {
        QObject* control;
        QAccessible::Role role;
        const char* name;
    } controls[] = {
        {form.Command1, QAccessible::Button, "목록 가져오기"},
        {form.GlossButton1, QAccessible::Button, "자동 시작"},
        {form.Text2, QAccessible::EditableText, "내 일촌명"},   // the name the user gives themself
        {form.Text1, QAccessible::EditableText, "상대 일촌명"}, // the name the user gives the member
        {form.List1, QAccessible::List, "회원 목록"},
        {form.w2, QAccessible::Pane, "일촌 신청 화면"},
        {form.ad1, QAccessible::Pane, "광고"},
    };
    const std::vector<Node> nodes = walk(application());
    for (const auto& c : controls) {
        SCOPED_TRACE(c.name);
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(c.control);
        EXPECT_TRUE(reached(nodes, c.control));
        EXPECT_EQ(node->role(), c.role);
        EXPECT_EQ(node->text(QAccessible::Name), QString::fromUtf8(c.name));
    }
    // The values of the name boxes stay theirs.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(form.Text2)->text(QAccessible::Value), QStringLiteral("파롬"));
}

// Draws: 0.1 hides the banner, 0.5 hides the advertising pane, 0.9 leaves both with the banner on top.
TEST_F(Form1Accessibility, OnlyWhatCanBeSeenIsExposed)
{
    const struct {
        double draw;
        bool pane, banner;
    } cases[] = {{0.1, true, false}, {0.5, false, true}, {0.9, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.draw);
        OpenWindow open(c.draw);
        ASSERT_TRUE(open.active);
        Form1& form = open.form;
        ASSERT_NE(form.ee1, nullptr);

        // The application's one window on screen; not the windows the browser panes render into.
        QAccessibleInterface* app = application();
        QStringList windows;
        for (int i = 0; i < app->childCount(); ++i)
            windows << describe(app->child(i));
        EXPECT_EQ(windows, QStringList{describe(QAccessible::queryAccessibleInterface(&form))});

        const std::vector<Node> nodes = walk(app);
        const QRect window = form.frameGeometry();
        for (const Node& n : nodes) {
            const QAccessible::State state = n.node->state();
            EXPECT_FALSE(state.invisible || state.offscreen) << qPrintable(describe(n.node));
            if (!inPage(n)) {
                EXPECT_TRUE(window.contains(n.node->rect())) << qPrintable(describe(n.node));
            }
        }
        // The working panes outside the window, and the banner's about labels under its image.
        std::vector<const QObject*> unseen{form.Picture1, form.w1, form.r1};
        for (const QLabel* label : form.ee1->findChildren<QLabel*>())
            unseen.push_back(label);
        for (const QObject* object : unseen)
            EXPECT_FALSE(reached(nodes, object))
                << qPrintable(describe(QAccessible::queryAccessibleInterface(const_cast<QObject*>(object))));
        EXPECT_EQ(reached(nodes, form.ad1), c.pane);
        EXPECT_EQ(reached(nodes, form.ee1), c.banner);
    }
}

// Each control in turn takes the focus; then it, and what lies inside it, is all that says it has the
// focus. A browser pane shows its page while it has the focus.
TEST_F(Form1Accessibility, FocusIsReportedOnTheOneControlThatHasIt)
{
    OpenWindow open(0.1);
    ASSERT_TRUE(open.active);
    Form1& form = open.form;
    ASSERT_TRUE(testing_support::waitForBodyText(*form.w2, QStringLiteral("안녕하세요~")));
    const std::vector<QWidget*> targets{form.Text1, form.List1, form.w2, form.ad1, form.Text2, form.Command1};
    for (QWidget* target : targets) {
        SCOPED_TRACE(target->objectName().toStdString());
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(target);
        ASSERT_TRUE(node->state().focusable);
        // As assistive technology moves the focus where the control offers it; else as the keyboard does.
        QAccessibleActionInterface* actions = node->actionInterface();
        if (actions && actions->actionNames().contains(QAccessibleActionInterface::setFocusAction()))
            actions->doAction(QAccessibleActionInterface::setFocusAction());
        else
            target->setFocus(Qt::TabFocusReason);
        const bool pane = qobject_cast<platform::web::WebPane*>(target) != nullptr;
        const auto strays = [&] {
            QStringList found;
            for (const Node& n : walk(application())) {
                const bool inside = n.node->object() == target
                    || std::find_if(n.above.begin(), n.above.end(),
                                    [&](QAccessibleInterface* a) { return a->object() == target; }) != n.above.end();
                if (n.node->state().focused && !inside)
                    found << describe(n.node);
            }
            return found;
        };
        const auto pageShown = [&] {
            for (const Node& n : walk(node))
                if (n.node->role() == QAccessible::WebDocument && n.node->state().focused)
                    return true;
            return false;
        };
        ASSERT_TRUE(testing_support::waitUntil([&] { return pane ? pageShown() : target->hasFocus(); }, 15000));
        EXPECT_EQ(strays(), QStringList{});
    }
}

} // namespace
