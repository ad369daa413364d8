/*
 * Reports an error that a hosted control left unhandled as a warning in the program's own log
 * category.
 */
#include "platform/control_host.h"

#include "platform/messages.h"

#include <QWidget>

namespace platform {

void ControlHost::unhandledError(QWidget& control, const QString& message)
{
    qCWarning(sorivanLog, "Unhandled error in %s: %s", qPrintable(control.objectName()), qPrintable(message));
}

} // namespace platform
