// regcomponent [/u] <library>: calls the library's DllRegisterServer, or with /u its
// DllUnregisterServer, so that hosts find its controls in the component registry.
// No QCoreApplication: the library is loaded into a plain process, as an installer would load it.
#include "platform/components/component_loader.h"

#include <QFileInfo>
#include <QString>

#include <cstdio>

namespace {

int usage()
{
    std::fputs("usage: regcomponent [/u] <library>\n"
               "  registers the hostable control library in the component registry; /u removes it\n",
               stderr);
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    using platform::components::RegistrationAction;
    RegistrationAction action = RegistrationAction::Register;
    QString library;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg.compare(QLatin1String("/u"), Qt::CaseInsensitive) == 0 || arg == QLatin1String("-u"))
            action = RegistrationAction::Unregister;
        else if (library.isEmpty() && !arg.isEmpty())
            library = arg;
        else
            return usage();
    }
    if (library.isEmpty())
        return usage();

    const QString path = QFileInfo(library).absoluteFilePath();
    const char* entry = action == RegistrationAction::Register ? "DllRegisterServer" : "DllUnregisterServer";
    QString error;
    if (!platform::components::runRegistrationExport(path, action, &error)) {
        std::fprintf(stderr, "regcomponent: %s\n", error.toLocal8Bit().constData());
        return 1;
    }
    std::printf("%s in %s succeeded.\n", entry, path.toLocal8Bit().constData());
    return 0;
}
