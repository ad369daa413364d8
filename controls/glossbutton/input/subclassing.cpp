/*
 * Places a closure in front of a window's procedure and routes messages through it. sc_Subclass
 * records the window and installs the closure. forward hands each message to the callback before
 * or after the previous procedure, according to that window's two tables. sc_UnSubclass marks the
 * record so that the closure puts the previous procedure back on a later message. zAddMsg and
 * zDelMsg edit m_Current, so every public call that edits a table first looks the window up with
 * zMap_hWnd, which sets it. Every failure goes through zReportError.
 */
#include "controls/glossbutton/input/subclassing.h"

#include "platform/desktop/event_log.h"
#include "platform/desktop/message_box.h"
#include "platform/window/window_table.h"

#include <algorithm>
#include <new>

namespace controls {

using namespace platform;

struct WindowSubclasser::WindowRecord {
    std::int32_t inUse = 0;          // calls of the previous procedure in progress
    bool releaseRequested = false;   // set by sc_UnSubclass; done when no call is in progress
    HWND hWnd = 0;
    SubclassCallback* callback = nullptr;
    WindowProc previous;
    MessageTable before;
    MessageTable after;
    std::int32_t userValue = 0;
};

// A table set to ALL_MESSAGES matches everything; otherwise only the first count slots are
// compared, so a message whose slot zDelMsg zeroed no longer matches.
bool WindowSubclasser::MessageTable::selects(UINT uMsg) const
{
    if (count == ALL_MESSAGES)
        return true;
    for (std::int32_t i = 0; i < count; ++i) {
        if (messages[static_cast<std::size_t>(i)] == static_cast<std::int32_t>(uMsg))
            return true;
    }
    return false;
}

WindowSubclasser::WindowSubclasser(SubclassCallback& control)
    : m_Control(control)
{
}

WindowSubclasser::~WindowSubclasser()
{
    releaseQuietly();
}

bool WindowSubclasser::sc_Subclass(HWND hWnd, std::int32_t userValue, std::int32_t ordinal, SubclassCallback* owner)
{
    const QString routine = QStringLiteral("sc_Subclass");
    if (!IsWindow(hWnd)) {
        zReportError(routine, QStringLiteral("Invalid window handle"));
        return false;
    }
    DWORD processId = 0;
    GetWindowThreadProcessId(hWnd, &processId);
    if (processId != GetCurrentProcessId()) {
        zReportError(routine, QStringLiteral("Window handle belongs to another process"));
        return false;
    }
    // Only ordinal 1 yields a callback, so any other ordinal fails here before anything has
    // changed.
    SubclassCallback* const callback = zFindCallback(owner ? owner : &m_Control, ordinal);
    if (!callback) {
        zReportError(routine, QStringLiteral("Callback method not found"));
        return false;
    }
    if (!m_Windows)
        m_Windows.emplace();

    RecordRef record;
    try {
        record = std::make_shared<WindowRecord>();
    } catch (const std::bad_alloc&) {
        zReportError(routine, QStringLiteral("VirtualAlloc failed, error: ") + QString::number(ERROR_NOT_ENOUGH_MEMORY));
        return false;
    }
    // A second sc_Subclass for the same handle fails here; the record just allocated is dropped,
    // and the window keeps its current procedure and record.
    const QString key = collectionKey(hWnd);
    for (const auto& entry : *m_Windows) {
        if (entry.first == key) {
            zReportError(routine, QStringLiteral("Window handle is already subclassed"));
            return false;
        }
    }
    // The record is listed before the procedure swap; if the swap fails, pop_back removes exactly
    // this entry because it is the last one.
    m_Windows->emplace_back(key, record);

    record->hWnd = hWnd;
    record->callback = callback;
    record->userValue = userValue;
    // The closure captures the shared record, so the record lives as long as the window keeps this
    // procedure, even after it has been erased from m_Windows.
    WindowProc previous = SetWindowLong(hWnd, GWL_WNDPROC, [record](HWND h, UINT uMsg, WPARAM wParam, LPARAM lParam) {
        // A reference of its own: the closure may be released (the window restored) while it runs.
        const RecordRef keep = record;
        return forward(keep, h, uMsg, wParam, lParam);
    });
    if (!previous) {
        zReportError(routine, QStringLiteral("SetWindowLong failed, error #") + QString::number(GetLastError()));
        m_Windows->pop_back();
        return false;
    }
    record->previous = std::move(previous);
    return true;
}

LRESULT WindowSubclasser::forward(const RecordRef& record, HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    WindowRecord& r = *record;
    bool handled = false;
    LRESULT result = 0;
    // A before call that sets handled skips both the previous procedure and the after call;
    // otherwise the after call may replace the previous procedure's result.
    if (r.callback && r.before.selects(uMsg)) {
        r.callback->HandleWindowMessage(true, handled, result, r.hWnd, uMsg, wParam, lParam, r.userValue);
        if (handled)
            return result;
    }

    // The previous procedure may send further messages to the same window, which re-enter forward
    // on the same record; the destructor decrements even if the call unwinds.
    struct InUse {
        std::int32_t& counter;
        explicit InUse(std::int32_t& c) : counter(c) { ++counter; }
        ~InUse() { --counter; }
    };
    {
        // The counter is held only around the previous procedure, so the check below sees 0
        // exactly when this is the outermost call on the record.
        const InUse inUse(r.inUse);
        result = CallWindowProc(r.previous, hWnd, uMsg, wParam, lParam);
    }
    if (r.inUse == 0 && r.releaseRequested) {
        // The outermost call has returned: the window gets its previous procedure back and this
        // closure, the last holder of the record apart from the running call, goes with it.
        SetWindowLong(hWnd, GWL_WNDPROC, r.previous);
        return result;
    }

    if (r.callback && r.after.selects(uMsg)) {
        handled = false;
        r.callback->HandleWindowMessage(false, handled, result, r.hWnd, uMsg, wParam, lParam, r.userValue);
    }
    return result;
}

void WindowSubclasser::sc_UnSubclass(HWND hWnd)
{
    if (!m_Windows) {
        zReportError(QStringLiteral("sc_UnSubclass"), QStringLiteral("Window handle isn't subclassed"));
        return;
    }
    WindowRecord* record = zMap_hWnd(hWnd);
    if (!record)
        return;
    // zMap_hWnd above made this record m_Current, which both zDelMsg calls rely on; with
    // ALL_MESSAGES each of them just sets a count to 0.
    record->releaseRequested = true;
    zDelMsg(ALL_MESSAGES, BeforeTable);
    zDelMsg(ALL_MESSAGES, AfterTable);
    // With the tables empty the callback is not reached anyway; this also keeps the record from
    // ever pointing at an owner that has gone.
    record->callback = nullptr;
    const QString key = collectionKey(hWnd);
    std::erase_if(*m_Windows, [&key](const auto& entry) { return entry.first == key; });
    // The record is no longer listed, so any later table edit must go through zMap_hWnd again.
    m_Current = nullptr;
}

void WindowSubclasser::sc_UnSubclassAll()
{
    if (!m_Windows)
        return;
    // Iterates a copy because sc_UnSubclass erases from m_Windows; the newest windows are released
    // first.
    const auto windows = *m_Windows;
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        if (it->second)
            sc_UnSubclass(it->second->hWnd);
    }
    // Later calls then see subclassing as not started, just as before the first sc_Subclass.
    m_Windows.reset();
    m_Current = nullptr;
}

