// The subclassing facility against a fake callback owner and plain windows of the window layer.
#include "controls/glossbutton/input/subclassing.h"

#include "platform/desktop/event_log.h"
#include "platform/desktop/message_box.h"
#include "platform/window/window_table.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <vector>

// Readable QString values in failure messages.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

using namespace controls;
using namespace platform;

namespace {

using Log = std::vector<QString>;

// The window's own procedure: logs the message, runs the test's hook, returns a fixed result.
struct OwnProcedure {
    Log* log;
    LRESULT result;
    std::function<void(HWND, UINT)>* hook;
    LRESULT operator()(HWND hWnd, UINT uMsg, WPARAM, LPARAM)
    {
        // The message number is written in lowercase hex without a prefix, so 0x41F logs "window
        // 41f" and 0x0F logs "window f", matching the expected logs below.
        log->push_back(QStringLiteral("window %1").arg(uMsg, 0, 16));
        if (*hook)
            (*hook)(hWnd, uMsg);
        return result;
    }
};

class FakeOwner : public SubclassCallback {
public:
    // The name prefixes every log entry: the fixture's owner has an empty name and logs "before
    // 400", while an owner named "other " logs "other before 400".
    FakeOwner(Log& log, QString name) : m_Log(log), m_Name(std::move(name)) {}
    // When set, act may change the handled flag, the return value and the user value by reference,
    // which is how the tests steer the subclasser's choices.
    std::function<void(bool bBefore, bool& bHandled, std::int32_t& lReturn, std::int32_t& lParamUser)> act;
    // Each window handle passed to the callback is recorded, once for the before call and once for
    // the after call.
    std::vector<HWND> windows;

    void HandleWindowMessage(bool bBefore, bool& bHandled, std::int32_t& lReturn, HWND hWnd, UINT uMsg, WPARAM, LPARAM,
                             std::int32_t& lParamUser) override
    {
        m_Log.push_back(QStringLiteral("%1%2 %3").arg(m_Name, bBefore ? QStringLiteral("before") : QStringLiteral("after")).arg(uMsg, 0, 16));
        windows.push_back(hWnd);
        if (act)
            act(bBefore, bHandled, lReturn, lParamUser);
    }

private:
    Log& m_Log;
    QString m_Name;
};

// One error as seen twice: the event-log line and the message box raised for it.
struct Report {
    QString logged;
    QString title;
    QString text;
    MessageIcon icon;
};

class SubclassingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each event-log line is queued in logged until a message box claims it.
        setEventLogSink([this](const QString& text) { logged << text; });
        setMessageBoxSink([this](const MessageBoxRequest& box) {
            // A box takes the most recent log line and removes it, so each line pairs with at most
            // one box; a box with no pending line gets an empty string.
            reports.push_back({logged.isEmpty() ? QString() : logged.takeLast(), box.title, box.text, box.icon});
        });
    }
    void TearDown() override
    {
        // Both sinks capture this fixture, so they are reset before the fixture goes away.
        setEventLogSink({});
        setMessageBoxSink({});
        for (HWND hWnd : made)
            DestroyWindow(hWnd);
    }

    HWND makeWindow(LRESULT result = 0, DWORD processId = 0)
    {
        // The foreign-window case passes the current process id plus one as processId.
        made.push_back(createWindow(OwnProcedure{&log, result, &hook}, processId));
        return made.back();
    }
    // This is true only while the window's procedure is still the OwnProcedure; it is false while
    // the subclassing procedure is installed in its place.
    bool hasOwnProcedure(HWND hWnd) { return GetWindowLong(hWnd, GWL_WNDPROC).target<OwnProcedure>() != nullptr; }
    LRESULT send(HWND hWnd, UINT uMsg) { return SendMessage(hWnd, uMsg, 0, 0); }
    // The reports so far as "routine: text" lines, checked against both the log and the box.
    QStringList takeReports()
    {
        QStringList lines;
        for (const Report& r : reports) {
            lines << r.logged;
            // For example, the line "GlossButton.sc_Subclass: Invalid window handle" must come
            // with the title "Error in GlossButton.sc_Subclass" and the text "Invalid window
            // handle.".
            EXPECT_EQ(r.title, QStringLiteral("Error in ") + r.logged.section(QStringLiteral(": "), 0, 0));
            EXPECT_EQ(r.text, r.logged.section(QStringLiteral(": "), 1) + QLatin1Char('.'));
            EXPECT_EQ(r.icon, MessageIcon::Exclamation);
        }
        // Every logged line must have been matched by a box, so an error that was logged without a
        // box fails here.
        EXPECT_TRUE(logged.isEmpty());
        // The list is cleared so the next call sees only newer reports.
        reports.clear();
        return lines;
    }

    Log log;
    std::function<void(HWND, UINT)> hook;
    FakeOwner control{log, QString()};
    // The subclasser holds the owner declared just above it, so it is built after that owner and
    // destroyed before it.
    WindowSubclasser subclasser{control};
    std::vector<HWND> made;
    QStringList logged;
    std::vector<Report> reports;
};

