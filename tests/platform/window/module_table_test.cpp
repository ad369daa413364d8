// Module handles and exports: the built-in modules, withdrawn exports, and real shared libraries.
#include "platform/window/module_table.h"
#include "platform/window/window_table.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace platform;

namespace {

TEST(ModuleTable, BuiltinExports)
{
    struct Case {
        const char* module;
        const char* function;
        bool found;
    };
    // Module names match whatever their case and with or without ".DLL", but export names must
    // match exactly: "trackmouseevent" is not found, "_TrackMouseEvent" is an export of Comctl32
    // only, and Comctl32 has no "TrackMouseEvent".
    const Case cases[] = {
        {"user32", "TrackMouseEvent", true},
        {"User32", "TrackMouseEvent", true},
        {"USER32.DLL", "SetWindowLongA", true},
        {"Comctl32", "_TrackMouseEvent", true},
        {"comctl32.dll", "TrackMouseEvent", false},
        {"kernel32", "GetProcAddress", true},
        {"user32", "trackmouseevent", false},
        {"user32", "_TrackMouseEvent", false},
    };
    for (const Case& c : cases) {
        const HMODULE module = GetModuleHandle(QString::fromLatin1(c.module));
        ASSERT_NE(module, nullptr) << c.module;
        // Loading a built-in module by name gives the same handle GetModuleHandle returned for it,
        // and freeing that handle succeeds.
        EXPECT_EQ(module, LoadLibrary(QString::fromLatin1(c.module))) << c.module;
        EXPECT_EQ(GetProcAddress(module, QString::fromLatin1(c.function)) != nullptr, c.found) << c.module << " " << c.function;
        EXPECT_TRUE(FreeLibrary(module));
    }
    // A built-in export is the layer's own function.
    const auto isWindow = reinterpret_cast<bool (*)(HWND)>(GetProcAddress(GetModuleHandle(QStringLiteral("user32")), QStringLiteral("IsWindow")));
    const HWND hWnd = createWindow([](HWND, UINT, WPARAM, LPARAM) { return 0; });
    EXPECT_TRUE(isWindow(hWnd));
    DestroyWindow(hWnd);
    // The pointer obtained through the export answers from the same window table as the direct
    // call, so destroying the window turns its result to false.
    EXPECT_FALSE(isWindow(hWnd));
}

TEST(ModuleTable, WithdrawnExportActsAsAnOlderSystem)
{
    const HMODULE user32 = GetModuleHandle(QStringLiteral("user32"));
    {
        // WithdrawnExport hides one export only while it is in scope; the module name matches
        // "user32" though spelled "User32", the other exports stay reachable, and leaving the
        // block brings the export back.
        const WithdrawnExport older(QStringLiteral("User32"), QStringLiteral("TrackMouseEvent"));
        EXPECT_EQ(GetProcAddress(user32, QStringLiteral("TrackMouseEvent")), nullptr);
        EXPECT_EQ(GetLastError(), ERROR_PROC_NOT_FOUND);
        EXPECT_NE(GetProcAddress(user32, QStringLiteral("SetWindowLongA")), nullptr);
    }
    EXPECT_NE(GetProcAddress(user32, QStringLiteral("TrackMouseEvent")), nullptr);
}

TEST(ModuleTable, RealLibraries)
{
    // libm is loaded with every C++ program.
    const HMODULE loaded = GetModuleHandle(QStringLiteral("libm.so.6"));
    ASSERT_NE(loaded, nullptr);
    const auto cosine = reinterpret_cast<double (*)(double)>(GetProcAddress(loaded, QStringLiteral("cos")));
    ASSERT_NE(cosine, nullptr);
    EXPECT_EQ(cosine(0.0), 1.0);
    EXPECT_EQ(GetProcAddress(loaded, QStringLiteral("no_such_function_here")), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_PROC_NOT_FOUND);

    const HMODULE library = LoadLibrary(QStringLiteral("libm.so.6"));
    ASSERT_NE(library, nullptr);
    EXPECT_NE(GetProcAddress(library, QStringLiteral("sqrt")), nullptr);
    EXPECT_TRUE(FreeLibrary(library));
    // Freeing the LoadLibrary handle does not make libm unreachable, since the program had it
    // loaded before the test asked.
    EXPECT_NE(GetModuleHandle(QStringLiteral("libm.so.6")), nullptr);

    // An unknown built-in name, a file that does not exist and the empty name each fail in both
    // calls with ERROR_MOD_NOT_FOUND.
    for (const char* missing : {"gdi32", "libno-such-library.so.9", ""}) {
        EXPECT_EQ(GetModuleHandle(QString::fromLatin1(missing)), nullptr) << missing;
        EXPECT_EQ(LoadLibrary(QString::fromLatin1(missing)), nullptr) << missing;
        EXPECT_EQ(GetLastError(), ERROR_MOD_NOT_FOUND);
    }
    // A null module handle yields no export and cannot be freed.
    EXPECT_EQ(GetProcAddress(nullptr, QStringLiteral("cos")), nullptr);
    EXPECT_FALSE(FreeLibrary(nullptr));
}

} // namespace
