// Starts either the program's main window or a minimal window with three browser panes, and prints one
// line when the window is on screen: the resident memory of the process and of its helper processes.
#include "app/main_window/form1.h"
#include "app/main_window/program_language.h"
#include "platform/desktop/fonts.h"
#include "platform/web/web_engine_setup.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QTimer>
#include <QFile>
#include <QTest>
#include <QWebEngineView>

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

// Resident kilobytes of a process ("VmRSS"), and its peak ("VmHWM").
qint64 statusKb(const QString& pid, const char* field)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qsizetype(std::strlen(field))).trimmed().split(' ').first().toLongLong();
    }
    return 0;
}

// The process and every process below it.
QStringList processTree(const QString& root)
{
    QStringList tree{root};
    for (int i = 0; i < tree.size(); ++i) {
        QFile children(QStringLiteral("/proc/%1/task/%1/children").arg(tree[i]));
        if (children.open(QIODevice::ReadOnly))
            for (const QByteArray& child : children.readAll().split(' '))
                if (!child.trimmed().isEmpty())
                    tree << QString::fromLatin1(child.trimmed());
    }
    return tree;
}

} // namespace

int main(int argc, char** argv)
{
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray("sorivan");
    platform::web::prepareWebEngine();
    QApplication application(argc, argv);
    platform::installFontSubstitutions();
    if (mode == "sorivan")
        app::useProgramLanguage();

    std::unique_ptr<QWidget> window;
    if (mode == "baseline") {
        window = std::make_unique<QWidget>();
        window->resize(591, 431);
        for (int i = 0; i < 3; ++i) {
            auto* view = new QWebEngineView(window.get());
            view->setGeometry(i * 197, 0, 197, 431);
            view->setUrl(QUrl(QStringLiteral("about:blank")));
        }
    } else {
        auto form = std::make_unique<app::Form1>(app::Settings::builtIn());
        form->Form_Load();
        window = std::move(form);
    }
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get(), 30000))
        return 2;
    // The line marks the moment the window is shown; memory is read when the panes have settled.
    std::printf("shown\n");
    std::fflush(stdout);
    // The panes go on loading under the event loop before memory is read.
    QEventLoop settle;
    QTimer::singleShot(1000, &settle, &QEventLoop::quit);
    settle.exec();
    qint64 treeKb = 0;
    const QString self = QString::number(QCoreApplication::applicationPid());
    for (const QString& pid : processTree(self))
        treeKb += statusKb(pid, "VmRSS:");
    std::printf("memory %lld %lld\n", static_cast<long long>(statusKb(self, "VmHWM:")), static_cast<long long>(treeKb));
    std::fflush(stdout);
    return 0;
}
