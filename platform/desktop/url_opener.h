#pragma once
// Opens an address in the system's own browser. Tests replace the sink.
#include <QUrl>

#include <functional>

namespace platform {

// Hands a web address (http or https) to the system's browser. When no browser can be started,
// onFailure runs on this thread: at once, or once the system's opener has given up, so it must not
// assume that its caller still exists. Returns false when it failed at once.
bool openInSystemBrowser(const QUrl& url, std::function<void()> onFailure = {});

// Returns whether the system accepted the address; false counts as a failure.
using UrlOpenerSink = std::function<bool(const QUrl&)>;
// Replaces the sink (an empty function restores the system's opener); returns the previous one.
UrlOpenerSink setUrlOpenerSink(UrlOpenerSink sink);

} // namespace platform
