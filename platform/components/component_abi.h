#pragma once
// The binary interface between a host and a hostable control library: the result codes, the class
// object that makes controls, and the signatures of the four exports every such library has.
// Host and library both include this header; it needs no library of its own.
#include <cstdint>

class QWidget;

namespace platform::components {

using HResult = std::int32_t;

inline constexpr HResult kOk = 0;                                                 // S_OK
inline constexpr HResult kFalse = 1;                                              // S_FALSE
inline constexpr HResult kNoInterface = static_cast<HResult>(0x80004002u);        // E_NOINTERFACE
inline constexpr HResult kPointer = static_cast<HResult>(0x80004003u);            // E_POINTER
inline constexpr HResult kFail = static_cast<HResult>(0x80004005u);               // E_FAIL
inline constexpr HResult kClassNotAvailable = static_cast<HResult>(0x80040111u);  // CLASS_E_CLASSNOTAVAILABLE
inline constexpr HResult kRegisterClassFailed = static_cast<HResult>(0x80040201u); // SELFREG_E_CLASS

constexpr bool succeeded(HResult result) { return result >= 0; }

// Whether two GUIDs are the same: letters in any case, with or without the braces.
constexpr bool sameGuid(const char* a, const char* b)
{
    if (!a || !b)
        return false;
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    auto skipBrace = [](const char*& s) { if (*s == '{') ++s; };
    skipBrace(a);
    skipBrace(b);
    for (;; ++a, ++b) {
        const bool endA = *a == '\0' || (*a == '}' && a[1] == '\0');
        const bool endB = *b == '\0' || (*b == '}' && b[1] == '\0');
        if (endA || endB)
            return endA && endB;
        if (lower(*a) != lower(*b))
            return false;
    }
}

// The interface identifier of ClassFactory, asked for through DllGetClassObject.
inline constexpr char kClassFactoryInterfaceId[] = "{6F1E5B0A-3C2D-4E8F-9A71-0B5C2D4E6F81}";

// The first eight bytes of every class object, by which a host tells one from anything else a library might
// hand back before it calls into it.
inline constexpr std::uint64_t kClassFactoryMark = 0x31464F43'564E5253; // "SRNVCOF1"

// The class object of one class: makes controls of that class. It lives as long as its library. A plain
// record, laid out the same by every compiler.
struct ClassFactory {
    std::uint64_t mark = kClassFactoryMark;
    // A new control, a child of container, that offers the interface interfaceId (a GUID in braces);
    // null when the class does not offer that interface or the control cannot be made.
    QWidget* (*createInstance)(QWidget* container, const char* interfaceId) = nullptr;
};

// The exports, all extern "C".
// DllGetClassObject: the class object of classId offering interfaceId, stored in *object.
using DllGetClassObjectFunction = HResult (*)(const char* classId, const char* interfaceId, void** object);
// DllRegisterServer / DllUnregisterServer: write or remove the library's entries in the registry.
using DllRegisterServerFunction = HResult (*)();
using DllUnregisterServerFunction = HResult (*)();
// DllCanUnloadNow: kOk when nothing of the library is in use or tied to the host's objects, kFalse otherwise.
using DllCanUnloadNowFunction = HResult (*)();

inline constexpr char kDllGetClassObject[] = "DllGetClassObject";
inline constexpr char kDllRegisterServer[] = "DllRegisterServer";
inline constexpr char kDllUnregisterServer[] = "DllUnregisterServer";
inline constexpr char kDllCanUnloadNow[] = "DllCanUnloadNow";

} // namespace platform::components
