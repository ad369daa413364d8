#pragma once
// The program speaks Korean whatever the system's locale: its own texts are Korean, and so are the
// texts Qt adds to them (the buttons of a message box, the edit menus), so that no window mixes two
// languages. A user with another locale sees the same window as everyone else.
#include <QLocale>

namespace app {

QLocale programLanguage();

// Installs Qt's Korean texts in the application; says on standard error when they are not installed.
void useProgramLanguage();

} // namespace app
