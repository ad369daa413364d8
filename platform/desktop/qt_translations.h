#pragma once
// The texts Qt itself supplies (the standard buttons of message boxes, the edit menus of text boxes
// and browser panes) in a language of the program's choosing, from the catalogues Qt installs.
#include <QLocale>
#include <QStringList>

namespace platform {

// Loads Qt's catalogues for that language from Qt's translations folder and installs them in the
// application (which must exist). Returns the catalogues it found; one that is missing leaves Qt's
// English texts in its place. Loading the same language again does nothing.
QStringList installQtTranslations(const QLocale& language);

} // namespace platform
