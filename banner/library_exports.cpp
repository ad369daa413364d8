// The four exports of the Tavoline library: its class object, whether it can be unloaded, and its
// own registration in the component registry. Everything else in the library is hidden.
#include "banner/tavoline.h"
#include "banner/tavoline_ids.h"
#include "platform/components/component_abi.h"
#include "platform/components/component_registry.h"
#include "platform/components/module_file.h"

#include <QtGlobal>

#include <atomic>

#define TAVOLINE_EXPORT extern "C" __attribute__((visibility("default")))

using platform::components::ClassFactory;
using platform::components::ClassRegistration;
using platform::components::HResult;

namespace {

// Set for good once a control has been made: the library's copy of the browser code is then connected to
// the host's browser profile, which outlives every control, so the library must stay loaded.
std::atomic<bool> tiedToHost{false};

QWidget* createTavoline(QWidget* container, const char* interfaceId)
{
    if (!platform::components::sameGuid(interfaceId, tavoline::kInterfaceId))
        return nullptr;
    tiedToHost = true;
    return new tavoline::Tavoline(container);
}

const ClassFactory factory{platform::components::kClassFactoryMark, &createTavoline};

// The file this library was loaded from: the path that the registry must point at.
QString libraryPath() { return platform::components::moduleFileContaining(&factory); }

ClassRegistration registration()
{
    ClassRegistration r;
    r.classId = QLatin1String(tavoline::kClassId);
    r.progId = QLatin1String(tavoline::kProgId);
    r.typeLibId = QLatin1String(tavoline::kTypeLibId);
    r.typeLibName = QLatin1String(tavoline::kTypeLibName);
    r.version = QLatin1String(tavoline::kVersion);
    r.libraryPath = libraryPath();
    r.toolboxBitmapId = tavoline::kToolboxBitmapId;
    return r;
}

} // namespace

TAVOLINE_EXPORT HResult DllGetClassObject(const char* classId, const char* interfaceId, void** object)
{
    if (!object)
        return platform::components::kPointer;
    *object = nullptr;
    if (!platform::components::sameGuid(classId, tavoline::kClassId))
        return platform::components::kClassNotAvailable;
    if (!platform::components::sameGuid(interfaceId, platform::components::kClassFactoryInterfaceId))
        return platform::components::kNoInterface;
    *object = const_cast<ClassFactory*>(&factory);
    return platform::components::kOk;
}

TAVOLINE_EXPORT HResult DllCanUnloadNow()
{
    return tiedToHost ? platform::components::kFalse : platform::components::kOk;
}

TAVOLINE_EXPORT HResult DllRegisterServer()
{
    QString error;
    if (!platform::components::ComponentRegistry().add(registration(), &error)) {
        qWarning("Tavoline: %s", qPrintable(error));
        return platform::components::kRegisterClassFailed;
    }
    return platform::components::kOk;
}

TAVOLINE_EXPORT HResult DllUnregisterServer()
{
    QString error;
    if (!platform::components::ComponentRegistry().remove(registration(), &error)) {
        qWarning("Tavoline: %s", qPrintable(error));
        return platform::components::kRegisterClassFailed;
    }
    return platform::components::kOk;
}
