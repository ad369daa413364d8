// Window handles, replaceable procedures, the messages made from a widget's Qt events, and leave requests.
#include "platform/window/mouse_leave.h"
#include "platform/window/window_binding.h"
#include "platform/window/window_table.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

using namespace platform;

namespace {

// One call as a front procedure received it, compared field by field in the expectations.
struct Message {
    UINT uMsg;
    WPARAM wParam;
    LPARAM lParam;
    bool operator==(const Message&) const = default;
};

// A widget with a window that logs what reaches its own event handlers, in one list with the
// messages seen by a procedure placed in front of its window.
class ProbeWidget : public QWidget {
public:
    explicit ProbeWidget(QWidget* parent = nullptr) : QWidget(parent) {}
    // Held as a member, so the window exists exactly as long as the widget does.
    WindowBinding window{*this};
    std::vector<QString> log;
    QPoint lastMove;
    // Buttons and modifiers from the latest mouseMoveEvent, used to check how a program-sent
    // WM_MOUSEMOVE is turned back into a Qt event.
    Qt::MouseButtons lastButtons;
    Qt::KeyboardModifiers lastModifiers;

protected:
    void paintEvent(QPaintEvent*) override { log.push_back(QStringLiteral("paintEvent")); }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        lastMove = e->position().toPoint();
        lastButtons = e->buttons();
        lastModifiers = e->modifiers();
        log.push_back(QStringLiteral("mouseMoveEvent"));
    }
    void leaveEvent(QEvent*) override { log.push_back(QStringLiteral("leaveEvent")); }
};

// Places a logging procedure in front of the probe's window; passOn false keeps messages from the widget.
struct FrontProcedure {
    std::vector<Message> messages;
    // The procedure this one replaced. The installed lambda reaches it through this, so the object
    // must stay in place while its procedure is installed.
    WindowProc previous;

    FrontProcedure(ProbeWidget& probe, bool passOn = true)
    {
        // SetWindowLong returns the procedure it replaces; with passOn false the message stops
        // here with 0 and the widget's handler never runs.
        previous = SetWindowLong(probe.window.hWnd(), GWL_WNDPROC, [this, &probe, passOn](HWND h, UINT m, WPARAM w, LPARAM l) {
            messages.push_back({m, w, l});
            // Logging the message number into the probe's own log puts it in order with the
            // handlers: WM_MOUSEMOVE shows as 512, WM_PAINT as 15, WM_MOUSELEAVE as 675.
            probe.log.push_back(QStringLiteral("message %1").arg(m));
            return passOn ? CallWindowProc(previous, h, m, w, l) : 0;
        });
    }
    std::size_t count(UINT uMsg) const
    {
        return static_cast<std::size_t>(std::count_if(messages.begin(), messages.end(), [uMsg](const Message& m) { return m.uMsg == uMsg; }));
    }
};

// A shown top-level window with the probe inside it at (50, 50), 40 x 30.
class WindowLayerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The window must be exposed before real pointer moves reach it; parking the pointer at
        // (5, 5), outside the probe, and clearing the log makes every test start outside the probe
        // with an empty log.
        top.resize(200, 200);
        probe = new ProbeWidget(&top);
        probe->setGeometry(50, 50, 40, 30);
        top.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&top));
        QTest::mouseMove(&top, QPoint(5, 5));
        probe->log.clear();
    }
    // Coordinates are in the top window; the probe starts at (50, 50), so (60, 57) there is (10,
    // 7) in the probe.
    void moveTo(QPoint inTop) { QTest::mouseMove(&top, inTop); }

    QWidget top;
    ProbeWidget* probe = nullptr;
};

TEST(WindowTable, AWidgetHasAWindowForItsLifetime)
{
    // On the heap so that reset can destroy it while the handle is still held.
    auto first = std::make_unique<ProbeWidget>();
    ProbeWidget second;
    const HWND hWnd = first->window.hWnd();
    EXPECT_NE(hWnd, 0u);
    EXPECT_NE(hWnd, second.window.hWnd());
    EXPECT_TRUE(IsWindow(hWnd));
    DWORD processId = 0;
    // The thread id is returned and the process id written through the pointer.
    EXPECT_EQ(GetWindowThreadProcessId(hWnd, &processId), GetCurrentThreadId());
    EXPECT_EQ(processId, GetCurrentProcessId());

    first.reset();
    EXPECT_FALSE(IsWindow(hWnd));
    // A stale handle makes SendMessage return 0 with ERROR_INVALID_WINDOW_HANDLE, and the owner
    // lookup returns 0 and zeroes the process id.
    EXPECT_EQ(SendMessage(hWnd, WM_MOUSEMOVE, 0, 0), 0);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_WINDOW_HANDLE);
    EXPECT_EQ(GetWindowThreadProcessId(hWnd, &processId), 0u);
    EXPECT_EQ(processId, 0u);
    EXPECT_FALSE(IsWindow(0));
}

