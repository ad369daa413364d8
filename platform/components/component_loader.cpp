#include "platform/components/component_loader.h"

#include "platform/components/component_abi.h"

#include <QFile>
#include <QFileInfo>
#include <QWidget>

#include <cstdint>
#include <cstring>
#include <exception>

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

// Calls into a library. Whatever it throws stops at this boundary and becomes the error text "<what> failed: ...".
template <typename Call>
bool callLibrary(const QString& what, Call&& call, QString* error)
{
    try {
        call();
        return true;
    } catch (const std::exception& thrown) {
        *error = QStringLiteral("%1 failed: %2").arg(what, QString::fromLocal8Bit(thrown.what()));
    } catch (...) {
        *error = QStringLiteral("%1 failed with an exception that tells nothing").arg(what);
    }
    return false;
}

// Whether what a library handed back as a class object is one. Read as bytes first: it may be anything.
const ClassFactory* asClassObject(const void* object)
{
    if (!object || reinterpret_cast<std::uintptr_t>(object) % alignof(ClassFactory) != 0)
        return nullptr;
    std::uint64_t mark = 0;
    std::memcpy(&mark, object, sizeof mark);
    if (mark != kClassFactoryMark)
        return nullptr;
    const auto* factory = static_cast<const ClassFactory*>(object);
    return factory->createInstance ? factory : nullptr;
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
    // A relative path would be looked up from wherever the host happens to run.
    if (QFileInfo(*path).isRelative()) {
        result.error = QStringLiteral("the library %1 registered for the class %2 is not an absolute path (register it again)")
                           .arg(*path, classId);
        return result;
    }
    void* library = openLibrary(*path, &result.error);
    if (!library)
        return result;
    auto getClassObject = reinterpret_cast<DllGetClassObjectFunction>(findExport(library, kDllGetClassObject, *path, &result.error));
    if (!getClassObject)
        return result;

    void* object = nullptr;
    HResult got = kFail;
    const QByteArray classKey = classId.toLatin1();
    const QString call = QStringLiteral("DllGetClassObject in %1").arg(*path);
    if (!callLibrary(call, [&] { got = getClassObject(classKey.constData(), kClassFactoryInterfaceId, &object); }, &result.error))
        return result;
    if (!succeeded(got) || !object) {
        result.error = QStringLiteral("the library %1 does not provide the class %2 (%3)").arg(*path, classId, hex(got));
        return result;
    }
    const ClassFactory* factory = asClassObject(object);
    if (!factory) {
        result.error = QStringLiteral("the library %1 handed back something that is not a class object for the class %2").arg(*path, classId);
        return result;
    }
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
    const char* name = action == RegistrationAction::Register ? kDllRegisterServer : kDllUnregisterServer;
    if (void* library = openLibrary(libraryPath, &reason)) {
        if (auto entry = reinterpret_cast<DllRegisterServerFunction>(findExport(library, name, libraryPath, &reason))) {
            HResult outcome = kFail;
            const QString call = QStringLiteral("%1 in %2").arg(QLatin1String(name), libraryPath);
            if (callLibrary(call, [&] { outcome = entry(); }, &reason) && !succeeded(outcome))
                reason = QStringLiteral("%1 failed with %2").arg(call, hex(outcome));
        }
    }
    if (error)
        *error = reason;
    return reason.isEmpty();
}

} // namespace platform::components
