// Shows the form with its designed button and, in a row beside a QPushButton, the README's button made in
// code; uses them as a person does (the space bar, Enter, the accessible press) and checks what the window
// shows, at the screen's device pixel ratio (QT_SCALE_FACTOR=2 gives a screen of ratio 2).
// consumer [--shot file.png] saves the window.
#include "ui_consumer_form.h"

#include <glossbutton/gloss_button.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include <cstdio>
#include <cstring>

namespace {

bool failed = false;

void check(bool ok, const char* what)
{
    std::printf("consumer: %s: %s\n", what, ok ? "yes" : "NO");
    failed = failed || !ok;
}

void key(QWidget* to, QEvent::Type type, Qt::Key k)
{
    QKeyEvent event(type, k, Qt::NoModifier, k == Qt::Key_Space ? QStringLiteral(" ") : QString());
    QApplication::sendEvent(to, &event);
}

// 2 by 2 blocks of device pixels in the image that are not all one colour: none in a picture scaled up
// from one pixel to four.
int unevenBlocks(const QImage& image)
{
    int uneven = 0;
    for (int y = 0; y + 1 < image.height(); y += 2) {
        for (int x = 0; x + 1 < image.width(); x += 2) {
            const QRgb p = image.pixel(x, y);
            if (image.pixel(x + 1, y) != p || image.pixel(x, y + 1) != p || image.pixel(x + 1, y + 1) != p)
                ++uneven;
        }
    }
    return uneven;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    auto* column = new QVBoxLayout(&window);
    auto* designed = new QWidget(&window);
    Ui::ConsumerForm ui;
    ui.setupUi(designed);
    // The form places its button itself: the layout keeps the form's designed size.
    designed->setMinimumSize(designed->size());
    column->addWidget(designed);

    // The README's example, in a row beside a QPushButton.
    auto* row = new QHBoxLayout;
    column->addLayout(row);
    auto* send = new controls::GlossButton(&window);
    send->setStyle(controls::StyleCapsuleA);
    send->setColorScheme(controls::SchemeBlue);
    send->setCaption(QStringLiteral("&Send"));
    auto* cancel = new QPushButton(QStringLiteral("&Cancel"), &window);
    row->addWidget(send);
    row->addWidget(cancel);
    row->addStretch();

    int designedClicks = 0;
    int sendClicks = 0;
    QObject::connect(ui.sendButton, &controls::GlossButton::Click, [&designedClicks] { ++designedClicks; });
    QObject::connect(send, &controls::GlossButton::Click, [&sendClicks] { ++sendClicks; });
    window.show();
    QApplication::processEvents();

    // In the layout at its natural size, as high as the push button and at least as wide.
    check(send->size() == send->sizeHint() && send->minimumSizeHint() == send->sizeHint(), "natural size in a layout");
    check(send->height() == cancel->height() && send->width() >= cancel->width(), "beside the push button");

    // The space bar and Enter click it once each, on their release.
    send->setFocus();
    key(send, QEvent::KeyPress, Qt::Key_Space);
    const bool noClickYet = sendClicks == 0;
    key(send, QEvent::KeyRelease, Qt::Key_Space);
    check(noClickYet && sendClicks == 1, "space clicks on release");
    key(send, QEvent::KeyPress, Qt::Key_Return);
    key(send, QEvent::KeyRelease, Qt::Key_Return);
    check(sendClicks == 2, "enter clicks");

    // Assistive technology presses the designed button.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(ui.sendButton);
    if (accessible && accessible->actionInterface())
        accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    check(designedClicks == 1 && accessible && accessible->text(QAccessible::Name) == QStringLiteral("Send"),
          "accessible press");

    // The faces: the blue preset in both buttons, painted for the screen's device pixels.
    const double ratio = window.devicePixelRatioF();
    send->clearFocus();
    const QImage face = send->grab().toImage();
    const QImage shown = window.grab().toImage();
    if (argc == 3 && std::strcmp(argv[1], "--shot") == 0)
        shown.save(QString::fromLocal8Bit(argv[2]));
    const QColor designedFace = designed->grab().toImage().pixelColor(
        (ui.sendButton->geometry().center() + QPoint(-45, 0)) * ratio);
    const QColor sendFace = face.pixelColor(QPoint(send->width() / 4, send->height() / 2) * ratio);
    check(designedFace.blue() > designedFace.red() + 40 && sendFace.blue() > sendFace.red() + 40, "faces painted");
    check(face.size() == send->size() * ratio, "face has the device pixels");
    if (ratio == 2.0)
        check(unevenBlocks(face) > 0, "face painted for the device pixels, not scaled up");
    std::printf("consumer: device pixel ratio %g, %s\n", ratio, failed ? "FAILED" : "passed");
    return failed ? 1 : 0;
}
