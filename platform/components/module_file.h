#pragma once
// Where code was loaded from: the file of a loaded library, and the installation a program belongs to.
#include <QString>

namespace platform::components {

// The absolute path of the executable or shared library whose code or data holds address; empty when
// the address belongs to no loaded file.
QString moduleFileContaining(const void* address);

// The absolute path of the running executable; empty when the system does not say.
QString executableFile();

} // namespace platform::components
