#pragma once
// Modules and their exports. The built-in modules "user32", "comctl32" and "kernel32" export the
// window layer's own functions (module names match without regard to case, ".dll" optional; export
// names match exactly); any other name is a shared library found by the dynamic loader. An address
// from a built-in module has the C++ signature of the layer's function of that name.
#include <QString>

namespace platform {

using HMODULE = void*;
using FARPROC = void (*)();

// A module that is already loaded, without taking a reference; 0 when it is not.
HMODULE GetModuleHandle(const QString& moduleName);
// Loads a module (or takes another reference to it); 0 on failure.
HMODULE LoadLibrary(const QString& moduleName);
// An export of a module returned by the two functions above; 0 when there is none.
FARPROC GetProcAddress(HMODULE module, const QString& procName);
// Gives back a reference taken by LoadLibrary.
bool FreeLibrary(HMODULE module);

// Hides (or shows again) an export of a built-in module, as on a system too old to have it.
void setExportWithdrawn(const QString& moduleName, const QString& procName, bool withdrawn);

// Withdraws an export for the life of the object.
class WithdrawnExport {
public:
    WithdrawnExport(QString moduleName, QString procName);
    ~WithdrawnExport();
    WithdrawnExport(const WithdrawnExport&) = delete;
    WithdrawnExport& operator=(const WithdrawnExport&) = delete;

private:
    QString m_Module;
    QString m_Proc;
};

} // namespace platform
