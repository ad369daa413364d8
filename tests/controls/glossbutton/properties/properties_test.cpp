// Property setters: what each stores, notifies and repaints, in order, and the colour presets.
#include "controls/glossbutton/gloss_button_p.h"
#include "tests/controls/glossbutton/button_probe.h"
#include "tests/support/recording_host.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace {

using controls::GlossButton;
using controls::GlossButtonProbe;
using platform::OleColor;
using testing_support::RecordingHost;

// A button placed on a form being designed, with every request logged.
class ButtonProperties : public ::testing::Test {
protected:
    // The order of steps matters here. InitProperties runs before recording starts, and the log is
    // then cleared, so each test sees only the requests made by its own calls.
    void SetUp() override
    {
        host.userMode = false;
        controls::UserControl_InitProperties(button);
        GlossButtonProbe::recordInto(button, host);
        host.clear();
    }

    // The host is declared before the button because members are built in declaration order and
    // the button is constructed with a reference to it.
    RecordingHost host;
    GlossButton button{host};
};

struct Preset {
    std::int32_t scheme;
    OleColor up, hover, down, bright;
};

class ColourPresets : public ButtonProperties, public ::testing::WithParamInterface<Preset> {};

// A preset scheme sets the four face colours through their own setters in the order up, hover,
// down, bright, each one notifying and redrawing. Only then is the scheme stored and notified.
// Storing it last keeps the face setters' reset-to-custom step from undoing it.
TEST_P(ColourPresets, SetTheFourColoursThroughTheirSettersThenTheScheme)
{
    const Preset& p = GetParam();
    button.setColorScheme(p.scheme);
    EXPECT_EQ(button.ColorButtonUp(), p.up);
    EXPECT_EQ(button.ColorButtonHover(), p.hover);
    EXPECT_EQ(button.ColorButtonDown(), p.down);
    EXPECT_EQ(button.ColorBright(), p.bright);
    EXPECT_EQ(button.ColorScheme(), p.scheme);
    EXPECT_EQ(host.log, (QStringList{"notify m_ColorButtonUp", "redraw 0", "notify m_ColorButtonHover", "redraw 0",
                                     "notify m_ColorButtonDown", "redraw 0", "notify m_ColorBright", "redraw 0",
                                     "notify m_ColorScheme", "redraw 0"}));
}

// These are schemes 1 to 6. Each one sets the four face colours to the values listed in the Preset
// field order up, hover, down, bright.
INSTANTIATE_TEST_SUITE_P(Schemes, ColourPresets,
                         ::testing::Values(Preset{1, 0x00D06720, 0x00E99950, 0x00A06710, 0x00FFEDB0},
                                           Preset{2, 0x00D09060, 0x00E06000, 0x00A98050, 0x00FFFAFA},
                                           Preset{3, 0x00800000, 0x00A00000, 0x00F00000, 0x00FF0000},
                                           Preset{4, 0x00000080, 0x000000A0, 0x000000F0, 0x000000FF},
                                           Preset{5, 0x00008000, 0x0000A000, 0x0000C000, 0x0000FF00},
                                           Preset{6, 0x00008080, 0x0000A0A0, 0x0000C0C0, 0x0000FFFF}));

// Applying scheme 3 while scheme 3 is already set goes as follows. The first face setter sees a
// preset and resets the scheme to 0, which adds a leading scheme notification. The other three
// face setters then see 0 and add nothing extra. Finally the scheme is stored as 3 again.
TEST_F(ButtonProperties, PresetOverAPresetLeavesTheOldOneAtItsFirstColour)
{
    button.setColorScheme(3);
    host.clear();
    button.setColorScheme(3); // no check for an unchanged value
    EXPECT_EQ(host.log, (QStringList{"notify m_ColorScheme", "notify m_ColorButtonUp", "redraw 0",
                                     "notify m_ColorButtonHover", "redraw 0", "notify m_ColorButtonDown", "redraw 0",
                                     "notify m_ColorBright", "redraw 0", "notify m_ColorScheme", "redraw 0"}));
    EXPECT_EQ(button.ColorScheme(), 3);
}