// Reaches the same end state as sc_UnSubclassAll without zMap_hWnd or zDelMsg, so nothing is
// reported while the owner is being destroyed.
void WindowSubclasser::releaseQuietly()
{
    if (!m_Windows)
        return;
    for (const auto& entry : *m_Windows) {
        WindowRecord& record = *entry.second;
        record.releaseRequested = true;
        record.before.count = 0;
        record.after.count = 0;
        record.callback = nullptr;
    }
    m_Windows.reset();
    m_Current = nullptr;
}

void WindowSubclasser::sc_WatchMsg(HWND hWnd, std::int32_t uMsg, std::int32_t timing)
{
    if (!zMap_hWnd(hWnd))
        return;
    // Unknown handles are reported by zMap_hWnd and ignored; a timing of 3 enters the message in
    // both tables.
    if (timing & TimingBefore)
        zAddMsg(uMsg, BeforeTable);
    if (timing & TimingAfter)
        zAddMsg(uMsg, AfterTable);
}

void WindowSubclasser::sc_UnwatchMsg(HWND hWnd, std::int32_t uMsg, std::int32_t timing)
{
    if (!zMap_hWnd(hWnd))
        return;
    if (timing & TimingBefore)
        zDelMsg(uMsg, BeforeTable);
    if (timing & TimingAfter)
        zDelMsg(uMsg, AfterTable);
}

LRESULT WindowSubclasser::sc_ForwardMsg(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    const WindowRecord* record = zMap_hWnd(hWnd);
    // An unknown window yields 0, after zMap_hWnd has reported it.
    return record ? CallWindowProc(record->previous, hWnd, uMsg, wParam, lParam) : 0;
}