TEST_F(SubclassingTest, MessagesReachTheCallbackBeforeAndAfterTheWindow)
{
    struct Case {
        std::int32_t watched;
        std::int32_t timing;
        UINT sent;
        Log expected;
    };
    // Each case uses a fresh window that returns 5. Watching 0x400 while 0x401 is sent reaches
    // only the window, whereas ALL_MESSAGES also catches 0x401.
    const Case cases[] = {
        {0x400, TimingBefore, 0x400, {"before 400", "window 400"}},
        {0x400, TimingAfter, 0x400, {"window 400", "after 400"}},
        {0x400, TimingBeforeAndAfter, 0x400, {"before 400", "window 400", "after 400"}},
        {0x400, TimingBeforeAndAfter, 0x401, {"window 401"}},
        {ALL_MESSAGES, TimingBefore, 0x401, {"before 401", "window 401"}},
    };
    for (const Case& c : cases) {
        const HWND hWnd = makeWindow(5);
        ASSERT_TRUE(subclasser.sc_Subclass(hWnd));
        subclasser.sc_WatchMsg(hWnd, c.watched, c.timing);
        // Only the messages from the send below are compared.
        log.clear();
        // The callback leaves bHandled false, so the window's own result of 5 comes back.
        EXPECT_EQ(send(hWnd, c.sent), 5);
        EXPECT_EQ(log, c.expected) << c.watched << " " << c.timing << " " << c.sent;
    }
    EXPECT_TRUE(takeReports().isEmpty());
}

TEST_F(SubclassingTest, HandledInTheBeforeCallReplacesTheWindowProcedure)
{
    const HWND hWnd = makeWindow(5);
    subclasser.sc_Subclass(hWnd);
    subclasser.sc_WatchMsg(hWnd, 0x400, TimingBeforeAndAfter);
    // Setting handled in the before call skips both the window and the after call, and lReturn
    // becomes the result.
    control.act = [](bool bBefore, bool& bHandled, std::int32_t& lReturn, std::int32_t&) {
        if (bBefore) {
            bHandled = true;
            lReturn = 7;
        }
    };
    EXPECT_EQ(send(hWnd, 0x400), 7);
    EXPECT_EQ(log, Log{"before 400"});
}