struct FaceColourSetter {
    const char* notified;
    std::function<void(GlossButton&, OleColor)> set;
    std::function<OleColor(const GlossButton&)> get;
};

class FaceColourSetters : public ButtonProperties, public ::testing::WithParamInterface<FaceColourSetter> {};

// Setting a face colour while a preset is active resets the scheme to 0. That reset notifies
// before the colour's own notification and draws nothing by itself. Once the scheme is already 0,
// the reset step is skipped.
TEST_P(FaceColourSetters, ChoosingAColourByHandLeavesThePreset)
{
    const FaceColourSetter& s = GetParam();
    button.setColorScheme(3);
    host.clear();
    s.set(button, 0x00123456);
    EXPECT_EQ(s.get(button), 0x00123456u);
    EXPECT_EQ(button.ColorScheme(), 0);
    EXPECT_EQ(host.log, (QStringList{"notify m_ColorScheme", QStringLiteral("notify ") + s.notified, "redraw 0"}));

    host.clear();
    s.set(button, 0x00654321); // the scheme is already custom
    EXPECT_EQ(host.log, (QStringList{QStringLiteral("notify ") + s.notified, "redraw 0"}));
}

INSTANTIATE_TEST_SUITE_P(
    Setters, FaceColourSetters,
    ::testing::Values(FaceColourSetter{"m_ColorButtonUp", &GlossButton::setColorButtonUp, &GlossButton::ColorButtonUp},
                      FaceColourSetter{"m_ColorButtonHover", &GlossButton::setColorButtonHover, &GlossButton::ColorButtonHover},
                      FaceColourSetter{"m_ColorButtonDown", &GlossButton::setColorButtonDown, &GlossButton::ColorButtonDown},
                      FaceColourSetter{"m_ColorBright", &GlossButton::setColorBright, &GlossButton::ColorBright}));

// A scheme number with no preset, including 0 and negative values, is stored as given. The face
// colours stay at their design defaults, and the setter gives one notification and one redraw.
TEST_F(ButtonProperties, SchemeWithoutPresetKeepsTheColoursAndIsStoredAsGiven)
{
    for (std::int32_t scheme : {7, 0, -1, 1000}) {
        host.clear();
        button.setColorScheme(scheme);
        EXPECT_EQ(button.ColorScheme(), scheme);
        EXPECT_EQ(button.ColorButtonUp(), 0x00E99950u);
        EXPECT_EQ(button.ColorButtonHover(), 0x00FFC090u);
        EXPECT_EQ(button.ColorButtonDown(), 0x00E99950u);
        EXPECT_EQ(button.ColorBright(), 0x00FFEDB0u);
        EXPECT_EQ(host.log, (QStringList{"notify m_ColorScheme", "redraw 0"}));
    }
}

// For example, -150 is stored as -100 and 101 as 100, while in-range values are kept. Every call
// notifies and redraws, even when the stored value does not change.
TEST_F(ButtonProperties, BorderBrightnessIsClampedToPlusMinus100)
{
    const std::pair<std::int32_t, std::int32_t> cases[] = {{-150, -100}, {101, 100}, {0, 0}, {-100, -100}, {55, 55}};
    for (const auto& [given, stored] : cases) {
        host.clear();
        button.setBorderBrightness(given);
        EXPECT_EQ(button.BorderBrightness(), stored) << given;
        EXPECT_EQ(host.log, (QStringList{"notify m_BorderBrightness", "redraw 0"}));
    }
}

// name becomes the instantiated test's suffix. holds checks what was stored, and log lists the
// requests expected, in order.
struct SetterCase {
    const char* name;
    std::function<void(GlossButton&)> set;
    std::function<bool(GlossButton&)> holds;
    QStringList log;
};

class SetterSteps : public ButtonProperties, public ::testing::WithParamInterface<SetterCase> {};

