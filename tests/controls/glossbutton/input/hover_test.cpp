// Hover at run time: the hook's start-up, the hover rules applied to the mouse messages that reach the
// button's window, and real pointer moves over a shown button.
#include "controls/glossbutton/gloss_button_p.h"
#include "controls/glossbutton/painting/snapshot.h"
#include "platform/desktop/event_log.h"
#include "platform/desktop/message_box.h"
#include "platform/window/module_table.h"
#include "platform/window/window_table.h"
#include "tests/controls/glossbutton/button_probe.h"
#include "tests/controls/glossbutton/painting/button_fixture.h"
#include "tests/support/pixels.h"
#include "tests/support/recording_host.h"
#include "tests/support/wait.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

using controls::GlossButton;
using controls::GlossButtonProbe;
using controls::GlossButtonSnapshot;
using testing_support::RecordingHost;
using namespace platform;

// Whatever the button reports through the application log or a message box while it lives.
struct Reports {
    // Routes the application log and message boxes into lines, tagged "log " with the text or "box
    // " with the title, so a test can check that the button reported nothing.
    Reports()
    {
        setEventLogSink([this](const QString& text) { lines << QStringLiteral("log ") + text; });
        setMessageBoxSink([this](const MessageBoxRequest& box) { lines << QStringLiteral("box ") + box.title; });
    }
    ~Reports()
    {
        // Empty sinks detach the lambdas that capture this, so a report made later cannot land in
        // a destroyed Reports.
        setEventLogSink({});
        setMessageBoxSink({});
    }
    QStringList lines;
};

// A 120 x 40 button loaded from an empty bag while its container runs, never shown.
struct RunningButton {
    explicit RunningButton(const std::function<void(GlossButton&)>& setUp = nullptr)
    {
        button.resize(120, 40);
        controls::UserControl_ReadProperties(button, PropertyBag{});
        GlossButtonProbe::recordInto(button, host);
        if (setUp)
            setUp(button);
        // Cleared after loading and setUp, so a case's log holds only what its own messages cause.
        host.clear();
    }
    // Messages go to the button's own window, the one the hover hook subclasses.
    void send(UINT uMsg, WPARAM wParam = 0, LPARAM lParam = 0) { SendMessage(GlossButtonProbe::window(button), uMsg, wParam, lParam); }

    RecordingHost host;
    // Declared after host, so host is built before the button that records into it and destroyed
    // only after it.
    GlossButton button{host};
};

TEST(WordHalves, AreTheSignedHalves)
{
    struct Case {
        std::uint32_t value;
        int lo;
        int hi;
    };
    // Each value splits into 16-bit halves read as signed: 0x0005FFFE has low half 0xFFFE, which
    // is -2, and high half 5; 0x7FFF8000 gives -32768 low and 32767 high.
    for (const Case& c : {Case{0x0005FFFE, -2, 5}, Case{0xFFFF0010, 16, -1}, Case{0x7FFF8000, -32768, 32767},
                          Case{0x80000001, 1, -32768}, Case{0, 0, 0}}) {
        const auto value = static_cast<std::int32_t>(c.value);
        EXPECT_EQ(GlossButtonProbe::LoWord(value), c.lo) << std::hex << c.value;
        EXPECT_EQ(GlossButtonProbe::HiWord(value), c.hi) << std::hex << c.value;
    }
}

TEST(IsFunctionExported, AsksTheModuleAndGivesBackAModuleItLoaded)
{
    RecordingHost host;
    GlossButton button(host);
    // Withdraws comctl32's _TrackMouseEvent for this test, so both comctl32 rows expect false.
    const WithdrawnExport gone(QStringLiteral("comctl32"), QStringLiteral("_TrackMouseEvent"));
    struct Case {
        const char* function;
        const char* module;
        bool exported;
    };
    // The lower-case spelling fails where the exact one succeeds, a module without the function
    // gives false, and a module that cannot be found gives false as well.
    for (const Case& c : {Case{"TrackMouseEvent", "User32", true}, Case{"trackmouseevent", "user32", false},
                          Case{"_TrackMouseEvent", "Comctl32", false}, Case{"TrackMouseEvent", "Comctl32", false},
                          Case{"cos", "libm.so.6", true}, Case{"TrackMouseEvent", "libm.so.6", false},
                          Case{"BZ2_bzCompress", "libbz2.so.1.0", true}, Case{"TrackMouseEvent", "libnosuchmodule.so", false}}) {
        const QString module = QString::fromLatin1(c.module);
        // Whether the module was loaded is noted first, so the check below proves that the call
        // leaves it as found: loaded stays loaded, and one it had to load is given back.
        const bool loadedBefore = GetModuleHandle(module) != nullptr;
        EXPECT_EQ(GlossButtonProbe::isFunctionExported(button, QString::fromLatin1(c.function), module), c.exported)
            << c.function << " in " << c.module;
        EXPECT_EQ(GetModuleHandle(module) != nullptr, loadedBefore) << c.module;
    }
}

