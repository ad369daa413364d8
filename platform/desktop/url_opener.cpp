#include "platform/desktop/url_opener.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>

namespace platform {
namespace {

UrlOpenerSink& currentSink()
{
    static UrlOpenerSink sink;
    return sink;
}

// xdg-open finds the user's browser the way the desktop does and says by its exit status whether one
// could be started; Qt's own opener reports success as soon as xdg-open is found. The process is not
// deleted while it runs, so closing the program does not close a browser that xdg-open waits for.
bool openWithXdgOpen(const QString& xdgOpen, const QUrl& url, const std::function<void()>& onFailure)
{
    auto* process = new QProcess;
    process->setProgram(xdgOpen);
    process->setArguments({url.toString(QUrl::FullyEncoded)});
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(process, &QProcess::finished, process, [process, onFailure](int code, QProcess::ExitStatus status) {
        process->deleteLater();
        if ((status != QProcess::NormalExit || code != 0) && onFailure)
            onFailure();
    });
    QObject::connect(process, &QProcess::errorOccurred, process, [process, onFailure](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        process->deleteLater();
        if (onFailure)
            onFailure();
    });
    process->start();
    return true;
}

} // namespace

bool openInSystemBrowser(const QUrl& url, std::function<void()> onFailure)
{
    bool opened = false;
    // Only web addresses: a page's link must not make the system open a local file or another handler.
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        opened = false;
    else if (currentSink())
        opened = currentSink()(url);
    else if (const QString xdgOpen = QStandardPaths::findExecutable(QStringLiteral("xdg-open")); !xdgOpen.isEmpty())
        return openWithXdgOpen(xdgOpen, url, onFailure);
    else
        opened = QDesktopServices::openUrl(url);
    if (!opened && onFailure)
        onFailure();
    return opened;
}

UrlOpenerSink setUrlOpenerSink(UrlOpenerSink sink)
{
    return std::exchange(currentSink(), std::move(sink));
}

} // namespace platform
