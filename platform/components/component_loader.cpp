/*
 * createControl goes from class identifier to control in steps. The registry gives the library
 * path, and relative paths are refused. openLibrary, classObjectOf and callLibrary around
 * createInstance are each handed result.error, and a failing step returns result as it stands.
 * runRegistrationExport opens the library, finds the register or unregister export and calls it,
 * gathering any failure into one reason.
 */
#include "platform/components/component_loader.h"

#include "platform/components/component_abi.h"
#include "platform/components/library_calls.h"

#include <QFileInfo>
#include <QWidget>

namespace platform::components {

ControlCreation createControl(const QString& classId, const QString& interfaceId, QWidget* container,
                              const ComponentRegistry& registry)
{
    ControlCreation result;
    const auto path = registry.libraryOf(classId);
    if (!path) {
        result.error = QStringLiteral("the class %1 is not registered in %2").arg(classId, registry.filePaths().join(QStringLiteral(", ")));
        return result;
    }
    // A relative path would be looked up from wherever the host happens to run.
    if (QFileInfo(*path).isRelative()) {
        result.error = QStringLiteral("the library %1 registered for the class %2 is not an absolute path (register it again)")
                           .arg(*path, classId);
        return result;
    }
    void* library = openLibrary(*path, &result.error);
    if (!library)
        return result;
    const ClassFactory* factory = classObjectOf(library, *path, classId, &result.error);
    if (!factory)
        return result;
    // The Latin-1 copy lives in a local so its pointer stays valid for the whole library call.
    const QByteArray interfaceKey = interfaceId.toLatin1();
    const QString making = QStringLiteral("making a control of the class %1 in %2").arg(classId, *path);
    if (!callLibrary(making, [&] { result.control = factory->createInstance(container, interfaceKey.constData()); }, &result.error))
        return result;
    if (!result.control)
        result.error = QStringLiteral("the class %1 of %2 made no control with the interface %3").arg(classId, *path, interfaceId);
    return result;
}

bool runRegistrationExport(const QString& libraryPath, RegistrationAction action, QString* error)
{
    QString reason;
    // Both exports share one signature, so the register function type serves for either.
    const char* name = action == RegistrationAction::Register ? kDllRegisterServer : kDllUnregisterServer;
    if (void* library = openLibrary(libraryPath, &reason)) {
        if (auto entry = reinterpret_cast<DllRegisterServerFunction>(findExport(library, name, libraryPath, &reason))) {
            HResult outcome = kFail;
            const QString call = QStringLiteral("%1 in %2").arg(QLatin1String(name), libraryPath);
            // reason stays empty only if every step worked; succeeded counts kFalse (1) as
            // success, while a negative result such as kFail gets its own text.
            if (callLibrary(call, [&] { outcome = entry(); }, &reason) && !succeeded(outcome))
                reason = QStringLiteral("%1 failed with %2").arg(call, hresultText(outcome));
        }
    }
    if (error)
        *error = reason;
    return reason.isEmpty();
}

} // namespace platform::components