TEST(WindowTable, ProcedureReplacementFailures)
{
    const HWND own = createWindow([](HWND, UINT, WPARAM, LPARAM) { return 1; });
    // The second argument records the window under another process id, here one more than the
    // current one.
    const HWND foreign = createWindow([](HWND, UINT, WPARAM, LPARAM) { return 2; }, GetCurrentProcessId() + 1);
    const HWND gone = createWindow([](HWND, UINT, WPARAM, LPARAM) { return 3; });
    DestroyWindow(gone);
    const WindowProc replacement = [](HWND, UINT, WPARAM, LPARAM) { return 4; };
    struct Case {
        HWND hWnd;
        int index;
        DWORD error;
    };
    // Each case fails for one reason: a destroyed window, an index other than GWL_WNDPROC (-21),
    // or a window of another process. Clearing the error first keeps an earlier error from passing
    // for the expected one.
    for (const Case& c : {Case{gone, GWL_WNDPROC, ERROR_INVALID_WINDOW_HANDLE}, Case{own, -21, ERROR_INVALID_INDEX},
                          Case{foreign, GWL_WNDPROC, ERROR_ACCESS_DENIED}}) {
        // SetUp's pointer rests outside the probe.
        SetLastError(0);
        EXPECT_FALSE(SetWindowLong(c.hWnd, c.index, replacement)) << c.hWnd;
        EXPECT_EQ(GetLastError(), c.error) << c.hWnd;
    }
    DWORD processId = 0;
    GetWindowThreadProcessId(foreign, &processId);
    EXPECT_EQ(processId, GetCurrentProcessId() + 1);
    // The refused replacement left the foreign window's own procedure answering 2.
    EXPECT_EQ(SendMessage(foreign, 0x400, 0, 0), 2);

    const WindowProc previous = SetWindowLong(own, GWL_WNDPROC, replacement);
    // The replaced procedure stays callable through CallWindowProc, the window now answers 4 by
    // SendMessage and by its current procedure, and an empty WindowProc answers 0.
    EXPECT_EQ(CallWindowProc(previous, own, 0x400, 0, 0), 1);
    EXPECT_EQ(SendMessage(own, 0x400, 0, 0), 4);
    EXPECT_EQ(CallWindowProc(GetWindowLong(own, GWL_WNDPROC), own, 0x400, 0, 0), 4);
    EXPECT_EQ(CallWindowProc(WindowProc{}, own, 0x400, 0, 0), 0);
    DestroyWindow(own);
    DestroyWindow(foreign);
}

TEST_F(WindowLayerTest, PointerMovesPassThroughTheProcedureBeforeTheWidgetSeesThem)
{
    FrontProcedure front(*probe);
    moveTo({60, 57});
    moveTo({70, 60});
    // The third move ends outside the probe, so only the first two reach the procedure.
    moveTo({150, 150});
    ASSERT_EQ(front.count(WM_MOUSEMOVE), 2u);
    // lParam holds the point relative to the probe: (60, 57) minus (50, 50) gives (10, 7).
    EXPECT_EQ(front.messages[0], (Message{WM_MOUSEMOVE, 0, packPoint(10, 7)}));
    EXPECT_EQ(front.messages[1], (Message{WM_MOUSEMOVE, 0, packPoint(20, 10)}));
    // Without a leave request the leave is the widget's alone.
    EXPECT_EQ(front.count(WM_MOUSELEAVE), 0u);
    // Each message is logged before its matching handler, so the procedure sees the move before
    // the widget; the leave has no message of its own.
    EXPECT_EQ(probe->log, (std::vector<QString>{QStringLiteral("message 512"), QStringLiteral("mouseMoveEvent"),
                                                QStringLiteral("message 512"), QStringLiteral("mouseMoveEvent"),
                                                QStringLiteral("leaveEvent")}));
}