std::int32_t WindowSubclasser::sc_UserValue(HWND hWnd)
{
    const WindowRecord* record = zMap_hWnd(hWnd);
    return record ? record->userValue : 0;
}

void WindowSubclasser::sc_UserValue(HWND hWnd, std::int32_t value)
{
    if (WindowRecord* record = zMap_hWnd(hWnd))
        record->userValue = value;
}

WindowSubclasser::MessageTable& WindowSubclasser::currentTable(TableSlot table)
{
    // Valid only after a successful zMap_hWnd has set m_Current.
    return table == BeforeTable ? m_Current->before : m_Current->after;
}

void WindowSubclasser::zAddMsg(std::int32_t uMsg, TableSlot table)
{
    MessageTable& t = currentTable(table);
    if (uMsg == ALL_MESSAGES) {
        t.count = ALL_MESSAGES;
        return;
    }
    // A table that already takes every message takes this one too.
    if (t.count == ALL_MESSAGES)
        return;
    if (t.count >= MSG_ENTRIES) {
        zReportError(QStringLiteral("zAddMsg"),
                     QStringLiteral("Message table overflow. Either increase the value of Const MSG_ENTRIES or use "
                                    "ALL_MESSAGES instead of specific message values"));
        return;
    }
    const auto used = t.messages.begin() + t.count;
    // Looked for in every slot first, so that a freed slot never takes a second copy of a message.
    if (std::find(t.messages.begin(), used, uMsg) != used)
        return;
    // Example: with slots {15, 0, 512} and a count of 3, adding 675 fills slot 1 and the count
    // stays 3, while adding 512 changes nothing.
    const auto freed = std::find(t.messages.begin(), used, 0);
    if (freed != used) {
        *freed = uMsg;
        return;
    }
    *used = uMsg;
    ++t.count;
}

void WindowSubclasser::zDelMsg(std::int32_t uMsg, TableSlot table)
{
    MessageTable& t = currentTable(table);
    if (uMsg == ALL_MESSAGES) {
        t.count = 0;
        return;
    }
    // When count is ALL_MESSAGES the range is empty, so a specific message removed from an
    // all-messages table is reported as not found.
    const auto used = t.messages.begin() + std::max(t.count, 0);
    const auto found = std::find(t.messages.begin(), used, uMsg);
    if (found == used) {
        zReportError(QStringLiteral("zDelMsg"), QStringLiteral("Message &H")
                                                    + QString::number(static_cast<std::uint32_t>(uMsg), 16).toUpper()
                                                    + QStringLiteral(" not found in table"));
        return;
    }
    *found = 0;
}

WindowSubclasser::WindowRecord* WindowSubclasser::zMap_hWnd(HWND hWnd)
{
    const QString routine = QStringLiteral("zMap_hWnd");
    if (!m_Windows) {
        zReportError(routine, QStringLiteral("Subclassing hasn't been started"));
        return nullptr;
    }
    const QString key = collectionKey(hWnd);
    for (const auto& entry : *m_Windows) {
        if (entry.first == key) {
            // The match also becomes m_Current for the table edits that follow.
            m_Current = entry.second.get();
            return m_Current;
        }
    }
    zReportError(routine, QStringLiteral("Window handle isn't subclassed"));
    return nullptr;
}

SubclassCallback* WindowSubclasser::zFindCallback(SubclassCallback* owner, std::int32_t ordinal)
{
    return ordinal == 1 ? owner : nullptr;
}

FARPROC WindowSubclasser::zProcAddress(const QString& module, const QString& function)
{
    return GetProcAddress(GetModuleHandle(module), function);
}

void WindowSubclasser::zReportError(const QString& routine, const QString& text)
{
    const QString source = QStringLiteral("GlossButton.") + routine;
    logError(source + QStringLiteral(": ") + text);
    // Each report is both logged and shown, titled with the routine, e.g. "Error in
    // GlossButton.zDelMsg".
    showMessageBox({nullptr, QStringLiteral("Error in ") + source, text + QLatin1Char('.'), MessageIcon::Exclamation});
}

QString WindowSubclasser::collectionKey(HWND hWnd)
{
    return QStringLiteral("h") + QString::number(hWnd);
}

QStringList WindowSubclasser::subclassedKeys() const
{
    QStringList keys;
    if (m_Windows) {
        for (const auto& entry : *m_Windows)
            keys << entry.first;
    }
    return keys;
}

} // namespace controls
