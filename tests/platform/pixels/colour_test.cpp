// System colour indices resolve to the application palette's current colour; RGB values pass.
#include "platform/pixels/colour.h"

#include <QApplication>
#include <QPalette>

#include <gtest/gtest.h>

namespace {

// Values without the system flag in the top byte pass through as they are, zero included.
TEST(TranslateColour, RgbValuesPassUnchanged)
{
    EXPECT_EQ(platform::translateColour(0x00123456), 0x00123456u);
    EXPECT_EQ(platform::translateColour(0), 0u);
}

TEST(TranslateColour, SystemIndicesFollowThePalette)
{
    // The palette is saved and restored at the end so later tests keep the application's own
    // colours.
    const QPalette saved = QApplication::palette();
    QPalette palette = saved;
    palette.setColor(QPalette::Button, QColor(1, 2, 3));
    palette.setColor(QPalette::Base, QColor(4, 5, 6));
    palette.setColor(QPalette::ButtonText, QColor(7, 8, 9));
    QApplication::setPalette(palette);
    EXPECT_EQ(platform::translateColour(0x8000000F), platform::rgb(1, 2, 3)); // button face
    EXPECT_EQ(platform::translateColour(0x80000005), platform::rgb(4, 5, 6)); // window
    EXPECT_EQ(platform::translateColour(0x80000012), platform::rgb(7, 8, 9)); // button text
    // An index the translation does not know gives no colour at all, rather than a default.
    EXPECT_EQ(platform::translateColour(0x80000063), std::nullopt);
    QApplication::setPalette(saved);
}

} // namespace