TEST_F(WindowLayerTest, MouseMessageParameters)
{
    struct Case {
        Qt::MouseButtons buttons;
        Qt::KeyboardModifiers modifiers;
        QPoint at;
        WPARAM wParam;
        LPARAM lParam;
    };
    // wParam joins the MK_ flags for buttons and Shift or Control; lParam puts x in the low 16
    // bits and y in the high 16 bits as two's complement, so x = -2 becomes 0xFFFE and y = -1
    // fills the high half with 0xFFFF, while pointX and pointY give back the signed values.
    const Case cases[] = {
        {Qt::LeftButton, Qt::NoModifier, {3, 4}, MK_LBUTTON, 0x00040003},
        {Qt::LeftButton, Qt::ShiftModifier, {3, 4}, MK_LBUTTON | MK_SHIFT, 0x00040003},
        {Qt::RightButton | Qt::MiddleButton, Qt::ControlModifier, {0, 0}, MK_RBUTTON | MK_MBUTTON | MK_CONTROL, 0},
        {Qt::LeftButton, Qt::NoModifier, {-2, 5}, MK_LBUTTON, 0x0005FFFE},
        {Qt::LeftButton, Qt::NoModifier, {7, -1}, MK_LBUTTON, static_cast<LPARAM>(0xFFFF0007)},
    };
    for (const Case& c : cases) {
        FrontProcedure front(*probe);
        // Sent straight to the probe, with c.at already in the probe's coordinates, so no real
        // pointer is involved.
        QMouseEvent move(QEvent::MouseMove, c.at, probe->mapToGlobal(c.at), Qt::NoButton, c.buttons, c.modifiers);
        QApplication::sendEvent(probe, &move);
        ASSERT_EQ(front.messages.size(), 1u);
        EXPECT_EQ(front.messages[0], (Message{WM_MOUSEMOVE, c.wParam, c.lParam})) << c.at.x() << "," << c.at.y();
        EXPECT_EQ(pointX(c.lParam), c.at.x());
        EXPECT_EQ(pointY(c.lParam), c.at.y());
        // The installed lambda refers to front, which ends with this iteration, so the previous
        // procedure goes back first.
        SetWindowLong(probe->window.hWnd(), GWL_WNDPROC, front.previous);
    }
}

TEST_F(WindowLayerTest, PaintPassesThroughTheProcedure)
{
    FrontProcedure front(*probe);
    // repaint paints at once, so the log is complete when it is checked.
    probe->repaint();
    EXPECT_EQ(probe->log, (std::vector<QString>{QStringLiteral("message 15"), QStringLiteral("paintEvent")}));
}

TEST_F(WindowLayerTest, AProcedureThatKeepsAMessageKeepsItFromTheWidget)
{
    FrontProcedure front(*probe, false);
    probe->repaint();
    moveTo({60, 57});
    EXPECT_EQ(front.count(WM_PAINT), 1u);
    EXPECT_EQ(front.count(WM_MOUSEMOVE), 1u);
    EXPECT_EQ(std::count(probe->log.begin(), probe->log.end(), QStringLiteral("paintEvent")), 0);
    EXPECT_EQ(std::count(probe->log.begin(), probe->log.end(), QStringLiteral("mouseMoveEvent")), 0);
}

TEST_F(WindowLayerTest, AMoveSentByTheProgramReachesTheWidget)
{
    // SendMessage runs the window's procedure before returning; the MK_ flags come back as a
    // button and a modifier, and the negative x from packPoint survives.
    SendMessage(probe->window.hWnd(), WM_MOUSEMOVE, MK_LBUTTON | MK_SHIFT, packPoint(-3, 12));
    EXPECT_EQ(probe->log, std::vector<QString>{QStringLiteral("mouseMoveEvent")});
    EXPECT_EQ(probe->lastMove, QPoint(-3, 12));
    EXPECT_EQ(probe->lastButtons, Qt::LeftButton);
    EXPECT_EQ(probe->lastModifiers, Qt::ShiftModifier);
}

TEST_F(WindowLayerTest, ALeaveRequestGivesOneMessageAtTheNextLeave)
{
    FrontProcedure front(*probe);
    moveTo({60, 57});
    // Size, flags, the window to watch and a hover time of 0.
    TRACKMOUSEEVENT request{sizeof(TRACKMOUSEEVENT), TME_LEAVE, probe->window.hWnd(), 0};
    ASSERT_TRUE(TrackMouseEvent(&request));
    // With the pointer still inside the probe, running the loop shows that the request alone posts
    // nothing.
    QCoreApplication::processEvents();
    EXPECT_EQ(front.count(WM_MOUSELEAVE), 0u);

    // Posted, as the platform does: it arrives once the event loop runs, before the widget's own leave.
    moveTo({150, 150});
    QCoreApplication::processEvents();
    EXPECT_EQ(front.count(WM_MOUSELEAVE), 1u);
    EXPECT_EQ(probe->log.back(), QStringLiteral("leaveEvent"));
    // The WM_MOUSELEAVE, logged as message 675, comes just before the widget's leaveEvent.
    EXPECT_EQ(probe->log[probe->log.size() - 2], QStringLiteral("message 675"));
    // The request is used up: the next round trip brings no second message.
    moveTo({60, 57});
    moveTo({150, 150});
    QCoreApplication::processEvents();
    EXPECT_EQ(front.count(WM_MOUSELEAVE), 1u);

    // Withdrawn before the pointer leaves: nothing.
    moveTo({60, 57});
    // The request made through the Comctl32 entry is withdrawn with TME_CANCEL through the user32
    // one, and no message follows.
    ASSERT_TRUE(comctlTrackMouseEvent(&request));
    request.dwFlags = TME_LEAVE | TME_CANCEL;
    ASSERT_TRUE(TrackMouseEvent(&request));
    moveTo({150, 150});
    QCoreApplication::processEvents();
    EXPECT_EQ(front.count(WM_MOUSELEAVE), 1u);
}

