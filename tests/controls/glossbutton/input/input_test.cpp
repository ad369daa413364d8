// Keyboard, mouse and focus input sent as real Qt events to a button on a shown, active window, checked
// against the events the button raises and the looks it asks for, in order.
#include "controls/glossbutton/gloss_button_p.h"
#include "platform/window/module_table.h"
#include "tests/controls/glossbutton/button_probe.h"
#include "tests/support/recording_host.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace {

using controls::GlossButton;
using controls::GlossButtonProbe;
using testing_support::RecordingHost;

// A 300 x 200 window holding a 120 x 40 button at (50, 40) and a text box that can take the focus. The
// button runs as on a system without leave tracking, so no hover hook adds to what these cases see
// (hover_test covers the hook).
class ButtonInput {
public:
    ButtonInput()
    {
        form.resize(300, 200);
        other.setGeometry(0, 0, 40, 20);
        button.setGeometry(50, 40, 120, 40);
        // Defaults from an empty bag; the recorder is attached before any input arrives.
        controls::UserControl_ReadProperties(button, platform::PropertyBag{});
        GlossButtonProbe::recordInto(button, host);
        // The button has the focus before the window shows, so a click does not first redraw for
        // gaining it; LeftClickTakesTheFocusFirst moves it away on purpose.
        button.setFocus();
        form.show();
        form.activateWindow();
        // Tests assert this, since key events reach the button only on the active window.
        active = QTest::qWaitForWindowActive(&form);
        // Parking here and clearing the log afterwards keeps this move and its effects out of
        // every case.
        move(10, 5); // the pointer rests where the cases press
        host.clear();
    }

    QWindow* window() { return form.windowHandle(); }
    // A point given in the button's coordinates, in the window's.
    static QPoint at(int x, int y) { return QPoint(50 + x, 40 + y); }

    // Each mouse helper targets the top-level window at the converted point, so Qt delivers it to
    // whichever widget is there, as a real pointer would.
    void press(Qt::MouseButton b, int x, int y, Qt::KeyboardModifiers m = {}) { QTest::mousePress(window(), b, m, at(x, y)); }
    void release(Qt::MouseButton b, int x, int y, Qt::KeyboardModifiers m = {}) { QTest::mouseRelease(window(), b, m, at(x, y)); }
    void click(Qt::MouseButton b, int x, int y, Qt::KeyboardModifiers m = {}) { QTest::mouseClick(window(), b, m, at(x, y)); }
    void doubleClick(Qt::MouseButton b, int x, int y) { QTest::mouseDClick(window(), b, {}, at(x, y)); }
    void move(int x, int y) { QTest::mouseMove(window(), at(x, y)); }
    void keyPress(Qt::Key key, Qt::KeyboardModifiers m = {}) { QTest::keyPress(window(), key, m); }
    void keyRelease(Qt::Key key, Qt::KeyboardModifiers m = {}) { QTest::keyRelease(window(), key, m); }
    // A key repeat as the system delivers it while a key is held.
    void keyRepeat(Qt::Key key)
    {
        // An auto-repeat arrives as a repeat release followed by a repeat press, both sent
        // straight to the button.
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(&button, &release);
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(&button, &press);
    }
    void focusOther()
    {
        other.setFocus();
        // processEvents delivers the focus-out and focus-in before the caller reads the log.
        QApplication::processEvents();
    }
    void focusButton()
    {
        button.setFocus();
        QApplication::processEvents();
    }

    RecordingHost host;
    // Declared before button, these withdrawals take effect before it is built and last until it
    // is destroyed, so leave tracking never starts.
    platform::WithdrawnExport noTrackMouseEvent{QStringLiteral("user32"), QStringLiteral("TrackMouseEvent")};
    platform::WithdrawnExport noComctlTrackMouseEvent{QStringLiteral("comctl32"), QStringLiteral("_TrackMouseEvent")};
    QWidget form;
    QLineEdit other{&form};
    GlossButton button{host, &form};
    bool active = false;
};

struct InputCase {
    const char* name;
    std::function<void(ButtonInput&)> setUp;
    std::function<void(ButtonInput&)> act;
    QStringList expected;
};

class InputSequences : public ::testing::TestWithParam<InputCase> {};

