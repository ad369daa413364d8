// The main window's two buttons load their stored settings, and would save them back unchanged.
#include "app/main_window/stored_button_settings.h"
#include "controls/glossbutton/gloss_button.h"
#include "tests/support/recording_host.h"

#include <gtest/gtest.h>

namespace {

using controls::GlossButton;
using testing_support::RecordingHost;

struct StoredButton {
    const char* name;
    platform::PropertyBag (*stored)();
    QString caption;
    bool enabled;
    bool hasPicture;
    std::int32_t pictureAlignment;
    std::int32_t style;
};

class StoredButtonSettings : public ::testing::TestWithParam<StoredButton> {};

TEST_P(StoredButtonSettings, ReadIntoTheButtonAndWriteBackTheSameBag)
{
    const StoredButton& s = GetParam();
    const platform::PropertyBag bag = s.stored();
    RecordingHost host;
    host.font = QFont(QStringLiteral("굴림"), 9, QFont::Bold); // the frame's font
    host.name = QString::fromLatin1(s.name);
    GlossButton button(host);
    button.UserControl_ReadProperties(bag);

    EXPECT_EQ(button.Caption(), s.caption);
    EXPECT_EQ(button.Enabled(), s.enabled);
    EXPECT_EQ(button.Picture() != nullptr, s.hasPicture);
    EXPECT_EQ(button.PictureAlignment(), s.pictureAlignment);
    EXPECT_EQ(button.Style(), s.style);
    EXPECT_EQ(button.Font().family(), QStringLiteral("Tahoma"));
    EXPECT_EQ(button.Font().pointSize(), 9);
    EXPECT_EQ(button.Font().weight(), QFont::Normal);
    EXPECT_FALSE(button.Font().italic());
    EXPECT_EQ(button.ColorButtonUp(), 0x00E99950u);
    EXPECT_EQ(button.ColorButtonDown(), 0x00E99950u);
    EXPECT_EQ(button.ColorButtonHover(), 0x00FFC090u);
    EXPECT_EQ(button.ColorBright(), 0x00FFEDB0u);
    EXPECT_EQ(button.BorderBrightness(), 0);
    EXPECT_EQ(button.IconHighLiteColor(), 0u);
    EXPECT_EQ(button.CaptionHighLiteColor(), 0u);
    EXPECT_FALSE(button.Checked());
    EXPECT_FALSE(button.DisplayHand());
    EXPECT_EQ(button.ColorScheme(), 0);

    platform::PropertyBag saved;
    button.UserControl_WriteProperties(saved);
    EXPECT_EQ(saved.keys(), bag.keys());
    for (const QString& key : saved.keys())
        EXPECT_TRUE(platform::sameValue(saved.ReadProperty(key), bag.ReadProperty(key))) << key.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    MainWindow, StoredButtonSettings,
    ::testing::Values(StoredButton{"Command1", [] { return app::storedCommand1Settings(); }, QStringLiteral("목록 가져오기"), true, true, 2, 0},
                      StoredButton{"GlossButton1", &app::storedGlossButton1Settings, QStringLiteral("자동 시작"), false,
                                   false, 0, 3}),
    [](const ::testing::TestParamInfo<StoredButton>& info) { return std::string(info.param.name); });

TEST(ApplicationIconPicture, IsTheSixteenPixelIconFromTheResources)
{
    const platform::PictureRef icon = app::applicationIconPicture();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->type, platform::PictureType::Icon);
    EXPECT_EQ(icon->image.size(), QSize(16, 16));
}

} // namespace
