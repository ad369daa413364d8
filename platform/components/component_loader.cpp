#include "platform/components/component_loader.h"

#include "platform/components/component_abi.h"

#include <QFile>
#include <QFileInfo>
#include <QWidget>

#include <dlfcn.h>

namespace platform::components {
namespace {

QString hex(HResult result) { return QStringLiteral("0x%1").arg(static_cast<quint32>(result), 8, 16, QLatin1Char('0')); }

// Libraries are never closed: their controls' code and Qt type information must outlive every control.
void* openLibrary(const QString& path, QString* error)
{
    const QFileInfo info(path);
    if (!info.isFile()) {
        *error = QStringLiteral("the library %1 does not exist (it was moved or deleted: register it again)").arg(path);
        return nullptr;
    }
    dlerror();
    void* handle = dlopen(QFile::encodeName(info.absoluteFilePath()).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* reason = dlerror();
        *error = QStringLiteral("cannot open the library %1: %2").arg(path, QString::fromLocal8Bit(reason ? reason : "unknown error"));
    }
    return handle;
}

void* findExport(void* library, const char* name, const QString& path, QString* error)
{
    dlerror();
    void* symbol = dlsym(library, name);
    if (!symbol)
        *error = QStringLiteral("%1 is not a component library: it has no %2").arg(path, QLatin1String(name));
    return symbol;
}

} // namespace

ControlCreation createControl(const QString& classId, const QString& interfaceId, QWidget* container,
                              const ComponentRegistry& registry)
{
    ControlCreation result;
    const auto path = registry.libraryOf(classId);
    if (!path) {
        result.error = QStringLiteral("the class %1 is not registered in %2").arg(classId, registry.filePaths().join(QStringLiteral(", ")));
        return result;
    }
    void* library = openLibrary(*path, &result.error);
    if (!library)
        return result;
    auto getClassObject = reinterpret_cast<DllGetClassObjectFunction>(findExport(library, kDllGetClassObject, *path, &result.error));
    if (!getClassObject)
        return result;

    void* object = nullptr;
    const QByteArray classKey = classId.toLatin1();
    const HResult got = getClassObject(classKey.constData(), kClassFactoryInterfaceId, &object);
    if (!succeeded(got) || !object) {
        result.error = QStringLiteral("the library %1 does not provide the class %2 (%3)").arg(*path, classId, hex(got));
        return result;
    }
    const QByteArray interfaceKey = interfaceId.toLatin1();
    result.control = static_cast<ClassFactory*>(object)->createInstance(container, interfaceKey.constData());
    if (!result.control)
        result.error = QStringLiteral("the class %1 of %2 made no control with the interface %3").arg(classId, *path, interfaceId);
    return result;
}

bool runRegistrationExport(const QString& libraryPath, RegistrationAction action, QString* error)
{
    QString reason;
    const char* name = action == RegistrationAction::Register ? kDllRegisterServer : kDllUnregisterServer;
    HResult outcome = kFail;
    if (void* library = openLibrary(libraryPath, &reason)) {
        if (auto entry = reinterpret_cast<DllRegisterServerFunction>(findExport(library, name, libraryPath, &reason))) {
            outcome = entry();
            if (!succeeded(outcome))
                reason = QStringLiteral("%1 in %2 failed with %3").arg(QLatin1String(name), libraryPath, hex(outcome));
        }
    }
    if (error)
        *error = reason;
    return reason.isEmpty();
}

} // namespace platform::components
