// A component library that misbehaves in every way a host must survive, one class identifier per way.
#include "platform/components/component_abi.h"

#include <stdexcept>

using namespace platform::components;

namespace {

constexpr char kThrowsFromGetClassObject[] = "{0A000000-0000-0000-0000-000000000001}";
constexpr char kHandsBackText[] = "{0A000000-0000-0000-0000-000000000002}";
constexpr char kFactoryThrows[] = "{0A000000-0000-0000-0000-000000000003}";

// Sixteen bytes and more of something that is no class object.
const char kText[] = "this is text, not a class object";

QWidget* throwingCreateInstance(QWidget*, const char*)
{
    throw std::runtime_error("no control today");
}

const ClassFactory kThrowingFactory{kClassFactoryMark, &throwingCreateInstance};

} // namespace

extern "C" __attribute__((visibility("default"))) HResult DllGetClassObject(const char* classId, const char*, void** object)
{
    *object = nullptr;
    if (sameGuid(classId, kThrowsFromGetClassObject))
        throw std::runtime_error("the class object is out of order");
    if (sameGuid(classId, kHandsBackText)) {
        *object = const_cast<char*>(kText);
        return kOk;
    }
    if (sameGuid(classId, kFactoryThrows)) {
        *object = const_cast<ClassFactory*>(&kThrowingFactory);
        return kOk;
    }
    return kClassNotAvailable;
}

extern "C" __attribute__((visibility("default"))) HResult DllRegisterServer()
{
    throw 42; // not even an exception type
}

extern "C" __attribute__((visibility("default"))) HResult DllUnregisterServer()
{
    throw std::logic_error("the registry is read-only");
}

extern "C" __attribute__((visibility("default"))) HResult DllCanUnloadNow()
{
    return kFalse;
}
