/*
 * Opens addresses through a replaceable sink, falling back to QDesktopServices while the sink is
 * empty.
 */
#include "platform/url_opener.h"

#include <QDesktopServices>

namespace platform {
namespace {

UrlOpenerSink& currentSink()
{
    static UrlOpenerSink sink;
    return sink;
}

} // namespace

bool openInSystemBrowser(const QUrl& url)
{
    if (currentSink())
        return currentSink()(url);
    return QDesktopServices::openUrl(url);
}

UrlOpenerSink setUrlOpenerSink(UrlOpenerSink sink)
{
    // std::exchange hands back the old sink so a caller can put it back later.
    return std::exchange(currentSink(), std::move(sink));
}

} // namespace platform
