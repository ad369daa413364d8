// Shows the form with its designed button and one made in code, presses the designed one as assistive
// technology does and checks what the window shows. consumer [--shot file.png] saves the window.
#include "ui_consumer_form.h"

#include <glossbutton/gloss_button.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    Ui::ConsumerForm ui;
    ui.setupUi(&window);

    auto* quit = new controls::GlossButton(&window);
    quit->setGeometry(145, 10, 121, 41);
    quit->setStyle(controls::StyleRoundedQuarter);
    quit->setColorScheme(controls::SchemeGreen);
    quit->setForeColor(0x00FFFFFF);
    quit->setCaption(QStringLiteral("&Quit"));

    int clicks = 0;
    QObject::connect(ui.sendButton, &controls::GlossButton::Click, [&clicks] { ++clicks; });
    window.show();
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(ui.sendButton);
    if (accessible && accessible->actionInterface())
        accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());

    const QImage shown = window.grab().toImage();
    if (argc == 3 && std::strcmp(argv[1], "--shot") == 0)
        shown.save(QString::fromLocal8Bit(argv[2]));
    // The blue preset's face in the designed button, the green one's in the other.
    const QColor send = shown.pixelColor(ui.sendButton->geometry().center() + QPoint(-45, 0));
    const QColor other = shown.pixelColor(quit->geometry().center() + QPoint(-45, 0));
    const bool faces = send.blue() > send.red() + 40 && other.green() > other.red() + 40;
    std::printf("consumer: %s and %s, %d click(s), faces %s\n", qPrintable(ui.sendButton->Caption()),
                qPrintable(quit->Caption()), clicks, faces ? "painted" : "missing");
    return clicks == 1 && faces && accessible && accessible->text(QAccessible::Name) == QStringLiteral("Send") ? 0 : 1;
}