TEST_P(InputSequences, RaiseTheirEventsAndLooksInOrder)
{
    const InputCase& c = GetParam();
    ButtonInput input;
    ASSERT_TRUE(input.active);
    // Whatever setUp draws, such as moving the focus away, is wiped by the clear below, so
    // expected lists only what act causes.
    if (c.setUp)
        c.setUp(input);
    input.host.clear();
    c.act(input);
    EXPECT_EQ(input.host.log, c.expected);
}

const auto disabled = [](ButtonInput& in) { in.button.setEnabled(false); };
const auto checked = [](ButtonInput& in) { in.button.setChecked(true); };
// Sets the private hover flag as the hook would, with no hook, to show how hover changes what
// presses and focus draw.
const auto pointerOver = [](ButtonInput& in) { GlossButtonProbe::mouseOver(in.button) = true; };

// MouseDown, MouseUp and MouseMove log button (1 left, 2 right, 4 middle, summed when several are
// held), shift (1 Shift, 2 Ctrl, 4 Alt, summed), then x and y. A press draws "redraw 1" first. A
// release draws "redraw 2" with the focus or "redraw 3" with the pointer over, before its MouseUp.
// A double click raises DblClick in place of its second MouseDown, and only the left button
// clicks.
INSTANTIATE_TEST_SUITE_P(
    Input, InputSequences,
    ::testing::Values(
        InputCase{"LeftClick", nullptr, [](ButtonInput& in) { in.click(Qt::LeftButton, 10, 5); },
                  {"redraw 1", "MouseDown 1 0 10 5", "redraw 2", "MouseUp 1 0 10 5", "Click"}},
        InputCase{"LeftClickTakesTheFocusFirst", [](ButtonInput& in) { in.focusOther(); },
                  [](ButtonInput& in) { in.click(Qt::LeftButton, 10, 5); },
                  {"redraw 2", "redraw 1", "MouseDown 1 0 10 5", "redraw 2", "MouseUp 1 0 10 5", "Click"}},
        InputCase{"LeftClickWithThePointerOver", pointerOver, [](ButtonInput& in) { in.click(Qt::LeftButton, 10, 5); },
                  {"redraw 1", "MouseDown 1 0 10 5", "redraw 3", "MouseUp 1 0 10 5", "Click"}},
        InputCase{"RightClickDoesNotClick", nullptr, [](ButtonInput& in) { in.click(Qt::RightButton, 10, 5); },
                  {"redraw 1", "MouseDown 2 0 10 5", "redraw 2", "MouseUp 2 0 10 5"}},
        InputCase{"RightClickWithThePointerOver", pointerOver, [](ButtonInput& in) { in.click(Qt::RightButton, 10, 5); },
                  {"redraw 1", "MouseDown 2 0 10 5", "redraw 3", "MouseUp 2 0 10 5"}},
        InputCase{"MiddleButtonWithShiftAndCtrl", nullptr,
                  [](ButtonInput& in) { in.click(Qt::MiddleButton, 10, 5, Qt::ShiftModifier | Qt::ControlModifier); },
                  {"redraw 1", "MouseDown 4 3 10 5", "redraw 2", "MouseUp 4 3 10 5"}},
        InputCase{"AltIsShiftFour", nullptr, [](ButtonInput& in) { in.click(Qt::LeftButton, 10, 5, Qt::AltModifier); },
                  {"redraw 1", "MouseDown 1 4 10 5", "redraw 2", "MouseUp 1 4 10 5", "Click"}},
        InputCase{"DoubleClickClicksOnce", nullptr, [](ButtonInput& in) { in.doubleClick(Qt::LeftButton, 10, 5); },
                  {"redraw 1", "MouseDown 1 0 10 5", "redraw 2", "MouseUp 1 0 10 5", "Click", "redraw 1", "DblClick",
                   "redraw 2", "MouseUp 1 0 10 5"}},
        InputCase{"RightDoubleClickIsTwoPresses", nullptr, [](ButtonInput& in) { in.doubleClick(Qt::RightButton, 10, 5); },
                  {"redraw 1", "MouseDown 2 0 10 5", "redraw 2", "MouseUp 2 0 10 5", "redraw 1", "MouseDown 2 0 10 5",
                   "redraw 2", "MouseUp 2 0 10 5"}},
        InputCase{"EnterWithShift", nullptr,
                  [](ButtonInput& in) {
                      // Enter acts as a left press and release at (0, 0); the modifiers held with
                      // it are not passed on as shift.
                      in.keyPress(Qt::Key_Return, Qt::ShiftModifier);
                      in.keyRelease(Qt::Key_Return, Qt::ShiftModifier);
                  },
                  {"redraw 1", "MouseDown 1 0 0 0", "redraw 2", "MouseUp 1 0 0 0", "Click"}},
        InputCase{"KeypadEnterWithCtrl", nullptr,
                  [](ButtonInput& in) {
                      in.keyPress(Qt::Key_Enter, Qt::ControlModifier);
                      in.keyRelease(Qt::Key_Enter, Qt::ControlModifier);
                  },
                  {"redraw 1", "MouseDown 1 0 0 0", "redraw 2", "MouseUp 1 0 0 0", "Click"}},
        InputCase{"HeldEnterPressesAgainAndClicksOnRelease", nullptr,
                  [](ButtonInput& in) {
                      // Each repeat is another press with its own "redraw 1" and MouseDown, and
                      // its release part raises no MouseUp. Only the final real release draws,
                      // raises MouseUp and clicks.
                      in.keyPress(Qt::Key_Return);
                      in.keyRepeat(Qt::Key_Return);
                      in.keyRepeat(Qt::Key_Return);
                      in.keyRelease(Qt::Key_Return);
                  },
                  {"redraw 1", "MouseDown 1 0 0 0", "redraw 1", "MouseDown 1 0 0 0", "redraw 1", "MouseDown 1 0 0 0",
                   "redraw 2", "MouseUp 1 0 0 0", "Click"}},
        InputCase{"SpaceBarDoesNothing", nullptr,
                  [](ButtonInput& in) {
                      // The space bar does not press the button, so the log stays empty.
                      in.keyPress(Qt::Key_Space);
                      in.keyRelease(Qt::Key_Space);
                  },
                  {}},
        InputCase{"MoveWithoutButtons", nullptr, [](ButtonInput& in) { in.move(30, 20); }, {"MouseMove 0 0 30 20"}},
        InputCase{"DragOffAndReleaseOutside", pointerOver,
                  [](ButtonInput& in) {
                      // With the left button alone held, every move outside draws the normal look
                      // again and no MouseLeave is raised. Releasing outside draws the focused
                      // look but does not click.
                      in.press(Qt::LeftButton, 10, 5);
                      in.move(-5, 5);
                      in.move(-20, 5);
                      in.release(Qt::LeftButton, -20, 5);
                  },
                  {"redraw 1", "MouseDown 1 0 10 5", "MouseMove 1 0 -5 5", "redraw 0", "MouseMove 1 0 -20 5", "redraw 0",
                   "redraw 2", "MouseUp 1 0 -20 5"}},
        InputCase{"DragOffAndBackThenReleaseInsideClicks", nullptr,
                  [](ButtonInput& in) {
                      // Moving back inside draws nothing by itself; the release inside then draws
                      // the focused look and clicks.
                      in.press(Qt::LeftButton, 10, 5);
                      in.move(10, 45);
                      in.move(20, 5);
                      in.release(Qt::LeftButton, 20, 5);
                  },
                  {"redraw 1", "MouseDown 1 0 10 5", "MouseMove 1 0 10 45", "redraw 0", "MouseMove 1 0 20 5", "redraw 2",
                   "MouseUp 1 0 20 5", "Click"}},
        InputCase{"TheEdgeCountsAsInside", nullptr,
                  [](ButtonInput& in) {
                      // For dragging, the right and bottom edges count as inside: (120, 40) on a
                      // 120 x 40 button keeps the pressed look, while (121, 40) is outside, unlike
                      // the hover hook's bounds.
                      in.press(Qt::LeftButton, 10, 5);
                      in.move(120, 40);
                      in.move(121, 40);
                      in.release(Qt::LeftButton, 121, 40);
                  },
                  {"redraw 1", "MouseDown 1 0 10 5", "MouseMove 1 0 120 40", "MouseMove 1 0 121 40", "redraw 0",
                   "redraw 2", "MouseUp 1 0 121 40"}},
        InputCase{"DragOffWithTheRightButtonKeepsTheLook", nullptr,
                  [](ButtonInput& in) {
                      // A drag with the right button alone never drops the pressed look.
                      in.press(Qt::RightButton, 10, 5);
                      in.move(-5, 5);
                      in.release(Qt::RightButton, -5, 5);
                  },
                  {"redraw 1", "MouseDown 2 0 10 5", "MouseMove 2 0 -5 5", "redraw 2", "MouseUp 2 0 -5 5"}},
        InputCase{"DragOffWithTwoButtonsKeepsTheLook", nullptr,
                  [](ButtonInput& in) {
                      // With both buttons held the move reports button 3, not the left alone, so
                      // there is no drag-off. Each release draws and raises its own MouseUp, with
                      // no Click since the left is released outside.
                      in.press(Qt::LeftButton, 10, 5);
                      in.press(Qt::RightButton, 10, 5);
                      in.move(-5, 5);
                      in.release(Qt::RightButton, -5, 5);
                      in.release(Qt::LeftButton, -5, 5);
                  },
                  {"redraw 1", "MouseDown 1 0 10 5", "redraw 1", "MouseDown 2 0 10 5", "MouseMove 3 0 -5 5", "redraw 2",
                   "MouseUp 2 0 -5 5", "redraw 2", "MouseUp 1 0 -5 5"}},
        InputCase{"MoveHandlerChangesTheArgumentsTheDragTestReads",
                  [](ButtonInput& in) {
                      // The recorder was connected first, so the log shows the arguments before
                      // this handler changes them by reference. The drag test reads them
                      // afterwards: (20, 5) becomes x = -1, outside, and draws the normal look.
                      QObject::connect(&in.button, &GlossButton::MouseMove,
                                       [](std::int16_t& button, std::int16_t&, float& x, float&) {
                                           if (x > 100)
                                               button = 2; // looks like the right button: no drag-off
                                           else
                                               x = -1; // looks outside
                                       });
                  },
                  [](ButtonInput& in) {
                      // At (130, 5) the handler turns the button into 2, so that move draws
                      // nothing; the release at 130 is outside and does not click.
                      in.press(Qt::LeftButton, 10, 5);
                      in.move(20, 5);
                      in.move(130, 5);
                      in.release(Qt::LeftButton, 130, 5);
                  },
                  {"redraw 1", "MouseDown 1 0 10 5", "MouseMove 1 0 20 5", "redraw 0", "MouseMove 1 0 130 5", "redraw 2",
                   "MouseUp 1 0 130 5"}},
        InputCase{"DisabledIgnoresMouseAndKeys", disabled,
                  [](ButtonInput& in) {
                      // A disabled button raises nothing and draws nothing for any of these, not
                      // even MouseMove.
                      in.click(Qt::LeftButton, 10, 5);
                      in.doubleClick(Qt::LeftButton, 10, 5);
                      in.click(Qt::RightButton, 10, 5);
                      in.move(30, 20);
                      in.press(Qt::LeftButton, 10, 5);
                      in.move(-5, 5);
                      in.release(Qt::LeftButton, -5, 5);
                      in.keyPress(Qt::Key_Return);
                      in.keyRelease(Qt::Key_Return);
                  },
                  {}},
        InputCase{"DisabledFocusChangesDrawNothing", disabled,
                  [](ButtonInput& in) {
                      in.focusOther();
                      in.focusButton();
                  },
                  {}},
        InputCase{"CheckedStillRaisesEventsButMouseUpDrawsNothing", checked,
                  [](ButtonInput& in) {
                      // A checked button draws "redraw 1" on a press but nothing on a release.
                      // MouseDown, MouseUp and Click are still raised, for Enter too.
                      in.click(Qt::LeftButton, 10, 5);
                      in.keyPress(Qt::Key_Return);
                      in.keyRelease(Qt::Key_Return);
                  },
                  {"redraw 1", "MouseDown 1 0 10 5", "MouseUp 1 0 10 5", "Click", "redraw 1", "MouseDown 1 0 0 0",
                   "MouseUp 1 0 0 0", "Click"}},
        InputCase{"CheckedFocusChangesDrawNothing", checked,
                  [](ButtonInput& in) {
                      in.focusOther();
                      in.focusButton();
                  },
                  {}},
        InputCase{"FocusLeavesAndComesBack", nullptr,
                  [](ButtonInput& in) {
                      // Losing the focus draws the normal look and regaining it draws the focused
                      // one.
                      in.focusOther();
                      in.focusButton();
                  },
                  {"redraw 0", "redraw 2"}},
        InputCase{"FocusComingBackUnderThePointerDrawsNothing", pointerOver,
                  [](ButtonInput& in) {
                      // With the hover flag set, regaining the focus draws nothing; losing it
                      // still draws the normal look.
                      in.focusOther();
                      in.focusButton();
                  },
                  {"redraw 0"}},
        InputCase{"ResizeShapesThenDrawsTheNormalLook", pointerOver,
                  [](ButtonInput& in) {
                      // A resize reshapes and then draws the normal look, even with the hover flag
                      // set.
                      in.button.resize(100, 30);
                      QApplication::processEvents();
                  },
                  {"shape", "redraw 0"}},
        InputCase{"ShowShapesThenDrawsTheNormalLook", nullptr,
                  [](ButtonInput& in) {
                      // Hiding draws the normal look; showing reshapes and draws it again.
                      in.button.hide();
                      in.button.show();
                  },
                  {"redraw 0", "shape", "redraw 0"}},
        InputCase{"FailingHandlerGoesToTheHost",
                  [](ButtonInput& in) {
                      QObject::connect(&in.button, &GlossButton::Click, [] { throw std::runtime_error("handler failed"); });
                  },
                  [](ButtonInput& in) {
                      // The throw from the Click handler is logged by the host as "error handler
                      // failed" after "Click". The right click that follows is still handled in
                      // full.
                      in.click(Qt::LeftButton, 10, 5);
                      in.click(Qt::RightButton, 10, 5);
                  },
                  {"redraw 1", "MouseDown 1 0 10 5", "redraw 2", "MouseUp 1 0 10 5", "Click", "error handler failed", "redraw 1",
                   "MouseDown 2 0 10 5", "redraw 2", "MouseUp 2 0 10 5"}}),
    [](const ::testing::TestParamInfo<InputCase>& info) { return std::string(info.param.name); });

