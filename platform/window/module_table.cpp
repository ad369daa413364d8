/*
 * Emulates the platform's module loader. Three built-in modules hand out this layer's own
 * functions as exports; they are found by name without regard to case, with an optional ".dll".
 * Any other name goes to the dynamic loader through dlopen and dlsym. A built-in module's handle
 * is the address of its entry in a static array, so GetProcAddress and FreeLibrary compare a
 * handle with those entries before passing it to dlsym or dlclose. A per-module withdrawn set
 * hides exports, and WithdrawnExport sets and clears it for its own lifetime.
 */
#include "platform/window/module_table.h"

#include "platform/window/mouse_leave.h"
#include "platform/window/window_table.h"

#include <QFile>
#include <QSet>

#include <dlfcn.h>

#include <array>
#include <map>
#include <string>

namespace platform {
namespace {

// Turns any function pointer into the common FARPROC type; a caller must cast it back to the
// function's real signature before calling it.
template <class Function>
FARPROC address(Function* function)
{
    return reinterpret_cast<FARPROC>(function);
}

struct BuiltinModule {
    QString name;
    std::map<QString, FARPROC> exports;
    // Export names that lookups treat as absent, though they stay in exports; setExportWithdrawn
    // adds and removes them.
    QSet<QString> withdrawn;
};

std::array<BuiltinModule, 3>& builtins()
{
    // Built on first call and kept for the whole run, so the addresses of its three entries stay
    // fixed and can serve as module handles.
    static std::array<BuiltinModule, 3> modules{{
        {QStringLiteral("user32"),
         {{QStringLiteral("CallWindowProcA"), address(&CallWindowProc)},
          {QStringLiteral("DestroyWindow"), address(&DestroyWindow)},
          {QStringLiteral("GetWindowLongA"), address(&GetWindowLong)},
          {QStringLiteral("GetWindowThreadProcessId"), address(&GetWindowThreadProcessId)},
          {QStringLiteral("IsWindow"), address(&IsWindow)},
          {QStringLiteral("SendMessageA"), address(&SendMessage)},
          {QStringLiteral("SetWindowLongA"), address(&SetWindowLong)},
          {QStringLiteral("TrackMouseEvent"), address(&TrackMouseEvent)}},
         {}},
        {QStringLiteral("comctl32"), {{QStringLiteral("_TrackMouseEvent"), address(&comctlTrackMouseEvent)}}, {}},
        {QStringLiteral("kernel32"),
         {{QStringLiteral("FreeLibrary"), address(&FreeLibrary)},
          {QStringLiteral("GetCurrentProcessId"), address(&GetCurrentProcessId)},
          {QStringLiteral("GetCurrentThreadId"), address(&GetCurrentThreadId)},
          {QStringLiteral("GetLastError"), address(&GetLastError)},
          {QStringLiteral("GetModuleHandleA"), address(&GetModuleHandle)},
          {QStringLiteral("GetProcAddress"), address(&GetProcAddress)},
          {QStringLiteral("LoadLibraryA"), address(&LoadLibrary)},
          {QStringLiteral("SetLastError"), address(&SetLastError)}},
         {}},
    }};
    return modules;
}

BuiltinModule* builtinNamed(QString name)
{
    // name is a copy, so chopping leaves the caller's string alone; "KERNEL32.DLL" becomes
    // "KERNEL32", which then matches "kernel32".
    if (name.endsWith(QLatin1String(".dll"), Qt::CaseInsensitive))
        name.chop(4);
    for (BuiltinModule& module : builtins()) {
        if (module.name.compare(name, Qt::CaseInsensitive) == 0)
            return &module;
    }
    return nullptr;
}

BuiltinModule* builtinAt(HMODULE handle)
{
    for (BuiltinModule& module : builtins()) {
        // A handle matches a built-in only when it is the address of that entry, as
        // GetModuleHandle and LoadLibrary return it.
        if (static_cast<void*>(&module) == handle)
            return &module;
    }
    return nullptr;
}

} // namespace

HMODULE GetModuleHandle(const QString& moduleName)
{
    if (BuiltinModule* module = builtinNamed(moduleName))
        return module;
    // An empty name matches no built-in and is refused before it reaches dlopen.
    if (moduleName.isEmpty()) {
        SetLastError(ERROR_MOD_NOT_FOUND);
        return nullptr;
    }
    // RTLD_NOLOAD succeeds only for a library already loaded, so nothing new is loaded here.
    void* handle = dlopen(QFile::encodeName(moduleName).constData(), RTLD_LAZY | RTLD_NOLOAD);
    if (!handle) {
        SetLastError(ERROR_MOD_NOT_FOUND);
        return nullptr;
    }
    // The probe took a reference; the module stays loaded through the references others hold.
    dlclose(handle);
    return handle;
}

HMODULE LoadLibrary(const QString& moduleName)
{
    if (BuiltinModule* module = builtinNamed(moduleName))
        return module;
    if (moduleName.isEmpty()) {
        SetLastError(ERROR_MOD_NOT_FOUND);
        return nullptr;
    }
    // RTLD_NOW resolves every symbol at load time, so a library with a missing symbol fails here
    // rather than at a later call; each success adds a reference for FreeLibrary to give back.
    void* handle = dlopen(QFile::encodeName(moduleName).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        SetLastError(ERROR_MOD_NOT_FOUND);
    return handle;
}

FARPROC GetProcAddress(HMODULE module, const QString& procName)
{
    if (!module) {
        SetLastError(ERROR_MOD_NOT_FOUND);
        return nullptr;
    }
    if (BuiltinModule* builtin = builtinAt(module)) {
        const auto it = builtin->exports.find(procName);
        // A withdrawn name fails exactly like an unknown one, with ERROR_PROC_NOT_FOUND.
        if (it == builtin->exports.end() || builtin->withdrawn.contains(procName)) {
            SetLastError(ERROR_PROC_NOT_FOUND);
            return nullptr;
        }
        return it->second;
    }
    // The name reaches dlsym in the local 8-bit encoding.
    void* symbol = dlsym(module, procName.toLocal8Bit().constData());
    if (!symbol)
        SetLastError(ERROR_PROC_NOT_FOUND);
    return reinterpret_cast<FARPROC>(symbol);
}

bool FreeLibrary(HMODULE module)
{
    if (!module)
        return false;
    // A built-in module holds no reference, so freeing one succeeds and changes nothing.
    if (builtinAt(module))
        return true;
    // dlclose returns 0 on success.
    return dlclose(module) == 0;
}

void setExportWithdrawn(const QString& moduleName, const QString& procName, bool withdrawn)
{
    BuiltinModule* module = builtinNamed(moduleName);
    // An unknown module name is ignored; only built-in modules can have exports withdrawn.
    if (!module)
        return;
    if (withdrawn)
        module->withdrawn.insert(procName);
    else
        module->withdrawn.remove(procName);
}

WithdrawnExport::WithdrawnExport(QString moduleName, QString procName)
    : m_Module(std::move(moduleName))
    , m_Proc(std::move(procName))
{
    setExportWithdrawn(m_Module, m_Proc, true);
}

// Withdrawal is a set, not a count: two objects for the same export share one entry, and the first
// one destroyed shows the export again.
WithdrawnExport::~WithdrawnExport()
{
    setExportWithdrawn(m_Module, m_Proc, false);
}

} // namespace platform
