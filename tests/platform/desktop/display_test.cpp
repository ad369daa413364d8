// Whether the program can show its window: only X11 and Wayland need a display to be named.
#include "platform/desktop/display.h"

#include <gtest/gtest.h>

namespace {

// Each row sets the three variables and says whether the window can be shown, that is, whether
// missingDisplayReason() comes back empty. For example, "xcb" with only WAYLAND_DISPLAY set gives
// a reason, while offscreen, vnc and eglfs need neither variable.
TEST(Display, OnlyX11AndWaylandNeedTheirDisplay)
{
    const struct {
        const char* platform; // QT_QPA_PLATFORM, "" for unset
        const char* display;
        const char* wayland;
        bool shows;
    } cases[] = {
        {"", "", "", false},          {"", ":0", "", true},           {"", "", "wayland-0", true},
        {"xcb", "", "wayland-0", false}, {"xcb", ":1", "", true},     {"wayland-egl", "", "wayland-0", true},
        {"wayland;xcb", ":0", "", true}, {"offscreen", "", "", true}, {"vnc:size=800x600", "", "", true},
        {"eglfs", "", "", true},
    };
    // The three values are kept so the environment is put back after the loop and later tests see
    // it as before.
    const QByteArray saved[] = {qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY"), qgetenv("WAYLAND_DISPLAY")};
    for (const auto& c : cases) {
        qputenv("QT_QPA_PLATFORM", c.platform);
        qputenv("DISPLAY", c.display);
        qputenv("WAYLAND_DISPLAY", c.wayland);
        // The streamed row names the case that failed.
        EXPECT_EQ(platform::missingDisplayReason().isEmpty(), c.shows) << c.platform << " " << c.display << " " << c.wayland;
    }
    qputenv("QT_QPA_PLATFORM", saved[0]);
    qputenv("DISPLAY", saved[1]);
    qputenv("WAYLAND_DISPLAY", saved[2]);
}

} // namespace
