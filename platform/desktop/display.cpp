#include "platform/desktop/display.h"

#include <QByteArray>
#include <QList>
#include <QtGlobal>

namespace platform {

QString missingDisplayReason()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN) && !defined(Q_OS_ANDROID)
    const bool x11 = !qgetenv("DISPLAY").isEmpty();
    const bool wayland = !qgetenv("WAYLAND_DISPLAY").isEmpty();
    // QT_QPA_PLATFORM may list several platforms to try, e.g. "wayland;xcb"; without it Qt picks
    // X11 or Wayland on this kind of system.
    const QByteArray chosen = qgetenv("QT_QPA_PLATFORM");
    const QList<QByteArray> platforms = chosen.isEmpty() ? QList<QByteArray>{"xcb", "wayland"} : chosen.split(';');
    for (const QByteArray& entry : platforms) {
        const QByteArray name = entry.split(':').front().trimmed();
        if (name == "xcb" ? x11 : name.startsWith("wayland") ? wayland : !name.isEmpty())
            return {};
    }
    return QStringLiteral("there is no display to show the window on (neither DISPLAY nor WAYLAND_DISPLAY is set)");
#else
    return {};
#endif
}

} // namespace platform
