#pragma once
// Stand-ins for what the program shows or opens: while one exists, message boxes, log entries and
// opened addresses are recorded instead of reaching the system.
#include "platform/desktop/event_log.h"
#include "platform/desktop/message_box.h"
#include "platform/desktop/url_opener.h"

#include <QStringList>
#include <QUrl>

#include <vector>

namespace testing_support {

class MessageBoxRecorder {
public:
    MessageBoxRecorder()
        : m_previous(platform::setMessageBoxSink([this](const platform::MessageBoxRequest& r) { boxes.push_back(r); }))
    {
    }
    ~MessageBoxRecorder() { platform::setMessageBoxSink(m_previous); }
    MessageBoxRecorder(const MessageBoxRecorder&) = delete;
    MessageBoxRecorder& operator=(const MessageBoxRecorder&) = delete;

    std::vector<platform::MessageBoxRequest> boxes;

private:
    platform::MessageBoxSink m_previous;
};

class EventLogRecorder {
public:
    EventLogRecorder()
        : m_previous(platform::setEventLogSink([this](const QString& text) { entries << text; }))
    {
    }
    ~EventLogRecorder() { platform::setEventLogSink(m_previous); }
    EventLogRecorder(const EventLogRecorder&) = delete;
    EventLogRecorder& operator=(const EventLogRecorder&) = delete;

    QStringList entries;

private:
    platform::EventLogSink m_previous;
};

// Records the addresses handed to the system; with accepts false it acts as a system without a browser.
class UrlOpenerRecorder {
public:
    explicit UrlOpenerRecorder(bool accepts = true)
        : m_previous(platform::setUrlOpenerSink([this, accepts](const QUrl& url) {
            opened.push_back(url);
            return accepts;
        }))
    {
    }
    ~UrlOpenerRecorder() { platform::setUrlOpenerSink(m_previous); }
    UrlOpenerRecorder(const UrlOpenerRecorder&) = delete;
    UrlOpenerRecorder& operator=(const UrlOpenerRecorder&) = delete;

    std::vector<QUrl> opened;

private:
    platform::UrlOpenerSink m_previous;
};

} // namespace testing_support