TEST(HoverStartUp, FollowsTheTrackingExportsAndReportsNothing)
{
    using Export = std::pair<const char*, const char*>;
    struct Case {
        const char* name;
        std::vector<Export> withdrawn;
        bool trackMouse;
        bool trackUser32;
    };
    const Export user32{"user32", "TrackMouseEvent"};
    const Export comctl32{"comctl32", "_TrackMouseEvent"};
    // With both exports the button tracks through user32; with only comctl32's it still tracks,
    // but not through user32; with neither it does not track.
    for (const Case& c : {Case{"both", {}, true, true}, Case{"comctl32 only", {user32}, true, false},
                          Case{"neither", {user32, comctl32}, false, false}}) {
        Reports reports;
        // The withdrawals live here, built before the button and destroyed after it, so they hold
        // for the button's whole life.
        std::vector<std::unique_ptr<WithdrawnExport>> gone;
        for (const auto& [module, function] : c.withdrawn)
            gone.push_back(std::make_unique<WithdrawnExport>(QString::fromLatin1(module), QString::fromLatin1(function)));
        RunningButton b;
        // The first move inside starts the hover hook, so the tracking flags are read after it.
        b.send(WM_MOUSEMOVE, 0, packPoint(5, 5));

        EXPECT_EQ(GlossButtonProbe::trackMouse(b.button), c.trackMouse) << c.name;
        EXPECT_EQ(GlossButtonProbe::trackUser32(b.button), c.trackUser32) << c.name;
        // When tracking, exactly one window is subclassed, keyed as "h" plus the button's window
        // handle; without tracking none is.
        EXPECT_EQ(GlossButtonProbe::subclassedWindows(b.button),
                  c.trackMouse ? QStringList{QStringLiteral("h%1").arg(GlossButtonProbe::window(b.button))} : QStringList{})
            << c.name;
        EXPECT_EQ(b.host.log.contains(QStringLiteral("MouseEnter")), c.trackMouse) << c.name;
        // Start-up stays silent whichever exports are missing: no log line and no message box.
        EXPECT_TRUE(reports.lines.isEmpty()) << c.name << ": " << reports.lines.join(", ").toStdString();
    }
}

struct Message {
    UINT uMsg;
    WPARAM wParam;
    int x;
    int y;
};

// A move at a point in the button's coordinates, with keys holding MK_ flags such as MK_LBUTTON.
Message move(int x, int y, WPARAM keys = 0)
{
    return {WM_MOUSEMOVE, keys, x, y};
}
const Message leave{WM_MOUSELEAVE, 0, 0, 0};
const Message paint{WM_PAINT, 0, 0, 0};

struct HoverCase {
    const char* name;
    std::function<void(GlossButton&)> setUp;
    std::vector<Message> messages;
    QStringList expected;
};

// Lets gtest print a case by its name rather than its bytes.
void PrintTo(const HoverCase& c, std::ostream* out)
{
    *out << c.name;
}

class HoverRules : public ::testing::TestWithParam<HoverCase> {};

// The window's own handling runs first (MouseMove), the hook after it (MouseEnter, the hover look).
TEST_P(HoverRules, DecideFromTheWindowMessages)
{
    const HoverCase& c = GetParam();
    RunningButton b(c.setUp);
    // packPoint packs x and y into the lParam that the window reads.
    for (const Message& m : c.messages)
        b.send(m.uMsg, m.wParam, packPoint(m.x, m.y));
    EXPECT_EQ(b.host.log, c.expected);
}

