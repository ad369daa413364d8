// Sorivan: sends a friend request to every member who posted on the club's board.
#include "app/main_window/form1.h"
#include "platform/fonts.h"
#include "platform/web/web_engine_setup.h"

#include <QApplication>

#include <cstdio>

namespace {

bool hasDisplay()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && !platform.startsWith("xcb") && !platform.startsWith("wayland"))
        return true; // offscreen, vnc and the like need no display
    return !qgetenv("DISPLAY").isEmpty() || !qgetenv("WAYLAND_DISPLAY").isEmpty();
}

} // namespace

int main(int argc, char** argv)
{
    if (!hasDisplay()) {
        std::fputs("sorivan: there is no display to show the window on (neither DISPLAY nor WAYLAND_DISPLAY is set).\n"
                   "Start it from a desktop session, or under a virtual display: xvfb-run -a sorivan\n",
                   stderr);
        return 1;
    }
    platform::web::prepareWebEngine();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("sorivan"));
    QApplication::setApplicationDisplayName(app::Form1::kTitle);
    platform::installFontSubstitutions();

    app::Form1 form(app::Settings::builtIn());
    form.Form_Load();
    form.show();
    return QApplication::exec();
}
