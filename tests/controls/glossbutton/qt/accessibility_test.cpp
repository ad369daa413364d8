// What assistive technology and the keyboard get from a button made like any Qt widget, on a shown,
// active window: the accessible push button (name, role, states, press action) and the access key.
#include "controls/glossbutton/gloss_button.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

using controls::GlossButton;

// A text box with the focus and a button, on an active window; the pointer rests outside the button.
struct ButtonWindow {
    // "Sa&ve && Close" gives the access key V, and "&&" stands for a literal ampersand. The window
    // must become active before keys and focus behave. The pointer is parked at (5, 100), outside
    // the button's 100–220 × 40–80 rectangle, so nothing starts hovered.
    ButtonWindow()
    {
        form.resize(300, 120);
        edit.setGeometry(0, 0, 80, 24);
        button.setGeometry(100, 40, 120, 40);
        button.setCaption(QStringLiteral("Sa&ve && Close"));
        QObject::connect(&button, &GlossButton::Click, [this] { ++clicks; });
        form.show();
        form.activateWindow();
        active = QTest::qWaitForWindowActive(&form);
        edit.setFocus();
        QTest::mouseMove(window(), QPoint(5, 100));
    }

    // The accessible interface is queried afresh on each call.
    QAccessibleInterface* accessible() { return QAccessible::queryAccessibleInterface(&button); }
    QWindow* window() { return form.windowHandle(); }
    QPoint middle() const { return button.geometry().center(); }

    // The form is declared first, so it is built before the children that take it as their parent.
    // It is also destroyed last, after the children have already left it.
    QWidget form;
    QLineEdit edit{&form};
    GlossButton button{&form};
    int clicks = 0;
    bool active = false;
};

// ButtonWindow is built before SetUp runs, and SetUp stops any test whose window never became
// active.
class AccessibleButtonTest : public ::testing::Test, public ButtonWindow {
protected:
    void SetUp() override { ASSERT_TRUE(active); }
};

TEST_F(AccessibleButtonTest, IsAPushButtonNamedByItsCaptionWithoutMarkers)
{
    QAccessibleInterface* a = accessible();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->role(), QAccessible::Button);
    // The name drops the single '&' marker and turns "&&" into one '&'.
    EXPECT_EQ(a->text(QAccessible::Name), QStringLiteral("Save & Close"));
    button.setCaption(QStringLiteral("자동 시작"));
    EXPECT_EQ(a->text(QAccessible::Name), QStringLiteral("자동 시작"));
}

TEST(AccessibleButton, StatesFollowTheButton)
{
    struct Case {
        const char* name;
        std::function<void(ButtonWindow&)> make;
        bool disabled, focused, pressed, checked, hotTracked;
    };
    const Case cases[] = {
        {"resting", [](ButtonWindow&) {}, false, false, false, false, false},
        {"disabled", [](ButtonWindow& t) { t.button.setEnabled(false); }, true, false, false, false, false},
        {"focused", [](ButtonWindow& t) { t.button.setFocus(); }, false, true, false, false, false},
        {"pressed",
         [](ButtonWindow& t) {
             QTest::mouseMove(t.window(), t.middle());
             QTest::mousePress(t.window(), Qt::LeftButton, {}, t.middle());
         },
         false, true, true, false, true},
        {"checked", [](ButtonWindow& t) { t.button.setChecked(true); }, false, false, false, true, false},
        {"hot-tracked", [](ButtonWindow& t) { QTest::mouseMove(t.window(), t.middle()); },
         false, false, false, false, true},
    };
    // Each case builds a fresh window so that focus, press and hover states do not carry over from
    // an earlier case. Pressing first moves the pointer over the button, so "pressed" also expects
    // focus and hot tracking.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ButtonWindow fresh;
        ASSERT_TRUE(fresh.active);
        c.make(fresh);
        const QAccessible::State s = fresh.accessible()->state();
        EXPECT_EQ(bool(s.disabled), c.disabled);
        EXPECT_EQ(bool(s.focused), c.focused);
        EXPECT_EQ(bool(s.pressed), c.pressed);
        EXPECT_EQ(bool(s.checked), c.checked);
        EXPECT_EQ(bool(s.hotTracked), c.hotTracked);
        // The left button is released away from the button, which ends any press that the case
        // began.
        QTest::mouseRelease(fresh.window(), Qt::LeftButton, {}, QPoint(5, 100));
    }
}