TEST_F(WindowLayerTest, ALeaveRequestMadeOutsideIsAnsweredAtOnce)
{
    FrontProcedure front(*probe);
    TRACKMOUSEEVENT request{sizeof(TRACKMOUSEEVENT), TME_LEAVE, probe->window.hWnd(), 0};
    // The pointer is still where SetUp left it, outside the probe, so the request is answered at
    // once by a posted WM_MOUSELEAVE.
    ASSERT_TRUE(TrackMouseEvent(&request));
    // Posted, as the platform does: it arrives once the event loop runs, and only once.
    EXPECT_EQ(front.count(WM_MOUSELEAVE), 0u);
    QCoreApplication::processEvents();
    EXPECT_EQ(front.messages, std::vector<Message>{(Message{WM_MOUSELEAVE, 0, 0})});
    moveTo({60, 57});
    moveTo({150, 150});
    QCoreApplication::processEvents();
    // That answer used the request up, so the later round trip brings no second message.
    EXPECT_EQ(front.count(WM_MOUSELEAVE), 1u);
}

// Whoever handles a mouse message may destroy the widget, and its window with it, before the message has
// returned. (Qt itself does not survive a widget deleted while it paints.)
TEST_F(WindowLayerTest, AProcedureMayDeleteTheWidget)
{
    struct Case {
        UINT message;
        std::function<void()> cause;
    };
    const Case cases[] = {
        {WM_MOUSEMOVE, [this] { moveTo({60, 57}); }},
        {WM_MOUSELEAVE,
         [this] {
             moveTo({60, 57});
             TRACKMOUSEEVENT request{sizeof(TRACKMOUSEEVENT), TME_LEAVE, probe->window.hWnd(), 0};
             TrackMouseEvent(&request);
             moveTo({150, 150});
             QCoreApplication::processEvents();
         }},
    };
    for (const Case& c : cases) {
        const HWND hWnd = probe->window.hWnd();
        // Deletes the probe only for this case's message and only while h is still the probe's
        // window; clearing probe keeps later messages from deleting it twice, and returning 0
        // keeps the message from the widget.
        SetWindowLong(hWnd, GWL_WNDPROC, [this, &c](HWND h, UINT m, WPARAM, LPARAM) {
            if (m == c.message && probe && probe->window.hWnd() == h) {
                delete probe;
                probe = nullptr;
            }
            return 0;
        });
        c.cause();
        EXPECT_EQ(probe, nullptr) << c.message;
        EXPECT_FALSE(IsWindow(hWnd));
        // The window goes on without it.
        moveTo({5, 5});
        top.repaint();
        QCoreApplication::processEvents();
        // A fresh probe for the next case; it needs an explicit show because top is already
        // visible.
        probe = new ProbeWidget(&top);
        probe->setGeometry(50, 50, 40, 30);
        probe->show();
    }
}

TEST(LeaveRequest, RejectedRequests)
{
    const HWND gone = createWindow([](HWND, UINT, WPARAM, LPARAM) { return 0; });
    DestroyWindow(gone);
    ProbeWidget probe;
    struct Case {
        TRACKMOUSEEVENT request;
        DWORD error;
    };
    // A size of 12 instead of the structure's, no flags at all, and a destroyed window each make
    // the request fail.
    const Case cases[] = {
        {{12, TME_LEAVE, probe.window.hWnd(), 0}, ERROR_INVALID_PARAMETER},
        {{sizeof(TRACKMOUSEEVENT), 0, probe.window.hWnd(), 0}, ERROR_INVALID_PARAMETER},
        {{sizeof(TRACKMOUSEEVENT), TME_LEAVE, gone, 0}, ERROR_INVALID_WINDOW_HANDLE},
    };
    // Copied because TrackMouseEvent takes a non-const pointer.
    for (Case c : cases) {
        EXPECT_FALSE(TrackMouseEvent(&c.request));
        EXPECT_EQ(GetLastError(), c.error);
    }
}

} // namespace