TEST_P(SetterSteps, StoreNotifyAndRepaintInOrder)
{
    const SetterCase& c = GetParam();
    c.set(button);
    EXPECT_TRUE(c.holds(button));
    EXPECT_EQ(host.log, c.log);
}

// A single shared picture object lets the Picture case compare by identity.
const auto kPicture = platform::makePicture(QImage(4, 4, QImage::Format_ARGB32), platform::PictureType::Bitmap);

// Some setters behave unusually. setDisplayHand logs nothing and leaves the pointer at 0.
// setEnabled(false) leaves the widget itself enabled. The highlight setters notify without
// redrawing. Checked redraws before it notifies. Style reshapes between its notification and its
// redraw, and stores -4 without a range check.
INSTANTIATE_TEST_SUITE_P(
    Setters, SetterSteps,
    ::testing::Values(
        SetterCase{"DisplayHand", [](GlossButton& b) { b.setDisplayHand(true); },
                   [](GlossButton& b) { return b.DisplayHand() && GlossButtonProbe::mousePointer(b) == 0; }, {}},
        SetterCase{"Enabled", [](GlossButton& b) { b.setEnabled(false); },
                   [](GlossButton& b) { return !b.Enabled() && b.isEnabled(); }, {"notify Enabled", "redraw 0"}},
        SetterCase{"IconHighLite", [](GlossButton& b) { b.setIconHighLite(true); },
                   [](GlossButton& b) { return b.IconHighLite(); }, {"notify IconHighLite"}},
        SetterCase{"IconHighLiteColor", [](GlossButton& b) { b.setIconHighLiteColor(0xFF); },
                   [](GlossButton& b) { return b.IconHighLiteColor() == 0xFFu; }, {"notify IconHighLiteColor"}},
        SetterCase{"CaptionHighLite", [](GlossButton& b) { b.setCaptionHighLite(true); },
                   [](GlossButton& b) { return b.CaptionHighLite(); }, {"notify CaptionHighLite"}},
        SetterCase{"CaptionHighLiteColor", [](GlossButton& b) { b.setCaptionHighLiteColor(0xFF00); },
                   [](GlossButton& b) { return b.CaptionHighLiteColor() == 0xFF00u; }, {"notify CaptionHighLiteColor"}},
        SetterCase{"ForeColor", [](GlossButton& b) { b.setForeColor(0x80000012); },
                   [](GlossButton& b) { return b.ForeColor() == 0x80000012u && GlossButtonProbe::surfaceForeColor(b) == 0x80000012u; },
                   {"notify ForeColor", "redraw 0"}},
        SetterCase{"Picture", [](GlossButton& b) { controls::setPictureObject(b, kPicture); },
                   [](GlossButton& b) { return controls::pictureObject(b) == kPicture; }, {"notify Picture", "redraw 0"}},
        SetterCase{"Checked", [](GlossButton& b) { b.setChecked(true); },
                   [](GlossButton& b) { return b.Checked(); }, {"redraw 4", "notify Checked"}},
        SetterCase{"Style", [](GlossButton& b) { b.setStyle(3); },
                   [](GlossButton& b) { return b.Style() == 3; }, {"notify Style", "shape", "redraw 0"}},
        SetterCase{"StyleOutOfRange", [](GlossButton& b) { b.setStyle(-4); },
                   [](GlossButton& b) { return b.Style() == -4; }, {"notify Style", "shape", "redraw 0"}},
        SetterCase{"PictureAlignment", [](GlossButton& b) { b.setPictureAlignment(2); },
                   [](GlossButton& b) { return b.PictureAlignment() == 2; }, {"notify PictureAlignment", "redraw 0"}},
        SetterCase{"Caption", [](GlossButton& b) { b.setCaption(QStringLiteral("자동 시작")); },
                   [](GlossButton& b) { return b.Caption() == QStringLiteral("자동 시작"); }, {"notify Caption", "redraw 0"}},
        SetterCase{"Font", [](GlossButton& b) { b.setFont(QFont(QStringLiteral("Serif"), 12, QFont::Bold)); },
                   [](GlossButton& b) { return b.Font() == QFont(QStringLiteral("Serif"), 12, QFont::Bold); },
                   {"notify Font", "redraw 0"}}),
    [](const ::testing::TestParamInfo<SetterCase>& info) { return std::string(info.param.name); });

