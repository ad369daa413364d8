#pragma once
// Where code was loaded from: the file of a loaded library, the installation a program belongs to, and
// whether an address lies in a given library.
#include <QString>

#include <cstddef>

namespace platform::components {

// The absolute path of the executable or shared library whose code or data holds address; empty when
// the address belongs to no loaded file.
QString moduleFileContaining(const void* address);

// The absolute path of the running executable; empty when the system does not say.
QString executableFile();

enum class SegmentUse { Read, Run };

// Whether the bytes from address on, size of them, lie within one loaded segment of the library opened
// as `library` (a handle from dlopen) that may be read, or run. Nothing at address is touched, so any
// value is safe to ask about.
bool liesInLibrary(void* library, const void* address, std::size_t size, SegmentUse use);

} // namespace platform::components
