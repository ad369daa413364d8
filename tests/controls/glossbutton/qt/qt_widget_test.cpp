// A button made like any Qt widget, as a Qt developer uses it: in layouts beside a QPushButton, with the
// keyboard, showing keyboard focus, and with its parent's font. Real events on a shown, active window.
#include "controls/glossbutton/gloss_button.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

using controls::GlossButton;

// A text box with the focus, then the button and a QPushButton side by side in a layout.
struct LaidOutWindow {
    explicit LaidOutWindow(const QString& caption = QStringLiteral("&Send"))
    {
        auto* row = new QHBoxLayout(&form);
        row->addWidget(&edit);
        row->addWidget(&button);
        row->addWidget(&push);
        button.setCaption(caption);
        push.setText(caption);
        QObject::connect(&button, &GlossButton::Click, [this] { ++clicks; });
        form.show();
        form.activateWindow();
        active = QTest::qWaitForWindowActive(&form);
        edit.setFocus();
    }
    QWindow* window() { return form.windowHandle(); }

    QWidget form;
    QLineEdit edit{&form};
    GlossButton button{&form};
    QPushButton push{&form};
    int clicks = 0;
    bool active = false;
};

TEST(QtWidgetButton, SitsInALayoutAtItsNaturalSizeBesideAPushButton)
{
    LaidOutWindow w;
    ASSERT_TRUE(w.active);
    // Never collapsed: at least what a push button with that caption gets, and as high.
    EXPECT_EQ(w.button.minimumSizeHint(), w.button.sizeHint());
    EXPECT_GE(w.button.width(), w.push.width());
    EXPECT_EQ(w.button.height(), w.push.height());
    EXPECT_EQ(w.button.size(), w.button.sizeHint());

    // Style, caption, font and picture each change the natural size, and the layout follows.
    struct Change {
        const char* what;
        std::function<void(GlossButton&)> apply;
        bool wider;
        bool higher;
    };
    const Change changes[] = {
        {"a capsule has rounded ends", [](GlossButton& b) { b.setStyle(controls::StyleCapsuleA); }, true, false},
        {"a longer caption", [](GlossButton& b) { b.setCaption(QStringLiteral("Send it to every member now")); }, true, false},
        {"a larger font", [](GlossButton& b) { QFont f = b.Font(); f.setPointSize(f.pointSize() * 2); b.setFont(f); }, true, true},
        // Higher, and so wider: the capsule's rounded ends grow with its height.
        {"a picture above", [](GlossButton& b) {
             QPixmap p(24, 24);
             p.fill(Qt::red);
             b.setPicture(p);
         }, true, true},
        {"a picture beside", [](GlossButton& b) { b.setPictureAlignment(controls::PictureLeft); }, true, false},
    };
    for (const Change& c : changes) {
        const QSize before = w.button.sizeHint();
        c.apply(w.button);
        const QSize after = w.button.sizeHint();
        EXPECT_EQ(after.width() > before.width(), c.wider) << c.what << ": " << before.width() << " -> " << after.width();
        EXPECT_EQ(after.height() > before.height(), c.higher) << c.what << ": " << before.height() << " -> " << after.height();
        EXPECT_TRUE(QTest::qWaitFor([&] { return w.button.size() == after; })) << c.what;
    }
}

