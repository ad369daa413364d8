// A library whose own start-up code crashes: loading it writes to an address where nothing is mapped.
#include <cstdint>

namespace {

volatile std::uintptr_t nowhere = 0; // read at run time, so the write below stays a real one

int writeNowhere()
{
    *reinterpret_cast<volatile int*>(nowhere) = 1;
    return 0;
}

const int startUp = writeNowhere();

} // namespace