TEST_F(AccessibleButtonTest, PressActionClicksOnceAsAMouseClickDoes)
{
    QAccessibleActionInterface* actions = accessible()->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    // The key binding comes from the caption's '&v' marker and is reported as Alt with the
    // upper-case letter.
    EXPECT_EQ(actions->keyBindingsForAction(QAccessibleActionInterface::pressAction()), QStringList{QStringLiteral("Alt+V")});

    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicks, 1);
    QTest::mouseClick(window(), Qt::LeftButton, {}, middle());
    EXPECT_EQ(clicks, 2);

    // Once the button is disabled, the press action no longer clicks.
    button.setEnabled(false);
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicks, 2);
}

// The Click handler deletes the button while doAction is still running. Afterwards only the
// fixture's button remains among the form's buttons.
TEST_F(AccessibleButtonTest, PressActionSurvivesAHandlerThatDeletesTheButton)
{
    auto* doomed = new GlossButton(&form);
    QObject::connect(doomed, &GlossButton::Click, [doomed] { delete doomed; });
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(doomed);
    ASSERT_NE(a, nullptr);
    a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(form.findChildren<GlossButton*>().size() == 1);
}

// Alt + the letter after the first single '&' clicks an enabled, visible button and gives it the focus,
// in either case; "&&" is a literal ampersand. With the focus in the text box, the letter alone types.
TEST_F(AccessibleButtonTest, AccessKeyTable)
{
    struct Case {
        const char* caption;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        std::function<void(GlossButton&)> before;
        int clicks;
    };
    const auto none = [](GlossButton&) {};
    const Case cases[] = {
        {"&Save", Qt::Key_S, Qt::AltModifier, none, 1},
        {"&save", Qt::Key_S, Qt::AltModifier, none, 1},
        {"&Save", Qt::Key_S, Qt::NoModifier, none, 0},
        {"&Save", Qt::Key_A, Qt::AltModifier, none, 0},
        {"Save && &Close", Qt::Key_C, Qt::AltModifier, none, 1},
        {"Save && &Close", Qt::Key_S, Qt::AltModifier, none, 0},
        {"Save &&Close", Qt::Key_C, Qt::AltModifier, none, 0},
        {"&First &Second", Qt::Key_F, Qt::AltModifier, none, 1},
        {"&First &Second", Qt::Key_S, Qt::AltModifier, none, 0},
        {"Save&", Qt::Key_S, Qt::AltModifier, none, 0},
        {"&Save", Qt::Key_S, Qt::AltModifier, [](GlossButton& b) { b.setEnabled(false); }, 0},
        {"&Save", Qt::Key_S, Qt::AltModifier, [](GlossButton& b) { b.hide(); }, 0},
        {"&Save", Qt::Key_S, Qt::AltModifier, [](GlossButton& b) { b.setCaption(QStringLiteral("&Open")); }, 0},
        {"&Save", Qt::Key_O, Qt::AltModifier, [](GlossButton& b) { b.setCaption(QStringLiteral("&Open")); }, 1},
    };
    // The same button is reused for every case, so each iteration first restores visibility,
    // enabled state, the caption, focus in the text box and the click count.
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 key %2").arg(QLatin1String(c.caption)).arg(c.key).toStdString());
        button.show();
        button.setEnabled(true);
        button.setCaption(QString::fromUtf8(c.caption));
        c.before(button);
        edit.setFocus();
        clicks = 0;
        QTest::keyClick(window(), c.key, c.modifiers);
        EXPECT_EQ(clicks, c.clicks);
        // The button takes the focus only when the key actually clicked it.
        EXPECT_EQ(button.hasFocus(), c.clicks == 1);
    }
}

} // namespace