TEST_F(SubclassingTest, CallbackParameters)
{
    const HWND hWnd = makeWindow(5);
    FakeOwner other(log, QStringLiteral("other "));
    // The call passes user value 42, callback ordinal 1, and a second owner that receives the
    // callbacks instead of control.
    ASSERT_TRUE(subclasser.sc_Subclass(hWnd, 42, 1, &other));
    subclasser.sc_WatchMsg(hWnd, 0x400, TimingBeforeAndAfter);
    std::vector<std::int32_t> seen;
    other.act = [&seen](bool bBefore, bool& bHandled, std::int32_t& lReturn, std::int32_t& lParamUser) {
        EXPECT_FALSE(bHandled);
        seen.insert(seen.end(), {lReturn, lParamUser});
        ++lParamUser;
        if (!bBefore)
            lReturn = 9;
    };
    // The after call sees the window's result and may replace it; the user value is kept by reference.
    EXPECT_EQ(send(hWnd, 0x400), 9);
    // Trace: the before call sees 0 and 42 and raises the user value to 43; the window returns 5;
    // the after call sees 5 and 43, raises the user value to 44 and sets 9.
    EXPECT_EQ(seen, (std::vector<std::int32_t>{0, 42, 5, 43}));
    EXPECT_EQ(subclasser.sc_UserValue(hWnd), 44);
    subclasser.sc_UserValue(hWnd, 3);
    EXPECT_EQ(subclasser.sc_UserValue(hWnd), 3);
    EXPECT_EQ(other.windows, (std::vector<HWND>{hWnd, hWnd}));
    EXPECT_EQ(log, (Log{"other before 400", "window 400", "other after 400"}));

    // Forwarding goes to the window's own procedure alone.
    log.clear();
    EXPECT_EQ(subclasser.sc_ForwardMsg(hWnd, 0x400, 0, 0), 5);
    EXPECT_EQ(log, Log{"window 400"});
}

