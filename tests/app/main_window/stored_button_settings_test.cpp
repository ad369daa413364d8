// The main window's two buttons load their stored settings, would save them back unchanged, and hover.
#include "app/main_window/stored_button_settings.h"
#include "controls/glossbutton/gloss_button_p.h"
#include "controls/glossbutton/painting/snapshot.h"
#include "tests/support/recording_host.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

using controls::GlossButton;
using controls::GlossButtonSnapshot;
using testing_support::RecordingHost;

// One of the window's two buttons: a function returning its stored bag, the values that bag must
// set, and its pixel size on the window. For example, 233×41 is Command1's 3495×615 twips divided
// by 15.
struct StoredButton {
    const char* name;
    platform::PropertyBag (*stored)();
    QString caption;
    bool enabled;
    bool hasPicture;
    std::int32_t pictureAlignment;
    std::int32_t style;
    QSize size; // on the main window
};

class StoredButtonSettings : public ::testing::TestWithParam<StoredButton> {};

TEST_P(StoredButtonSettings, ReadIntoTheButtonAndWriteBackTheSameBag)
{
    const StoredButton& s = GetParam();
    const platform::PropertyBag bag = s.stored();
    RecordingHost host;
    // The host offers the frame's bold font, yet the button must end up in normal-weight Tahoma.
    // This shows that the stored font replaces the ambient one.
    host.font = QFont(QStringLiteral("굴림"), 9, QFont::Bold); // the frame's font
    host.name = QString::fromLatin1(s.name);
    GlossButton button(host);
    controls::UserControl_ReadProperties(button, bag);

    EXPECT_EQ(button.Caption(), s.caption);
    EXPECT_EQ(button.Enabled(), s.enabled);
    EXPECT_EQ(controls::pictureObject(button) != nullptr, s.hasPicture);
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

    // Writing back must give the same keys, and each value must match the original according to
    // platform::sameValue.
    platform::PropertyBag saved;
    controls::UserControl_WriteProperties(button, saved);
    EXPECT_EQ(saved.keys(), bag.keys());
    for (const QString& key : saved.keys())
        EXPECT_TRUE(platform::sameValue(saved.ReadProperty(key), bag.ReadProperty(key))) << key.toStdString();
}

// The pointer entering the button shows its hover look (the orange ring of Style 0, the hover colour of
// Style 3) and leaving it brings back the look it had. Both buttons are enabled, as at work: GlossButton1
// is enabled once the member list is in, and a disabled gloss face is the same grey in every state.
TEST_P(StoredButtonSettings, ShowTheHoverLookWhileThePointerIsOver)
{
    const StoredButton& s = GetParam();
    RecordingHost host;
    host.font = QFont(QStringLiteral("굴림"), 9, QFont::Bold);
    QWidget form;
    // A 20-pixel margin on every side leaves room at (5, 5) for the pointer to rest outside the
    // button.
    form.resize(s.size + QSize(40, 40));
    GlossButton button(host, &form);
    button.setGeometry(QRect(QPoint(20, 20), s.size));
    controls::UserControl_ReadProperties(button, s.stored());
    // Enabled by hand, because GlossButton1's stored settings leave it disabled.
    button.setEnabled(true);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // Moves the pointer away first, so that before holds the look the button has without hover.
    QTest::mouseMove(form.windowHandle(), QPoint(5, 5));
    const QImage before = GlossButtonSnapshot::image(button);

    // A second button with the same size and settings, painted directly in the hover state, gives
    // the image expected while the pointer is over the real button.
    GlossButton reference(host);
    reference.resize(s.size);
    controls::UserControl_ReadProperties(reference, s.stored());
    reference.setEnabled(true);
    GlossButtonSnapshot::paint(reference, controls::StateHover);

    // The centre of the button's rectangle inside the form.
    QTest::mouseMove(form.windowHandle(), QRect(QPoint(20, 20), s.size).center());
    EXPECT_EQ(GlossButtonSnapshot::image(button), GlossButtonSnapshot::image(reference));
    EXPECT_NE(GlossButtonSnapshot::image(button), before);
    QTest::mouseMove(form.windowHandle(), QPoint(5, 5));
    // Leaving must restore the earlier image exactly.
    EXPECT_EQ(GlossButtonSnapshot::image(button), before);
}

// Each case is named after its button. Both stored sources are plain function pointers: the lambda
// has no captures, so it converts to one.
INSTANTIATE_TEST_SUITE_P(
    MainWindow, StoredButtonSettings,
    ::testing::Values(StoredButton{"Command1", [] { return app::storedCommand1Settings(); }, QStringLiteral("목록 가져오기"), true, true, 2, 0,
                                   QSize(233, 41)},
                      StoredButton{"GlossButton1", &app::storedGlossButton1Settings, QStringLiteral("자동 시작"), false,
                                   false, 0, 3, QSize(121, 49)}),
    [](const ::testing::TestParamInfo<StoredButton>& info) { return std::string(info.param.name); });

// The resource icon is a 16×16 icon picture. Command1's picture is checked against the same icon
// type in the layout test.
TEST(ApplicationIconPicture, IsTheSixteenPixelIconFromTheResources)
{
    const platform::PictureRef icon = app::applicationIconPicture();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->type, platform::PictureType::Icon);
    EXPECT_EQ(icon->image.size(), QSize(16, 16));
}

} // namespace
