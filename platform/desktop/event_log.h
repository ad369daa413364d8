#pragma once
// The application log (syslog, LOG_USER, error priority). Tests replace the sink.
#include <QString>

#include <functional>

namespace platform {

void logError(const QString& text);

using EventLogSink = std::function<void(const QString&)>;
// Replaces the sink (an empty function restores syslog); returns the previous one.
EventLogSink setEventLogSink(EventLogSink sink);

} // namespace platform
