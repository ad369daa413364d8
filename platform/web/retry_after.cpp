#include "platform/web/retry_after.h"

#include <curl/curl.h>

#include <algorithm>

namespace platform::web {

std::optional<std::chrono::milliseconds> retryAfterDelay(QByteArrayView value, const QDateTime& now)
{
    const QByteArray text = value.trimmed().toByteArray();
    if (text.isEmpty())
        return std::nullopt;
    // A year is longer than anyone waits; larger numbers must not overflow.
    constexpr qint64 kLongest = 366LL * 24 * 3600;
    if (std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        const qint64 seconds = text.size() > 12 ? kLongest : std::min(text.toLongLong(), kLongest);
        return std::chrono::seconds(seconds);
    }
    // The client's date reader takes the three HTTP date forms; anything it cannot read is -1.
    const time_t date = curl_getdate(text.constData(), nullptr);
    if (date == -1)
        return std::nullopt;
    const qint64 ms = static_cast<qint64>(date) * 1000 - now.toMSecsSinceEpoch();
    return std::chrono::milliseconds(std::clamp<qint64>(ms, 0, kLongest * 1000));
}

} // namespace platform::web
