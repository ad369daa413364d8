/*
 * Loads a component library with dlopen, finds its exports with dlsym, and asks its
 * DllGetClassObject export for a class object. classObjectOf builds on findExport and callLibrary,
 * then checks the returned pointer in stages: alignment and placement in a readable segment of the
 * library, a leading 64-bit mark, and a createInstance that points into the library's executable
 * code. Each failed step writes a text into *error and returns null, so error must not be null.
 */
#include "platform/components/library_calls.h"

#include "platform/components/module_file.h"

#include <QFile>
#include <QFileInfo>

#include <cstdint>
#include <cstring>

#include <dlfcn.h>

namespace platform::components {

// Eight hex digits padded with zeros, e.g. 5 gives "0x00000005".
QString hresultText(HResult result) { return QStringLiteral("0x%1").arg(static_cast<quint32>(result), 8, 16, QLatin1Char('0')); }

void* openLibrary(const QString& path, QString* error)
{
    const QFileInfo info(path);
    // A missing file gets its own message instead of dlopen's text.
    if (!info.isFile()) {
        *error = QStringLiteral("the library %1 does not exist (it was moved or deleted: register it again)").arg(path);
        return nullptr;
    }
    // Clears any earlier loader error so that the one read after a failed dlopen belongs to this
    // call.
    dlerror();
    // RTLD_NOW resolves every symbol at load, so an unresolved one fails here and not in a later
    // call; RTLD_LOCAL keeps the library's symbols from resolving other libraries' references.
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
    // A symbol whose address is null also counts as missing.
    void* symbol = dlsym(library, name);
    if (!symbol)
        *error = QStringLiteral("%1 is not a component library: it has no %2").arg(path, QLatin1String(name));
    return symbol;
}

const ClassFactory* classObjectOf(void* library, const QString& path, const QString& classId, QString* error)
{
    // findExport has already written the error text when this is null.
    auto getClassObject = reinterpret_cast<DllGetClassObjectFunction>(findExport(library, kDllGetClassObject, path, error));
    if (!getClassObject)
        return nullptr;
    void* object = nullptr;
    HResult got = kFail;
    // The bytes must outlive the call below, which receives a pointer into them.
    const QByteArray classKey = classId.toLatin1();
    if (!callLibrary(QStringLiteral("DllGetClassObject in %1").arg(path),
                     [&] { got = getClassObject(classKey.constData(), kClassFactoryInterfaceId, &object); }, error))
        return nullptr;
    if (!succeeded(got) || !object) {
        *error = QStringLiteral("the library %1 does not provide the class %2 (%3)").arg(path, classId, hresultText(got));
        return nullptr;
    }
    // Nothing is read from the object before it is known to lie in the library: a wild pointer is only a number.
    const QString notOne = QStringLiteral("the library %1 handed back something that is not a class object for the class %2").arg(path, classId);
    // Alignment is checked first; liesInLibrary compares addresses only, so the object is still
    // untouched here.
    if (reinterpret_cast<std::uintptr_t>(object) % alignof(ClassFactory) != 0
        || !liesInLibrary(library, object, sizeof(ClassFactory), SegmentUse::Read)) {
        *error = notOne + QStringLiteral(" (it does not lie in the library)");
        return nullptr;
    }
    std::uint64_t mark = 0;
    // Reads the object's first eight bytes as the mark without assuming anything else about them.
    std::memcpy(&mark, object, sizeof mark);
    if (mark != kClassFactoryMark) {
        *error = notOne;
        return nullptr;
    }
    const auto* factory = static_cast<const ClassFactory*>(object);
    // Only the first byte of createInstance is tested, and it must lie in an executable segment of
    // this same library.
    if (!factory->createInstance || !liesInLibrary(library, reinterpret_cast<const void*>(factory->createInstance), 1, SegmentUse::Run)) {
        *error = notOne + QStringLiteral(" (it makes controls with code outside the library)");
        return nullptr;
    }
    return factory;
}

} // namespace platform::components
