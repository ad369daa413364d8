#include "platform/web/web_engine_setup.h"

#include "platform/desktop/messages.h"
#include "platform/web/about_scheme.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QtGlobal>

#include <unistd.h>

namespace platform::web {

void prepareWebEngine()
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    registerAboutScheme();
    // The engine refuses to start its sandbox as root; CI and containers run as root.
    if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    if (!qEnvironmentVariableIsSet("QTWEBENGINE_CHROMIUM_FLAGS")) {
        // No background traffic: the program talks to the club's hosts only.
        QByteArray flags = "--disable-background-networking --disable-component-update --disable-sync "
                           "--no-first-run --disable-quic";
        if (qgetenv("QT_QPA_PLATFORM") == "offscreen")
            flags += " --disable-gpu";
        // The engine's own log (GPU and sandbox notes) only when asked for: fatal errors still show.
        if (!engineLogWanted())
            flags += " --log-level=3";
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags);
    }
}

} // namespace platform::web
