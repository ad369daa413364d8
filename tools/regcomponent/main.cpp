// regcomponent [--system] [/u] <library>: calls the library's DllRegisterServer, or with /u its
// DllUnregisterServer, so that hosts find its controls in the component registry, as an installer does.
// No QCoreApplication: the library is loaded into a plain process, as an installer would load it, and
// first into a child process of its own, so a library that throws or crashes in its start-up is refused
// with a message instead of taking regcomponent down.
#include "platform/components/component_loader.h"
#include "platform/components/component_registry.h"
#include "platform/components/module_file.h"
#include "platform/components/test_load.h"

#include <QFile>
#include <QFileInfo>
#include <QString>

#include <cstdio>
#include <optional>

namespace {

using platform::components::ComponentRegistry;
using platform::components::RegistrationAction;

constexpr char kUsage[] =
    "usage: regcomponent [--system] [/u] <library>\n"
    "       regcomponent --help\n";

constexpr char kHelp[] =
    "Registers a hostable control library, such as the banner library libtavoline.so, so that programs\n"
    "find its controls: it loads the library and calls its DllRegisterServer. First it test-loads the\n"
    "library in a separate process; a library that fails there (its start-up code throws or crashes, an\n"
    "export is missing, or its class objects are not sound) is refused and nothing is registered.\n"
    "\n"
    "  /u, -u, --unregister  remove the registration instead (DllUnregisterServer); only entries that\n"
    "                        point at this very file are removed, another copy's registration stays\n"
    "  --system              use the system-wide registry of this installation, for every user:\n"
    "                        <prefix>/share/sorivan/components.ini beside the bin folder of regcomponent\n"
    "                        (needs write access there, usually root)\n"
    "  --help                show this text\n"
    "\n"
    "Without --system the library is registered for you alone, in $XDG_DATA_HOME/sorivan/components.ini\n"
    "(default ~/.local/share). Your own registration wins over the system-wide one; programs also read\n"
    "sorivan/components.ini in every folder of $XDG_DATA_DIRS.\n";

int usage(const char* problem = nullptr)
{
    if (problem)
        std::fprintf(stderr, "regcomponent: %s\n", problem);
    std::fputs(kUsage, stderr);
    std::fputs("Try 'regcomponent --help' for more.\n", stderr);
    // Status 2 marks a usage error, apart from 1 for a failed registration and 0 for success or
    // help.
    return 2;
}

// The returned QByteArray is a temporary, so constData() on it stays valid only to the end of the
// full expression, which is why each use sits inside the print call.
QByteArray local(const QString& text) { return text.toLocal8Bit(); }

} // namespace

int main(int argc, char** argv)
{
    // The child side of the test load below.
    if (const std::optional<int> tested = platform::components::testLoadIfAsked(argc, argv))
        return *tested;

    RegistrationAction action = RegistrationAction::Register;
    bool system = false;
    QString library;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        // Help is checked per argument as it is reached, so a bad option that comes before it
        // still ends in the usage error, while help that comes first prints to stdout and exits 0
        // whatever follows.
        if (arg == QLatin1String("--help") || arg == QLatin1String("-h") || arg == QLatin1String("/?")) {
            std::fputs(kUsage, stdout);
            std::fputs("\n", stdout);
            std::fputs(kHelp, stdout);
            return 0;
        }
        // Options may come before or after the library. Only /u ignores case, so /U also
        // unregisters, but -U does not. A library whose name starts with '-' is taken for an
        // option unless written as ./-name.
        if (arg.compare(QLatin1String("/u"), Qt::CaseInsensitive) == 0 || arg == QLatin1String("-u")
            || arg == QLatin1String("--unregister"))
            action = RegistrationAction::Unregister;
        else if (arg == QLatin1String("--system"))
            system = true;
        else if (arg.startsWith(QLatin1Char('-')))
            return usage(local(QStringLiteral("unknown option %1").arg(arg)).constData());
        else if (library.isEmpty() && !arg.isEmpty())
            library = arg;
        else
            return usage("give exactly one library");
    }
    if (library.isEmpty())
        return usage("give the library to register");

    // The library writes where this process tells it: the system-wide file, or the user's own.
    const QString file = system ? ComponentRegistry::installationFilePath() : ComponentRegistry::userFilePath();
    // Nothing has been loaded yet, so bailing out here leaves both registries untouched.
    if (file.isEmpty()) {
        std::fputs("regcomponent: cannot tell where this installation's registry is\n", stderr);
        return 1;
    }
    // This is set before the library is loaded at all, in the child or here, so whichever file was
    // chosen is the one every load sees.
    qputenv(platform::components::kRegistryFileVariable, QFile::encodeName(file));
    const ComponentRegistry registry(file);

    // Registry entries are looked up by the absolute path, so "lib.so" run in /opt/x is both
    // checked and registered as /opt/x/lib.so.
    const QString path = QFileInfo(library).absoluteFilePath();
    // This is taken before the export runs, so that after an unregister the code can tell
    // "removed" from "there was nothing to remove".
    const bool wasRegistered = !registry.classesOf(path).isEmpty();
    // The child is this same executable, caught by testLoadIfAsked at the top of main. Only if it
    // reports ok is the library loaded into this process.
    const platform::components::TestLoad tested = platform::components::testLoadInChild(path, platform::components::executableFile());
    if (!tested.ok) {
        std::fprintf(stderr, "regcomponent: %s\n", local(tested.error).constData());
        return 1;
    }
    QString error;
    if (!platform::components::runRegistrationExport(path, action, &error)) {
        std::fprintf(stderr, "regcomponent: %s\n", local(error).constData());
        // The write-access hint is given only for --system and only when the file is not writable;
        // a failure in the user's own file shows just the export's error.
        if (system && !QFileInfo(file).isWritable())
            std::fprintf(stderr, "regcomponent: writing %s needs write access there (run it as root)\n", local(file).constData());
        return 1;
    }
    // The export's success is not taken on trust: the registry is checked again for this path.
    const bool isRegistered = !registry.classesOf(path).isEmpty();

    // Register needs at least one entry afterwards. Unregister has three outcomes: entries left is
    // a failure (1); none before and none after gives status 0 with "nothing was removed"; entries
    // before and none after is the real removal.
    if (action == RegistrationAction::Register) {
        if (!isRegistered) {
            std::fprintf(stderr, "regcomponent: DllRegisterServer in %s reported success but registered nothing in %s\n",
                         local(path).constData(), local(file).constData());
            return 1;
        }
        std::printf("regcomponent: registered %s in %s\n", local(path).constData(), local(file).constData());
        return 0;
    }
    if (isRegistered) {
        std::fprintf(stderr, "regcomponent: DllUnregisterServer in %s reported success but left its entries in %s\n",
                     local(path).constData(), local(file).constData());
        return 1;
    }
    if (!wasRegistered) {
        std::printf("regcomponent: %s was not registered in %s; nothing was removed\n", local(path).constData(),
                    local(file).constData());
        return 0;
    }
    std::printf("regcomponent: removed the registration of %s from %s\n", local(path).constData(), local(file).constData());
    return 0;
}