// Sets the private focus flag directly, without a focus event, so only the leave redraw shows the
// difference.
const auto focused = [](GlossButton& b) { GlossButtonProbe::hasFocus(b) = true; };

// "redraw 3" is the hover look, "redraw 0" the normal one and "redraw 2" the focused one. On a 120
// x 40 button the hook counts a point as inside only for x 1 to 119 and y 1 to 39. A move with the
// left button alone starts no hover. A disabled button raises no MouseMove yet still hovers.
INSTANTIATE_TEST_SUITE_P(
    Hover, HoverRules,
    ::testing::Values(
        HoverCase{"MoveInside", nullptr, {move(5, 5)}, {"MouseMove 0 0 5 5", "MouseEnter", "redraw 3"}},
        HoverCase{"LeftButtonAloneIsADrag", nullptr, {move(5, 5, MK_LBUTTON)}, {"MouseMove 1 0 5 5"}},
        HoverCase{"LeftButtonWithShiftStarts", nullptr, {move(5, 5, MK_LBUTTON | MK_SHIFT)},
                  {"MouseMove 1 1 5 5", "MouseEnter", "redraw 3"}},
        HoverCase{"LeftColumnAndTopRowAreOutside", nullptr, {move(0, 5), move(5, 0), move(1, 1)},
                  {"MouseMove 0 0 0 5", "MouseMove 0 0 5 0", "MouseMove 0 0 1 1", "MouseEnter", "redraw 3"}},
        HoverCase{"PastTheRightAndBottomIsOutside", nullptr, {move(120, 5), move(5, 40), move(119, 39)},
                  {"MouseMove 0 0 120 5", "MouseMove 0 0 5 40", "MouseMove 0 0 119 39", "MouseEnter", "redraw 3"}},
        HoverCase{"NegativeCoordinates", nullptr, {move(-5, 10), move(10, -3)}, {"MouseMove 0 0 -5 10", "MouseMove 0 0 10 -3"}},
        HoverCase{"SecondMoveStartsNothing", nullptr, {move(5, 5), move(6, 6)},
                  {"MouseMove 0 0 5 5", "MouseEnter", "redraw 3", "MouseMove 0 0 6 6"}},
        HoverCase{"LeaveDrawsTheNormalLook", nullptr, {move(5, 5), leave},
                  {"MouseMove 0 0 5 5", "MouseEnter", "redraw 3", "MouseLeave", "redraw 0"}},
        HoverCase{"LeaveWhileFocusedDrawsTheFocusedLook", focused, {move(5, 5), leave},
                  {"MouseMove 0 0 5 5", "MouseEnter", "redraw 3", "MouseLeave", "redraw 2"}},
        HoverCase{"CheckedIsNotRedrawnOnLeaving", [](GlossButton& b) { b.setChecked(true); }, {move(5, 5), leave},
                  {"MouseMove 0 0 5 5", "MouseEnter", "redraw 3", "MouseLeave"}},
        HoverCase{"DisabledStillHovers", [](GlossButton& b) { b.setEnabled(false); }, {move(5, 5), leave},
                  {"MouseEnter", "redraw 3", "MouseLeave", "redraw 0"}},
        HoverCase{"PaintReappliesTheShapeOnly", nullptr, {paint}, {"shape"}},
        HoverCase{"FailingEnterHandlerGoesToTheHost",
                  [](GlossButton& b) {
                      // The throw from the hook's MouseEnter is logged by the host as "error enter
                      // failed". The next move does not enter again, because hover had already
                      // begun.
                      QObject::connect(&b, &GlossButton::MouseEnter, [] { throw std::runtime_error("enter failed"); });
                  },
                  {move(5, 5), move(6, 6)}, {"MouseMove 0 0 5 5", "MouseEnter", "error enter failed", "MouseMove 0 0 6 6"}}),
    [](const ::testing::TestParamInfo<HoverCase>& info) { return std::string(info.param.name); });

