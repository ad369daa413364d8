// windowshot <out.png>: opens the main window against the demo club on a free loopback port, fetches
// the member list, waits for the first member's request form to be filled in, and saves the window.
#include "app/main_window/form1.h"
#include "app/main_window/list_box.h"
#include "controls/glossbutton/gloss_button.h"
#include "platform/desktop/fonts.h"
#include "platform/web/web_engine_setup.h"
#include "platform/web/web_pane.h"
#include "tools/democlub/server.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QTimer>

#include <cstdio>
#include <functional>

namespace {

bool waitUntil(const std::function<bool()>& condition, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QEventLoop loop;
        QTimer::singleShot(20, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("usage: windowshot <out.png>\n", stderr);
        return 2;
    }
    if (qgetenv("QT_QPA_PLATFORM").isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    platform::web::prepareWebEngine();
    QApplication application(argc, argv);
    platform::installFontSubstitutions();

    democlub::Server club;
    if (club.start(0) == 0) {
        std::fputs("windowshot: the demo club could not start\n", stderr);
        return 1;
    }
    club.setDefaultBoard();
    club.setAutoSignIn("20071234");

    app::Form1 form(app::Settings::forLocalClub(static_cast<quint16>(club.port())));
    form.Form_Load();
    form.show();
    waitUntil([&] { return !form.w2->isLoading() && !form.ad1->isLoading(); }, 15000);
    form.Command1_Click();
    const bool ready = waitUntil([&] { return form.List1->ListIndex() == 0 && !form.w2->isLoading() && form.Command1->Enabled(); }, 30000);
    // Let the filled-in page and the images paint.
    waitUntil([] { return false; }, 1500);

    const QImage shot = form.grab().toImage();
    club.stop();
    if (!ready || !shot.save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "windowshot: could not make %s\n", argv[1]);
        return 1;
    }
    return 0;
}