TEST(ButtonFocus, DisabledButtonStillTracksTheFocus)
{
    ButtonInput in;
    ASSERT_TRUE(in.active);
    // setEnabled(false) leaves the focus flag set, and later focus moves still update it although
    // they draw nothing.
    in.button.setEnabled(false);
    EXPECT_TRUE(GlossButtonProbe::hasFocus(in.button));
    in.focusOther();
    EXPECT_FALSE(GlossButtonProbe::hasFocus(in.button));
    in.focusButton();
    EXPECT_TRUE(GlossButtonProbe::hasFocus(in.button));
}

TEST(ButtonFocus, TabStillMovesTheFocus)
{
    ButtonInput in;
    ASSERT_TRUE(in.active);
    // The button does not consume Tab: the focus moves on, and the only trace is the normal-look
    // redraw.
    QTest::keyClick(in.window(), Qt::Key_Tab);
    EXPECT_FALSE(in.button.hasFocus());
    EXPECT_EQ(in.host.log, QStringList{"redraw 0"});
}

TEST(ButtonDrag, DraggingOffDropsHoverWithoutMouseLeave)
{
    ButtonInput in;
    ASSERT_TRUE(in.active);
    // Hover is set by hand, since no hook runs. A left drag off clears it but raises no
    // MouseLeave, which fits the bare "redraw 0" in DragOffAndReleaseOutside.
    GlossButtonProbe::mouseOver(in.button) = true;
    in.press(Qt::LeftButton, 10, 5);
    in.move(-5, 5);
    EXPECT_FALSE(GlossButtonProbe::mouseOver(in.button));
    in.release(Qt::LeftButton, -5, 5);
    EXPECT_FALSE(in.host.log.contains(QStringLiteral("MouseLeave")));
}

} // namespace
