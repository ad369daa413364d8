#pragma once
// Opens an address in the system's own browser. Tests replace the sink.
#include <QUrl>

#include <functional>

namespace platform {

// Returns whether the system accepted the request.
bool openInSystemBrowser(const QUrl& url);

using UrlOpenerSink = std::function<bool(const QUrl&)>;
// Replaces the sink (an empty function restores QDesktopServices); returns the previous one.
UrlOpenerSink setUrlOpenerSink(UrlOpenerSink sink);

} // namespace platform
