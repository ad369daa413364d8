// Sorivan: sends a friend request to every member who posted on the club's board.
#include "app/main_window/form1.h"
#include "app/main_window/program_language.h"
#include "platform/accessibility/accessible_application.h"
#include "platform/desktop/display.h"
#include "platform/desktop/fonts.h"
#include "platform/desktop/messages.h"
#include "platform/web/web_engine_setup.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    if (const QString reason = platform::missingDisplayReason(); !reason.isEmpty()) {
        std::fprintf(stderr,
                     "sorivan: %s.\n"
                     "Start it from a desktop session, over ssh -X, or on a virtual display: xvfb-run -a sorivan\n",
                     qPrintable(reason));
        return 1;
    }
    platform::quietLibraryMessages();
    platform::web::prepareWebEngine();
    // Before the application exists, so that assistive technology never meets Qt's own list of windows.
    platform::installAccessibleApplication();
    QApplication application(argc, argv);
    app::useProgramLanguage();
    QApplication::setApplicationName(QStringLiteral("sorivan"));
    QApplication::setApplicationDisplayName(app::Form1::kTitle);
    QApplication::setDesktopFileName(QStringLiteral("sorivan"));
    platform::installFontSubstitutions();

    app::Form1 form(app::Settings::builtIn());
    form.Form_Load();
    form.show();
    return QApplication::exec();
}
