/*
 * Defines the program's log category and silences other categories' debug, info and warning
 * messages unless the engine log is wanted.
 */
#include "platform/desktop/messages.h"

#include <QtGlobal>

Q_LOGGING_CATEGORY(sorivanLog, "sorivan")

namespace platform {

bool engineLogWanted()
{
    const QByteArray value = qgetenv(kEngineLogVariable);
    // An empty value or "0" leaves it off.
    return !value.isEmpty() && value != "0";
}

void quietLibraryMessages()
{
    if (engineLogWanted())
        return;
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false\n*.warning=false\nsorivan*=true"));
}

} // namespace platform
