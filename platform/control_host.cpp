#include "platform/control_host.h"

#include <QWidget>
#include <QtGlobal>

namespace platform {

void ControlHost::unhandledError(QWidget& control, const QString& message)
{
    qWarning("Unhandled error in %s: %s", qPrintable(control.objectName()), qPrintable(message));
}

} // namespace platform
