// The codes a host hands to its controls' key and mouse notifications.
#include "platform/hosting/host_input.h"

#include <gtest/gtest.h>

namespace {

// Left, right and middle take bits 1, 2 and 4 and combine by OR, so all three give 7. Any other
// button, such as Back, adds nothing.
TEST(HostInput, MouseButtonMask)
{
    EXPECT_EQ(platform::mouseButtonMask(Qt::NoButton), 0);
    EXPECT_EQ(platform::mouseButtonMask(Qt::LeftButton), 1);
    EXPECT_EQ(platform::mouseButtonMask(Qt::RightButton), 2);
    EXPECT_EQ(platform::mouseButtonMask(Qt::MiddleButton), 4);
    EXPECT_EQ(platform::mouseButtonMask(Qt::LeftButton | Qt::RightButton | Qt::MiddleButton), 7);
    EXPECT_EQ(platform::mouseButtonMask(Qt::BackButton), 0);
}

// Shift, Control and Alt take bits 1, 2 and 4. Other modifiers are dropped, so Shift|Alt|Keypad
// gives 1 + 4 = 5.
TEST(HostInput, ShiftKeyMask)
{
    EXPECT_EQ(platform::shiftKeyMask(Qt::NoModifier), 0);
    EXPECT_EQ(platform::shiftKeyMask(Qt::ShiftModifier), 1);
    EXPECT_EQ(platform::shiftKeyMask(Qt::ControlModifier), 2);
    EXPECT_EQ(platform::shiftKeyMask(Qt::AltModifier), 4);
    EXPECT_EQ(platform::shiftKeyMask(Qt::ShiftModifier | Qt::AltModifier | Qt::KeypadModifier), 5);
}

TEST(HostInput, VirtualKeyCodes)
{
    // Return and Enter share 13, letters and digits keep their ASCII codes, F1 to F12 run from 112
    // to 123, and a key with no code, such as Key_Eacute, gives 0.
    const std::pair<int, int> cases[] = {
        {Qt::Key_Return, 13}, {Qt::Key_Enter, 13}, {Qt::Key_Space, 32}, {Qt::Key_Escape, 27},
        {Qt::Key_A, 65},      {Qt::Key_Z, 90},     {Qt::Key_0, 48},     {Qt::Key_F1, 112},
        {Qt::Key_F12, 123},   {Qt::Key_Left, 37},  {Qt::Key_Down, 40},  {Qt::Key_Eacute, 0},
    };
    for (const auto& [key, code] : cases)
        EXPECT_EQ(platform::virtualKeyCode(key), code) << key;
}

} // namespace
