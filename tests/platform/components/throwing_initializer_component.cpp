// A library whose own start-up code throws: the exception leaves a static initializer, so loading the
// library ends the process that loads it.
#include <stdexcept>

namespace {

struct StartUp {
    StartUp() { throw std::runtime_error("the library's start-up failed"); }
};

const StartUp startUp;

} // namespace
