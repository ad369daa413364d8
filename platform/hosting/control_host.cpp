/*
 * Each host owns a shared flag that its links read. endHosting clears the flag, and the destructor
 * calls it, so links then get no host.
 */
#include "platform/hosting/control_host.h"

#include "platform/desktop/messages.h"

#include <QWidget>

namespace platform {

ControlHost::ControlHost() : m_Hosting(std::make_shared<bool>(true)) {}

// A copy gets a fresh flag of its own, not the source's.
ControlHost::ControlHost(const ControlHost&) : ControlHost() {}

ControlHost& ControlHost::operator=(const ControlHost&)
{
    return *this;
}

ControlHost::~ControlHost()
{
    endHosting();
}

void ControlHost::endHosting()
{
    *m_Hosting = false;
}

void ControlHost::unhandledError(QWidget& control, const QString& message)
{
    qCWarning(sorivanLog, "Unhandled error in %s: %s", qPrintable(control.objectName()), qPrintable(message));
}

} // namespace platform
