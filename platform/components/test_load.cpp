/*
 * Test-loads a component library in a child process and turns the way the child ended into a
 * TestLoad. The parent side starts program with the ask flag, the library path and a registry file
 * in a temporary folder; the child side recognises those arguments, and testLoadHere opens the
 * library, checks four exports, registers into the scratch file and checks each registered class
 * object. The child reports by one prefixed line on standard output and its exit code, and the
 * parent accepts a verdict only when the two agree.
 */
#include "platform/components/test_load.h"

#include "platform/components/child_process.h"
#include "platform/components/component_loader.h"
#include "platform/components/component_registry.h"
#include "platform/components/library_calls.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>

namespace platform::components {
namespace {

constexpr char kAsk[] = "--test-load";
constexpr char kVerdict[] = "test-load: ";
constexpr char kPassed[] = "ok";

int verdict(const QString& error)
{
    // E.g. "test-load: ok" with exit code 0, or the error text after the prefix with exit code 1.
    const QByteArray line = kVerdict + (error.isEmpty() ? QByteArray(kPassed) : error.toLocal8Bit()) + '\n';
    std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stdout);
    // Flushed at once so that the line is not lost if the process ends abnormally afterwards.
    std::fflush(stdout);
    return error.isEmpty() ? 0 : 1;
}

int testLoadHere(const QString& path, const QString& scratchRegistry)
{
    QString error;
    void* library = openLibrary(path, &error);
    if (!library)
        return verdict(error);
    // Stops at the first missing export, whose error findExport has written.
    for (const char* name : {kDllGetClassObject, kDllRegisterServer, kDllUnregisterServer, kDllCanUnloadNow}) {
        if (!findExport(library, name, path, &error))
            return verdict(error);
    }
    // Set before registration runs; the classes are then read back from the same scratch file.
    qputenv(kRegistryFileVariable, QFile::encodeName(scratchRegistry));
    if (!runRegistrationExport(path, RegistrationAction::Register, &error))
        return verdict(error);
    const QStringList classes = ComponentRegistry(scratchRegistry).classesOf(path);
    // A library that registers nothing is refused.
    if (classes.isEmpty())
        return verdict(QStringLiteral("DllRegisterServer in %1 registered no class").arg(path));
    for (const QString& classId : classes) {
        if (!classObjectOf(library, path, classId, &error))
            return verdict(error);
    }
    return verdict({});
}

} // namespace

TestLoad testLoadInChild(const QString& libraryPath, const QString& program, std::chrono::milliseconds limit)
{
    // The folder and the registry file in it are removed when scratch goes out of scope, after the
    // child has ended.
    const QTemporaryDir scratch;
    if (!scratch.isValid())
        return {false, QStringLiteral("cannot make a scratch folder to test-load the library %1: %2").arg(libraryPath, scratch.errorString())};
    const ChildEnd end = runChild(program, {QLatin1String(kAsk), libraryPath, scratch.filePath(QStringLiteral("components.ini"))}, limit);
    // E.g. a limit of 30000 ms is shown as "30".
    const QString seconds = QString::number(std::chrono::duration<double>(limit).count());
    switch (end.how) {
    case ChildEnd::How::NotStarted:
        return {false, QStringLiteral("cannot start %1 to test-load the library %2").arg(program, libraryPath)};
    case ChildEnd::How::TimedOut:
        return {false, QStringLiteral("the library %1 did not finish loading within %2 s (tried in a separate process)").arg(libraryPath, seconds)};
    case ChildEnd::How::Signalled:
        return {false, QStringLiteral("the library %1 crashed while it was being test-loaded in a separate process (%2)")
                           .arg(libraryPath, QString::fromLocal8Bit(strsignal(end.code)))};
    case ChildEnd::How::Exited:
        break;
    }
    // The verdict is the child's last line; anything the library printed comes before it.
    const QByteArray output = end.output.trimmed();
    // Trimming drops the final newline first; with no newline, lastIndexOf gives -1 and the whole
    // output is taken.
    const QByteArray last = output.mid(output.lastIndexOf('\n') + 1);
    if (last.startsWith(kVerdict)) {
        const QByteArray said = last.mid(qsizetype(std::strlen(kVerdict)));
        // A pass needs both exit code 0 and "ok"; an error text counts only with a non-zero code,
        // and any mismatch falls through to the message below.
        if (end.code == 0 && said == kPassed)
            return {true, {}};
        if (end.code != 0 && said != kPassed)
            return {false, QString::fromLocal8Bit(said)};
    }
    return {false, QStringLiteral("the library %1 ended the process that test-loaded it (exit code %2)").arg(libraryPath).arg(end.code)};
}

std::optional<int> testLoadIfAsked(int argc, char** argv)
{
    // Exactly three arguments after the program name, the first being the ask flag; anything else
    // lets the program start normally.
    if (argc != 4 || std::strcmp(argv[1], kAsk) != 0)
        return std::nullopt;
    return testLoadHere(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
}

} // namespace platform::components
