#pragma once
// How long an answer's Retry-After asks a client to wait: a number of seconds or an HTTP date
// (both forms of RFC 9110, and the older date forms). A date already past asks for no wait.
#include <QByteArrayView>
#include <QDateTime>

#include <chrono>
#include <optional>

namespace platform::web {

// Nothing when the value is neither form.
std::optional<std::chrono::milliseconds> retryAfterDelay(QByteArrayView value, const QDateTime& now);

} // namespace platform::web
