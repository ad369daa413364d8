#pragma once
// Subclassing: a forwarding procedure placed in front of a window's own, which hands chosen messages
// to a callback before or after the previous procedure. Each subclassed window has a record (its two
// message tables, the previous procedure, the release state) and a closure over that record as its
// procedure; nothing is generated or written as code at run time.
#include "platform/window/module_table.h"
#include "platform/window/window_types.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace controls {

// The receiver of subclassed messages. bHandled set in a before call replaces the previous procedure
// and returns lReturn; lReturn changed in an after call becomes the message's result.
class SubclassCallback {
public:
    virtual void HandleWindowMessage(bool bBefore, bool& bHandled, std::int32_t& lReturn, platform::HWND hWnd,
                                     platform::UINT uMsg, platform::WPARAM wParam, platform::LPARAM lParam,
                                     std::int32_t& lParamUser) = 0;

protected:
    ~SubclassCallback() = default;
};

constexpr std::int32_t MSG_ENTRIES = 32;
constexpr std::int32_t ALL_MESSAGES = -1;

// Timing codes of sc_WatchMsg: bit 1 enters the message in the before table, bit 2 in the after table.
enum MessageTiming : std::int32_t {
    TimingBefore = 1,
    TimingAfter = 2,
    TimingBeforeAndAfter = 3,
};

class WindowSubclasser {
public:
    // control: the default owner of the callback, the control that owns this subclasser.
    explicit WindowSubclasser(SubclassCallback& control);
    // Windows still subclassed are released quietly: their callback is never called again.
    ~WindowSubclasser();
    WindowSubclasser(const WindowSubclasser&) = delete;
    WindowSubclasser& operator=(const WindowSubclasser&) = delete;

    // Ordinal 1 designates the owner's HandleWindowMessage; without an owner the control is the owner.
    bool sc_Subclass(platform::HWND hWnd, std::int32_t userValue = 0, std::int32_t ordinal = 1, SubclassCallback* owner = nullptr);
    // The window keeps the forwarding procedure until its next message, which restores the previous one.
    void sc_UnSubclass(platform::HWND hWnd);
    void sc_UnSubclassAll();
    void sc_WatchMsg(platform::HWND hWnd, std::int32_t uMsg, std::int32_t timing = TimingAfter);
    void sc_UnwatchMsg(platform::HWND hWnd, std::int32_t uMsg, std::int32_t timing = TimingAfter);
    // The message handled by the previous procedure alone, bypassing the callback.
    platform::LRESULT sc_ForwardMsg(platform::HWND hWnd, platform::UINT uMsg, platform::WPARAM wParam, platform::LPARAM lParam);
    std::int32_t sc_UserValue(platform::HWND hWnd);
    void sc_UserValue(platform::HWND hWnd, std::int32_t value);

    // The collection key of a window: "h" and the handle in decimal.
    static QString collectionKey(platform::HWND hWnd);
    // The keys of the subclassed windows, oldest first; empty when subclassing has not started.
    QStringList subclassedKeys() const;
    // An export of a module that is already loaded; the module is not loaded for it.
    static platform::FARPROC zProcAddress(const QString& module, const QString& function);

private:
    struct MessageTable {
        std::int32_t count = 0;                         // ALL_MESSAGES, or the number of slots in use
        std::array<std::int32_t, MSG_ENTRIES> messages{};  // a slot freed by zDelMsg holds 0
        bool selects(platform::UINT uMsg) const;
    };
    struct WindowRecord;
    using RecordRef = std::shared_ptr<WindowRecord>;
    enum TableSlot { BeforeTable = 11, AfterTable = 12 };

    static platform::LRESULT forward(const RecordRef& record, platform::HWND hWnd, platform::UINT uMsg,
                                     platform::WPARAM wParam, platform::LPARAM lParam);
    void zAddMsg(std::int32_t uMsg, TableSlot table);
    void zDelMsg(std::int32_t uMsg, TableSlot table);
    WindowRecord* zMap_hWnd(platform::HWND hWnd);
    static SubclassCallback* zFindCallback(SubclassCallback* owner, std::int32_t ordinal);
    static void zReportError(const QString& routine, const QString& text);
    MessageTable& currentTable(TableSlot table);
    void releaseQuietly();

    SubclassCallback& m_Control;
    // The subclassed windows in the order they were added; none until the first sc_Subclass.
    std::optional<std::vector<std::pair<QString, RecordRef>>> m_Windows;
    // The record that zAddMsg and zDelMsg edit, chosen by zMap_hWnd.
    WindowRecord* m_Current = nullptr;
};

} // namespace controls
