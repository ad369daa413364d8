// layoutshot --out file.png: the README's example button in a layout beside a QPushButton, resting and with
// the keyboard focus, on a screen of device pixel ratio 1 and on one of ratio 2, side by side. Each ratio is
// shot by the program run again with that screen scale (layoutshot --ratio r --part file.png).
#include "controls/glossbutton/gloss_button.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <cstdio>

namespace {

int fail(const QString& message)
{
    std::fprintf(stderr, "layoutshot: %s\n", qPrintable(message));
    return 1;
}

// One row: the README's button beside a push button.
controls::GlossButton* addRow(QVBoxLayout& column, QWidget& window, const QString& note)
{
    auto* row = new QHBoxLayout;
    column.addLayout(row);
    auto* send = new controls::GlossButton(&window);
    send->setStyle(controls::StyleCapsuleA);
    send->setColorScheme(controls::SchemeBlue);
    send->setCaption(QStringLiteral("&Send"));
    row->addWidget(send);
    row->addWidget(new QPushButton(QStringLiteral("&Cancel"), &window));
    row->addWidget(new QLabel(note, &window));
    row->addStretch();
    return send;
}

// The window at this process's screen scale.
QImage shootWindow()
{
    QWidget window;
    auto* column = new QVBoxLayout(&window);
    addRow(*column, window, QStringLiteral("resting"));
    controls::GlossButton* focused = addRow(*column, window, QStringLiteral("keyboard focus"));
    window.show();
    window.activateWindow();
    // The focus comes by the keyboard, as Tab gives it.
    focused->setFocus(Qt::TabFocusReason);
    window.setAttribute(Qt::WA_KeyboardFocusChange);
    QApplication::processEvents();
    return window.grab().toImage();
}

} // namespace

int main(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const int ratioAt = static_cast<int>(arguments.indexOf(QStringLiteral("--ratio")));
    if (ratioAt > 0 && ratioAt + 1 < arguments.size())
        qputenv("QT_SCALE_FACTOR", arguments[ratioAt + 1].toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Shoots the README's button beside a QPushButton at ratios 1 and 2."));
    parser.addHelpOption();
    const QCommandLineOption out(QStringLiteral("out"), QStringLiteral("PNG file to write."), QStringLiteral("file"));
    const QCommandLineOption ratio(QStringLiteral("ratio"), QStringLiteral("Shoot at this device pixel ratio only."),
                                   QStringLiteral("r"));
    const QCommandLineOption part(QStringLiteral("part"), QStringLiteral("PNG file for one ratio's shot."), QStringLiteral("file"));
    parser.addOptions({out, ratio, part});
    parser.process(arguments);

    if (parser.isSet(part))
        return shootWindow().save(parser.value(part), "PNG") ? 0 : fail(QStringLiteral("cannot write the shot"));
    if (!parser.isSet(out))
        return fail(QStringLiteral("--out is required"));

    QTemporaryDir scratch;
    QList<QImage> shots;
    for (const QString r : {QStringLiteral("1"), QStringLiteral("2")}) {
        const QString file = scratch.filePath(QStringLiteral("ratio-%1.png").arg(r));
        if (QProcess::execute(QCoreApplication::applicationFilePath(), {QStringLiteral("--ratio"), r, QStringLiteral("--part"), file}) != 0)
            return fail(QStringLiteral("the shot at ratio %1 failed").arg(r));
        shots << QImage(file);
    }
    // Side by side, each under its ratio, in device pixels as a screen of that ratio shows them.
    constexpr int kGap = 16;
    constexpr int kLabel = 22;
    const int width = shots[0].width() + kGap + shots[1].width();
    const int height = kLabel + std::max(shots[0].height(), shots[1].height());
    QImage sheet(width, height, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    int x = 0;
    for (int i = 0; i < shots.size(); ++i) {
        painter.drawText(QRect(x, 0, shots[i].width(), kLabel), Qt::AlignLeft | Qt::AlignVCenter,
                         QStringLiteral("device pixel ratio %1").arg(i + 1));
        painter.drawImage(x, kLabel, shots[i]);
        x += shots[i].width() + kGap;
    }
    painter.end();
    return sheet.save(parser.value(out), "PNG") ? 0 : fail(QStringLiteral("cannot write %1").arg(parser.value(out)));
}
