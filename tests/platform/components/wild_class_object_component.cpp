// A component library that registers like any other but hands back class objects a host must not touch,
// one class identifier per way: a wild pointer, a class object that lies on the heap instead of in the
// library, and one whose code lies outside the library.
#include "platform/components/component_abi.h"
#include "platform/components/component_registry.h"
#include "platform/components/module_file.h"

#include <cstdint>
#include <cstdlib>

using namespace platform::components;

namespace {

constexpr char kWildPointer[] = "{0A000000-0000-0000-0000-000000000004}";
constexpr char kOnTheHeap[] = "{0A000000-0000-0000-0000-000000000005}";
constexpr char kCodeElsewhere[] = "{0A000000-0000-0000-0000-000000000006}";

QWidget* makeNothing(QWidget*, const char*) { return nullptr; }

// Made once and kept for good, as a static one would be.
ClassFactory* const onTheHeap = new ClassFactory{kClassFactoryMark, &makeNothing};

// Its "maker" is the C library's abort.
const ClassFactory kMakesWithForeignCode{kClassFactoryMark, reinterpret_cast<QWidget* (*)(QWidget*, const char*)>(&std::abort)};

ClassRegistration registration()
{
    ClassRegistration r;
    r.classId = QLatin1String(kWildPointer);
    r.progId = QStringLiteral("Wild.ClassObject");
    r.libraryPath = moduleFileContaining(&kMakesWithForeignCode);
    return r;
}

} // namespace

#define EXPORTED extern "C" __attribute__((visibility("default")))

EXPORTED HResult DllGetClassObject(const char* classId, const char*, void** object)
{
    *object = nullptr;
    if (sameGuid(classId, kWildPointer))
        *object = reinterpret_cast<void*>(std::uintptr_t{0xDEAD0000});
    else if (sameGuid(classId, kOnTheHeap))
        *object = onTheHeap;
    else if (sameGuid(classId, kCodeElsewhere))
        *object = const_cast<ClassFactory*>(&kMakesWithForeignCode);
    return *object ? kOk : kClassNotAvailable;
}

EXPORTED HResult DllRegisterServer() { return ComponentRegistry().add(registration()) ? kOk : kRegisterClassFailed; }
EXPORTED HResult DllUnregisterServer() { return ComponentRegistry().remove(registration()) ? kOk : kRegisterClassFailed; }
EXPORTED HResult DllCanUnloadNow() { return kFalse; }
