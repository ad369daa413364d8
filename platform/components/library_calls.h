#pragma once
// Calling into a component library that cannot be trusted: opening it, finding its exports, calling them
// so that whatever they throw stops at the boundary, and taking a class object from it only when it is one.
#include "platform/components/component_abi.h"

#include <QString>

#include <exception>

namespace platform::components {

// The library opened for good (its controls' code and Qt type information must outlive every control);
// null with an error text when it is missing or cannot be loaded.
void* openLibrary(const QString& path, QString* error);

// The export of that name; null with an error text when the library lacks it.
void* findExport(void* library, const char* name, const QString& path, QString* error);

// Runs a call into a library. Whatever it throws becomes the error text "<what> failed: ...".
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

// Asks the library for the class object of classId; null with an error text when it gives none, throws,
// or hands back anything but a class object that lies in the library itself, carries the mark and
// makes controls with code of the library's own.
const ClassFactory* classObjectOf(void* library, const QString& path, const QString& classId, QString* error);

QString hresultText(HResult result);

} // namespace platform::components
