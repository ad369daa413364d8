/*
 * Fixes the program's locale to Korean in South Korea and installs Qt's matching translations,
 * warning when the installed set lacks qtbase.
 */
#include "app/main_window/program_language.h"

#include "platform/desktop/messages.h"
#include "platform/desktop/qt_translations.h"

namespace app {

QLocale programLanguage()
{
    return QLocale(QLocale::Korean, QLocale::SouthKorea);
}

void useProgramLanguage()
{
    if (!platform::installQtTranslations(programLanguage()).contains(QStringLiteral("qtbase")))
        qCWarning(sorivanLog, "Qt's Korean texts are not installed, so the buttons of message boxes are in English "
                              "(Debian package qt6-translations-l10n)");
}

} // namespace app
