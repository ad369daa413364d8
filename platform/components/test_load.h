#pragma once
// Test-loading a component library in a short-lived child process before it is registered. Loading runs
// the library's own start-up code, which may throw or crash; the child then looks up the four exports,
// runs the library's registration into a scratch registry and checks the class object of every class it
// registered. Whatever the library does, the caller only reads the verdict.
#include <QString>

#include <chrono>
#include <optional>

namespace platform::components {

struct TestLoad {
    bool ok = false;
    QString error; // why the library is refused
};

// Runs `program --test-load <library> <scratch registry>` (program must answer it with testLoadIfAsked)
// and waits at most `limit` for the verdict.
TestLoad testLoadInChild(const QString& libraryPath, const QString& program,
                         std::chrono::milliseconds limit = std::chrono::seconds(30));

// The child's side, for a program's main: when the arguments ask for a test load, does it in this process,
// writes the verdict to standard output and returns the exit code; nothing otherwise.
std::optional<int> testLoadIfAsked(int argc, char** argv);

} // namespace platform::components