TEST_F(SubclassingTest, SubclassFailuresLeaveTheWindowAsItWas)
{
    const HWND gone = makeWindow();
    DestroyWindow(gone);
    const HWND foreign = makeWindow(0, GetCurrentProcessId() + 1);
    const HWND own = makeWindow();
    struct Case {
        HWND hWnd;
        std::int32_t ordinal;
        QString report;
    };
    // The ordinals 2 and 0 are rejected, while ordinal 1 is the one the successful calls in other
    // tests use.
    const Case cases[] = {
        {0, 1, "GlossButton.sc_Subclass: Invalid window handle"},
        {gone, 1, "GlossButton.sc_Subclass: Invalid window handle"},
        {foreign, 1, "GlossButton.sc_Subclass: Window handle belongs to another process"},
        {own, 2, "GlossButton.sc_Subclass: Callback method not found"},
        {own, 0, "GlossButton.sc_Subclass: Callback method not found"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(subclasser.sc_Subclass(c.hWnd, 0, c.ordinal)) << c.report.toStdString();
        EXPECT_EQ(takeReports(), QStringList{c.report});
    }
    // After all five failures, the window keeps its own procedure and no key is recorded.
    EXPECT_TRUE(hasOwnProcedure(own));
    EXPECT_TRUE(subclasser.subclassedKeys().isEmpty());
}

TEST_F(SubclassingTest, SubclassingTwiceIsReportedAndChangesNothing)
{
    const HWND hWnd = makeWindow();
    ASSERT_TRUE(subclasser.sc_Subclass(hWnd));
    subclasser.sc_WatchMsg(hWnd, 0x400, TimingBefore);
    // The second call fails without dropping the first subclassing, so the earlier watch below
    // still works.
    EXPECT_FALSE(subclasser.sc_Subclass(hWnd));
    EXPECT_EQ(takeReports(), QStringList{"GlossButton.sc_Subclass: Window handle is already subclassed"});
    EXPECT_EQ(subclasser.subclassedKeys().size(), 1);
    send(hWnd, 0x400);
    EXPECT_EQ(log, (Log{"before 400", "window 400"}));
}

TEST_F(SubclassingTest, RoutinesNeedASubclassedWindow)
{
    const HWND first = makeWindow(5);
    const HWND other = makeWindow(5);
    subclasser.sc_WatchMsg(first, 0x400, TimingAfter);
    // Before any window is subclassed, sc_WatchMsg reports that subclassing hasn't started, but
    // sc_UnSubclass reports under its own name.
    subclasser.sc_UnSubclass(first);
    EXPECT_EQ(takeReports(), (QStringList{"GlossButton.zMap_hWnd: Subclassing hasn't been started",
                                          "GlossButton.sc_UnSubclass: Window handle isn't subclassed"}));

    subclasser.sc_Subclass(first);
    subclasser.sc_WatchMsg(other, 0x400, TimingAfter);
    subclasser.sc_UnwatchMsg(other, 0x400, TimingAfter);
    subclasser.sc_UnSubclass(other);
    EXPECT_EQ(subclasser.sc_ForwardMsg(other, 0x400, 0, 0), 0);
    EXPECT_EQ(subclasser.sc_UserValue(other), 0);
    // Each of the five calls on the unsubclassed window reports once. Forwarding and the user
    // value return 0, and no message reaches the window.
    EXPECT_EQ(takeReports(), QStringList(5, "GlossButton.zMap_hWnd: Window handle isn't subclassed"));
    EXPECT_TRUE(log.empty());
}

TEST_F(SubclassingTest, MessageTableHoldsThirtyTwoMessages)
{
    const HWND hWnd = makeWindow();
    subclasser.sc_Subclass(hWnd);
    // This fills every entry of the before table, starting at 0x400.
    for (std::int32_t m = 0x400; m < 0x400 + MSG_ENTRIES; ++m)
        subclasser.sc_WatchMsg(hWnd, m, TimingBefore);
    EXPECT_TRUE(takeReports().isEmpty());
    const QString overflow = "GlossButton.zAddMsg: Message table overflow. Either increase the value of Const "
                             "MSG_ENTRIES or use ALL_MESSAGES instead of specific message values";
    subclasser.sc_WatchMsg(hWnd, 0x420, TimingBefore);
    // On a full table, even 0x400, which is already present, is reported as an overflow.
    subclasser.sc_WatchMsg(hWnd, 0x400, TimingBefore);
    EXPECT_EQ(takeReports(), QStringList(2, overflow));
    send(hWnd, 0x420);
    send(hWnd, 0x41F);
    EXPECT_EQ(log, (Log{"window 420", "before 41f", "window 41f"}));

    // The after table is a table of its own.
    log.clear();
    // The after table is still empty, so 0x420 fits there and is reported by nobody.
    subclasser.sc_WatchMsg(hWnd, 0x420, TimingAfter);
    EXPECT_TRUE(takeReports().isEmpty());
    send(hWnd, 0x420);
    EXPECT_EQ(log, (Log{"window 420", "after 420"}));
}

TEST_F(SubclassingTest, AMessageIsWatchedOnceHoweverOftenItIsAdded)
{
    const HWND hWnd = makeWindow();
    subclasser.sc_Subclass(hWnd);
    subclasser.sc_WatchMsg(hWnd, 0x200, TimingAfter);
    // Adding 0x200 twice keeps a single entry, so one removal is enough to stop watching it.
    subclasser.sc_WatchMsg(hWnd, 0x200, TimingAfter);
    subclasser.sc_UnwatchMsg(hWnd, 0x200, TimingAfter);
    // Also when a freed slot comes before the one that holds it.
    subclasser.sc_WatchMsg(hWnd, 0x2A3, TimingAfter);
    subclasser.sc_WatchMsg(hWnd, 0x0F, TimingAfter);
    subclasser.sc_UnwatchMsg(hWnd, 0x2A3, TimingAfter);
    // Removing 0x2A3 frees the slot before the one that holds 0x0F. Adding 0x0F again must find
    // the existing entry rather than take the freed slot, or the next removal would leave a copy
    // behind.
    subclasser.sc_WatchMsg(hWnd, 0x0F, TimingAfter);
    subclasser.sc_UnwatchMsg(hWnd, 0x0F, TimingAfter);
    EXPECT_TRUE(takeReports().isEmpty());
    for (UINT m : {0x200u, 0x2A3u, 0x0Fu})
        send(hWnd, m);
    EXPECT_EQ(log, (Log{"window 200", "window 2a3", "window f"}));
}

TEST_F(SubclassingTest, RemovingAMessageThatIsNotThereIsReported)
{
    const HWND hWnd = makeWindow();
    subclasser.sc_Subclass(hWnd);
    subclasser.sc_WatchMsg(hWnd, 0x0F, TimingBeforeAndAfter);
    struct Case {
        std::int32_t uMsg;
        std::int32_t timing;
        QStringList reports;
    };
    // The message is reported in hex with the prefix &H, for example 675 as "&H2A3".
    // Before-and-after timing searches both tables, so one absent message gives two reports.
    const Case cases[] = {
        {512, TimingAfter, {"GlossButton.zDelMsg: Message &H200 not found in table"}},
        {675, TimingBefore, {"GlossButton.zDelMsg: Message &H2A3 not found in table"}},
        {675, TimingBeforeAndAfter, QStringList(2, "GlossButton.zDelMsg: Message &H2A3 not found in table")},
        {0x0F, TimingBeforeAndAfter, {}},
        {0x0F, TimingAfter, {"GlossButton.zDelMsg: Message &HF not found in table"}},
    };
    for (const Case& c : cases) {
        // The case for 0x0F succeeds silently because it removes the message from both tables; the
        // next case then finds it missing from the after table.
        subclasser.sc_UnwatchMsg(hWnd, c.uMsg, c.timing);
        EXPECT_EQ(takeReports(), c.reports) << c.uMsg;
    }
}

TEST_F(SubclassingTest, AllMessagesStaysAllMessages)
{
    const HWND hWnd = makeWindow();
    subclasser.sc_Subclass(hWnd);
    subclasser.sc_WatchMsg(hWnd, ALL_MESSAGES, TimingBefore);
    // The added 0x400 does not narrow ALL_MESSAGES, so 0x401 still reaches the before call.
    subclasser.sc_WatchMsg(hWnd, 0x400, TimingBefore);
    send(hWnd, 0x401);
    // Removing ALL_MESSAGES empties the table, so 0x400 is no longer watched either.
    subclasser.sc_UnwatchMsg(hWnd, ALL_MESSAGES, TimingBefore);
    send(hWnd, 0x400);
    EXPECT_EQ(log, (Log{"before 401", "window 401", "window 400"}));
    EXPECT_TRUE(takeReports().isEmpty());
}

TEST_F(SubclassingTest, CollectionKeys)
{
    // A key is "h" followed by the handle in decimal.
    EXPECT_EQ(WindowSubclasser::collectionKey(1312412), QStringLiteral("h1312412"));
    const HWND first = makeWindow();
    const HWND second = makeWindow();
    subclasser.sc_Subclass(second);
    subclasser.sc_Subclass(first);
    // Keys are listed in the order the windows were subclassed, not in handle order.
    EXPECT_EQ(subclasser.subclassedKeys(), (QStringList{"h" + QString::number(second), "h" + QString::number(first)}));
}

TEST_F(SubclassingTest, ReleaseAskedForInANestedMessageWaitsForTheOutermostCall)
{
    const HWND hWnd = makeWindow(5);
    subclasser.sc_Subclass(hWnd);
    subclasser.sc_WatchMsg(hWnd, ALL_MESSAGES, TimingBeforeAndAfter);
    bool forwardingInNestedCall = false;
    // The hook runs inside the window's procedure for 0x400. It unsubclasses the window
    // mid-message and sends 0x401 from there.
    hook = [&](HWND h, UINT uMsg) {
        if (uMsg == 0x400) {
            subclasser.sc_UnSubclass(h);
            send(h, 0x401);
            // During the nested call, the forwarding procedure is still installed; the window's
            // own procedure comes back only after the outer call ends.
            forwardingInNestedCall = !hasOwnProcedure(h);
        }
    };
    EXPECT_EQ(send(hWnd, 0x400), 5);
    EXPECT_TRUE(forwardingInNestedCall);
    EXPECT_TRUE(hasOwnProcedure(hWnd));
    EXPECT_TRUE(subclasser.subclassedKeys().isEmpty());
    send(hWnd, 0x402);
    // No after call is logged for 0x400, and no callback runs for 0x401 or 0x402, because the
    // release takes effect at once for callbacks.
    EXPECT_EQ(log, (Log{"before 400", "window 400", "window 401", "window 402"}));
    EXPECT_TRUE(takeReports().isEmpty());
}

TEST_F(SubclassingTest, UnsubclassAllLeavesNoCallback)
{
    const HWND first = makeWindow();
    const HWND second = makeWindow();
    for (HWND hWnd : {first, second}) {
        subclasser.sc_Subclass(hWnd);
        subclasser.sc_WatchMsg(hWnd, ALL_MESSAGES, TimingBeforeAndAfter);
    }
    subclasser.sc_UnSubclassAll();
    EXPECT_TRUE(subclasser.subclassedKeys().isEmpty());
    // Each window keeps the forwarding procedure until its next message, which restores its own.
    EXPECT_FALSE(hasOwnProcedure(first));
    send(first, 0x400);
    send(second, 0x400);
    EXPECT_TRUE(hasOwnProcedure(first));
    EXPECT_TRUE(hasOwnProcedure(second));
    EXPECT_EQ(log, (Log{"window 400", "window 400"}));

    subclasser.sc_WatchMsg(first, 0x400, TimingAfter);
    // After releasing all windows, the collection counts as not started, as before any
    // subclassing.
    EXPECT_EQ(takeReports(), QStringList{"GlossButton.zMap_hWnd: Subclassing hasn't been started"});
    // The collection starts again with the next window.
    EXPECT_TRUE(subclasser.sc_Subclass(first));
}

TEST_F(SubclassingTest, DestroyedWindowsAndSubclassersLeaveNothingBehind)
{
    const HWND destroyed = makeWindow();
    const HWND kept = makeWindow();
    {
        WindowSubclasser shortLived(control);
        for (HWND hWnd : {destroyed, kept}) {
            shortLived.sc_Subclass(hWnd);
            shortLived.sc_WatchMsg(hWnd, ALL_MESSAGES, TimingBeforeAndAfter);
        }
        // The window is destroyed before it is unsubclassed.
        DestroyWindow(destroyed);
        shortLived.sc_UnSubclass(destroyed);
    }
    // With shortLived already destroyed, the next message restores the kept window's own procedure
    // and reaches no callback.
    send(kept, 0x400);
    EXPECT_TRUE(hasOwnProcedure(kept));
    EXPECT_EQ(log, Log{"window 400"});
    EXPECT_TRUE(takeReports().isEmpty());
}

TEST(SubclassingModules, ProcAddressOfLoadedModules)
{
    // The module name is matched without regard to case, so "USER32" finds the same entry as
    // "user32".
    EXPECT_EQ(WindowSubclasser::zProcAddress(QStringLiteral("USER32"), QStringLiteral("CallWindowProcA")),
              GetProcAddress(GetModuleHandle(QStringLiteral("user32")), QStringLiteral("CallWindowProcA")));
    EXPECT_NE(WindowSubclasser::zProcAddress(QStringLiteral("kernel32"), QStringLiteral("GetCurrentProcessId")), nullptr);
    EXPECT_EQ(WindowSubclasser::zProcAddress(QStringLiteral("kernel32"), QStringLiteral("VirtualAlloc")), nullptr);
    // A library that cannot be found yields a null address.
    EXPECT_EQ(WindowSubclasser::zProcAddress(QStringLiteral("libno-such-library.so.9"), QStringLiteral("f")), nullptr);
}

} // namespace
