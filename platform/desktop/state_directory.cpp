#include "platform/desktop/state_directory.h"

#include <QDir>
#include <QtGlobal>

namespace platform {

QString userStateDirectory(const QString& program)
{
    // A relative value is invalid by the XDG rules and is ignored.
    QString base = qEnvironmentVariable("XDG_STATE_HOME");
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/state");
    return QDir::cleanPath(base + QLatin1Char('/') + program);
}

} // namespace platform