// Style and PictureAlignment return early on an unchanged value. BorderBrightness and ColorScheme
// do not; they notify and redraw every time.
TEST_F(ButtonProperties, UnchangedStyleOrPictureAlignmentDoesNothingAtAll)
{
    button.setStyle(0);
    button.setPictureAlignment(0);
    EXPECT_TRUE(host.log.isEmpty()) << host.log.join(", ").toStdString();
    button.setStyle(5);
    button.setPictureAlignment(1);
    host.clear();
    button.setStyle(5);
    button.setPictureAlignment(1);
    EXPECT_TRUE(host.log.isEmpty()) << host.log.join(", ").toStdString();
}

// The redraw code depends on the new value and the hover state: checked gives 4, unchecked under
// the pointer gives 3, and unchecked elsewhere gives 0. The redraw always comes before the
// notification.
TEST_F(ButtonProperties, CheckedRepaintsCheckedHoverOrNormal)
{
    struct Case {
        bool mouseOver;
        bool value;
        const char* redraw;
    };
    for (const Case& c : {Case{true, true, "redraw 4"}, Case{true, false, "redraw 3"}, Case{false, false, "redraw 0"},
                          Case{false, true, "redraw 4"}}) {
        // The probe hands back a reference to the button's hover flag, so the flag is forced
        // without moving the mouse.
        GlossButtonProbe::mouseOver(button) = c.mouseOver;
        host.clear();
        button.setChecked(c.value);
        EXPECT_EQ(host.log, (QStringList{c.redraw, "notify Checked"})) << c.mouseOver << c.value;
    }
}

// In Qt a widget fills font attributes it leaves unset from its parent's font. The button's font
// still keeps Normal weight under a bold parent.
TEST_F(ButtonProperties, FontIsTakenWholeNotInheritedFromABoldContainer)
{
    QWidget frame;
    frame.setFont(QFont(QStringLiteral("Serif"), 9, QFont::Bold));
    GlossButton child(host, &frame);
    child.setFont(QFont(QStringLiteral("Tahoma"), 9)); // weight left unsaid
    EXPECT_EQ(child.Font().weight(), QFont::Normal);
    EXPECT_EQ(child.Font().family(), QStringLiteral("Tahoma"));
}

// A new button reports Tahoma 9 Normal whatever its parent's font is.
TEST_F(ButtonProperties, NewButtonHasTheTahomaDesignFont)
{
    QWidget frame;
    frame.setFont(QFont(QStringLiteral("Serif"), 14, QFont::Bold));
    GlossButton child(host, &frame);
    EXPECT_EQ(child.Font(), QFont(QStringLiteral("Tahoma"), 9, QFont::Normal));
}

// A host whose change notification fails.
class FailingHost : public RecordingHost {
public:
    void propertyChanged(QWidget&, const QString&) override { throw std::runtime_error("container refused"); }
};

// setEnabled swallows a failed notification. setCaption stores the caption before notifying, so
// the new caption stays even though the exception escapes. The failure from a preset's
// notifications also reaches the caller.
TEST(ButtonPropertyFailures, OnlyEnabledSwallowsThem)
{
    FailingHost host;
    GlossButton button(host);
    EXPECT_NO_THROW(button.setEnabled(true));
    EXPECT_TRUE(button.Enabled());
    EXPECT_THROW(button.setCaption(QStringLiteral("x")), std::runtime_error);
    EXPECT_EQ(button.Caption(), QStringLiteral("x")); // stored before the notification failed
    EXPECT_THROW(button.setColorScheme(1), std::runtime_error);
}

} // namespace