// A shown 300 x 200 window with a text box holding the focus and a 30 x 23 button at (50, 40), loaded
// while the container runs, with no caption. The pointer starts outside the button.
class ShownButton {
public:
    explicit ShownButton(std::int32_t style)
    {
        form.resize(300, 200);
        other.setGeometry(0, 0, 40, 20);
        button.setGeometry(50, 40, 30, 23);
        PropertyBag bag;
        // An empty caption and the given Style are the only properties written.
        bag.WriteProperty(QStringLiteral("Caption"), QString());
        bag.WriteProperty(QStringLiteral("Style"), style);
        controls::UserControl_ReadProperties(button, bag);
        GlossButtonProbe::recordInto(button, host);
        // The text box holds the focus, so the button's resting look is the normal one (state 0)
        // rather than the focused one.
        other.setFocus();
        form.show();
        exposed = QTest::qWaitForWindowExposed(&form);
        // The pointer is parked outside the button before the log is cleared, so a test's first
        // move into the button is a real entry.
        moveInForm(5, 150);
        host.clear();
    }
    // A point in the button's coordinates, and one in the window's.
    void move(int x, int y) { moveInForm(50 + x, 40 + y); }
    void moveInForm(int x, int y) { QTest::mouseMove(form.windowHandle(), QPoint(x, y)); }
    QImage image() const { return GlossButtonSnapshot::image(button); }
    // The log without the reshapes that precede every paint.
    QStringList events() const
    {
        QStringList log = host.log;
        // A reshape precedes every paint, so dropping "shape" leaves only events and state
        // redraws, whatever number of paints Qt makes.
        log.removeAll(QStringLiteral("shape"));
        return log;
    }

    RecordingHost host;
    QWidget form;
    QLineEdit other{&form};
    GlossButton button{host, &form};
    bool exposed = false;
};

class PointerOverButton : public ::testing::TestWithParam<std::int32_t> {};

TEST_P(PointerOverButton, ShowsTheHoverLookUntilItLeaves)
{
    ShownButton s(GetParam());
    ASSERT_TRUE(s.exposed);
    // A reference button of the same size and style gives the expected images; they must differ,
    // or the comparisons below would pass with no hover at all.
    testing_support::PaintedButton reference(30, 23, GetParam());
    const QImage hover = reference.paint(controls::StateHover);
    const QImage resting = reference.paint(controls::StateNormal);
    ASSERT_NE(hover, resting);

    // (15, 11) is inside the 30 x 23 button, at window point (65, 51).
    s.move(15, 11);
    EXPECT_EQ(s.image(), hover);
    // A second move inside adds only its MouseMove: no new enter and no redraw.
    s.move(16, 12);
    // Back to the parked point outside: MouseLeave, then the normal look.
    s.moveInForm(5, 150);
    EXPECT_EQ(s.image(), resting);
    EXPECT_EQ(s.events(), (QStringList{"MouseMove 0 0 15 11", "MouseEnter", "redraw 3", "MouseMove 0 0 16 12", "MouseLeave",
                                       "redraw 0"}));
}

// Both tests of this suite run for the framed and the rounded style.
INSTANTIATE_TEST_SUITE_P(FramedAndRounded, PointerOverButton, ::testing::Values(controls::StyleFramed, controls::StyleRounded12));

TEST(FramedHover, RingIsOrange)
{
    ShownButton s(controls::StyleFramed);
    ASSERT_TRUE(s.exposed);
    s.move(15, 11);
    // Reads the ring at (28, 2), near the top right corner of the 30-pixel-wide button, in the
    // hover image.
    EXPECT_EQ(testing_support::rgbAt(s.image(), 28, 2), (testing_support::Rgb{253, 216, 137}));
}

// Every paint re-applies the shape first; applying an unchanged shape must not ask for another paint.
TEST_P(PointerOverButton, OneUpdateGivesOnePaint)
{
    ShownButton s(GetParam());
    ASSERT_TRUE(s.exposed);
    s.move(15, 11);
    // Cleared once hover is drawn, so only what the single update causes is counted.
    s.host.clear();
    s.button.update();
    ASSERT_TRUE(testing_support::waitUntil([&] { return s.host.log.contains(QStringLiteral("shape")); }));
    // The pause gives a second paint time to arrive and log another "shape", if the reshape asked
    // for one.
    testing_support::pause(200);
    EXPECT_EQ(s.host.log, QStringList{"shape"});
}

} // namespace