TEST(QtWidgetButton, SpaceAndEnterClickAsOnAPushButton)
{
    struct Case {
        const char* what;
        Qt::Key key;
        bool hold; // key down, a few repeats, then up
        int clicks;
    };
    const Case cases[] = {
        {"space", Qt::Key_Space, false, 1},
        {"space held down", Qt::Key_Space, true, 1},
        {"enter", Qt::Key_Return, false, 1},
        {"keypad enter", Qt::Key_Enter, false, 1},
        {"another key", Qt::Key_A, false, 0},
    };
    for (const Case& c : cases) {
        LaidOutWindow w;
        ASSERT_TRUE(w.active);
        w.button.setFocus();
        const QImage resting = w.button.grab().toImage();
        QTest::keyPress(&w.button, c.key);
        if (c.hold) {
            for (int i = 0; i < 3; ++i)
                QTest::sendKeyEvent(QTest::KeyAction::Press, &w.button, c.key, QString(), Qt::NoModifier, true);
        }
        // Pressed: the look changes before anything is clicked.
        if (c.clicks > 0) {
            EXPECT_NE(w.button.grab().toImage(), resting) << c.what;
        }
        EXPECT_EQ(w.clicks, 0) << c.what;
        QTest::keyRelease(&w.button, c.key);
        EXPECT_EQ(w.clicks, c.clicks) << c.what;
    }
}

TEST(QtWidgetButton, SpaceReleasedAfterTheFocusLeftDoesNotClick)
{
    LaidOutWindow w;
    ASSERT_TRUE(w.active);
    w.button.setFocus();
    QTest::keyPress(&w.button, Qt::Key_Space);
    w.edit.setFocus();
    w.button.setFocus();
    QTest::keyRelease(&w.button, Qt::Key_Space);
    EXPECT_EQ(w.clicks, 0);
    w.button.setEnabled(false);
    QTest::keyClick(&w.button, Qt::Key_Space);
    EXPECT_EQ(w.clicks, 0) << "a disabled button ignores the space bar";
}

// Keyboard focus shows in every style; a mouse press that gives the focus shows nothing more than the
// face's own look (Qt's convention for focus frames).
TEST(QtWidgetButton, KeyboardFocusShowsInEveryStyle)
{
    for (std::int32_t style = controls::StyleFramed; style <= controls::StyleRoundedQuarter; ++style) {
        // Focus by the mouse first, in a window where the keyboard has not moved the focus yet.
        LaidOutWindow w;
        ASSERT_TRUE(w.active);
        w.button.setStyle(style);
        w.button.setFocus(Qt::MouseFocusReason);
        const QImage byMouse = w.button.grab().toImage();
        w.edit.setFocus();
        const QImage unfocused = w.button.grab().toImage();
        // The face's own focused look (the framed style's ring) aside, the mouse added nothing.
        if (style != controls::StyleFramed) {
            EXPECT_EQ(byMouse, unfocused) << "style " << style;
        }
        QTest::keyClick(&w.edit, Qt::Key_Tab);
        ASSERT_TRUE(w.button.hasFocus()) << "style " << style;
        const QImage byKeyboard = w.button.grab().toImage();
        EXPECT_NE(byKeyboard, byMouse) << "style " << style;
        EXPECT_NE(byKeyboard, unfocused) << "style " << style;
        // The focus leaves, and the indicator with it.
        QTest::keyClick(&w.button, Qt::Key_Tab);
        EXPECT_EQ(w.button.grab().toImage(), unfocused) << "style " << style;
    }
}

TEST(QtWidgetButton, FollowsItsParentsFontUnlessOneIsChosen)
{
    QWidget form;
    QFont parentFont = form.font();
    parentFont.setPointSize(15);
    form.setFont(parentFont);
    GlossButton button(&form);
    EXPECT_EQ(button.Font(), form.font());
    const QSize before = button.sizeHint();
    parentFont.setPointSize(25);
    form.setFont(parentFont);
    EXPECT_EQ(button.Font().pointSize(), 25);
    EXPECT_GT(button.sizeHint().height(), before.height());
    // A chosen size stays the button's; the family is still the parent's.
    QFont chosen;
    chosen.setPointSize(9);
    button.setFont(chosen);
    parentFont.setPointSize(30);
    parentFont.setFamily(QStringLiteral("DejaVu Serif"));
    form.setFont(parentFont);
    EXPECT_EQ(button.Font().pointSize(), 9);
    EXPECT_EQ(button.Font().family(), QStringLiteral("DejaVu Serif"));
}

} // namespace
