/*
 * Writes error texts to syslog with user facility and error priority, unless a replacement sink is
 * set, which then receives them instead.
 */
#include "platform/desktop/event_log.h"

#include <syslog.h>

namespace platform {
namespace {

EventLogSink& currentSink()
{
    static EventLogSink sink;
    return sink;
}

} // namespace

void logError(const QString& text)
{
    if (currentSink()) {
        currentSink()(text);
        return;
    }
    const QByteArray utf8 = text.toUtf8();
    // The "%s" format keeps any % in the text from being read as a directive.
    syslog(LOG_USER | LOG_ERR, "%s", utf8.constData());
}

EventLogSink setEventLogSink(EventLogSink sink)
{
    return std::exchange(currentSink(), std::move(sink));
}

} // namespace platform
