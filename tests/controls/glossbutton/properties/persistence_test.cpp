// Setting up a new button, and saving and loading a button through its container's property bag.
#include "controls/glossbutton/gloss_button_p.h"
#include "tests/controls/glossbutton/button_probe.h"
#include "tests/support/recording_host.h"

#include <gtest/gtest.h>

namespace {

using controls::GlossButton;
using controls::GlossButtonProbe;
using platform::PropertyBag;
using testing_support::RecordingHost;

std::vector<QString> keyList(std::initializer_list<const char*> keys)
{
    std::vector<QString> result;
    for (const char* k : keys)
        result.push_back(QString::fromLatin1(k));
    return result;
}

// InitProperties is run once in design mode and once in run mode. Design mode gets Enabled true
// and the stock face colours. Run mode gets Enabled false with all four face colours at 0. In both
// modes the caption is the host's name and the font is Tahoma 9.
TEST(ButtonInitProperties, DesignModeGetsTheStockLookRunModeStartsDisabledAndBlack)
{
    struct Case {
        bool userMode;
        bool enabled;
        platform::OleColor up, down, hover, bright;
    };
    // The first case is design mode (userMode false) and the second is run mode; a fresh host and
    // button are built for each.
    for (const Case& c : {Case{false, true, 0x00E99950, 0x00E99950, 0x00FFC090, 0x00FFEDB0},
                          Case{true, false, 0, 0, 0, 0}}) {
        RecordingHost host;
        host.userMode = c.userMode;
        host.name = QStringLiteral("Command1");
        GlossButton button(host);
        // Recording starts before InitProperties, so the empty log at the end shows that
        // initialising notified, shaped and drew nothing.
        GlossButtonProbe::recordInto(button, host);
        controls::UserControl_InitProperties(button);
        EXPECT_EQ(button.Enabled(), c.enabled);
        EXPECT_EQ(button.ColorButtonUp(), c.up);
        EXPECT_EQ(button.ColorButtonDown(), c.down);
        EXPECT_EQ(button.ColorButtonHover(), c.hover);
        EXPECT_EQ(button.ColorBright(), c.bright);
        EXPECT_EQ(button.Caption(), QStringLiteral("Command1"));
        // Both highlight colours come out as 0 here, whereas ReadProperties with an empty bag
        // gives 0x0000FF00 for them. WriteProperties later sees these zeros as non-default.
        EXPECT_EQ(button.IconHighLiteColor(), 0u);
        EXPECT_EQ(button.CaptionHighLiteColor(), 0u);
        EXPECT_EQ(button.Font(), QFont(QStringLiteral("Tahoma"), 9, QFont::Normal));
        EXPECT_TRUE(GlossButtonProbe::initialized(button));
        // Even in run mode InitProperties installs no hover hook; ReadProperties in run mode
        // installs one, as the pointer test below shows.
        EXPECT_TRUE(GlossButtonProbe::subclassedWindows(button).isEmpty()); // no hover hook
        EXPECT_TRUE(host.log.isEmpty()) << host.log.join(", ").toStdString(); // nothing notified or drawn
    }
}

// WriteProperties omits a value that equals its read default. Caption "GlossButton1" differs from
// the default "GlossButton", so it is kept. The two zero highlight colours differ from 0x0000FF00,
// so they are kept too. Checked, the four face colours, border brightness, DisplayHand and
// ColorScheme appear in every key list in this file, even at their read defaults.
TEST(ButtonWriteProperties, NewDesignTimeButtonSavesOnlyWhatDiffersFromTheDefaults)
{
    RecordingHost host;
    host.userMode = false;
    GlossButton button(host);
    controls::UserControl_InitProperties(button);
    PropertyBag bag;
    controls::UserControl_WriteProperties(button, bag);
    // The ambient font equals the design font here, so "Font" is omitted as well.
    EXPECT_EQ(bag.keys(), keyList({"caption", "iconhighlitecolor", "captionhighlitecolor", "checked", "colorbuttonhover",
                                   "colorbuttonup", "colorbuttondown", "borderbrightness", "colorbright", "displayhand",
                                   "colorscheme"}));
    // The caption that InitProperties gave this unnamed host's button is what gets stored.
    EXPECT_EQ(platform::toText(bag.ReadProperty(QStringLiteral("Caption"))), QStringLiteral("GlossButton1"));
    EXPECT_EQ(platform::toColour(bag.ReadProperty(QStringLiteral("IconHighLiteColor"))), 0u);
    EXPECT_EQ(platform::toColour(bag.ReadProperty(QStringLiteral("CaptionHighLiteColor"))), 0u);

    // Giving the host a different font makes the button's Tahoma font non-default, so "font" now
    // appears. Setting the caption to the class name makes "caption" disappear.
    host.font = QFont(QStringLiteral("Serif"), 9, QFont::Bold);
    button.setCaption(QStringLiteral("GlossButton")); // the class name is the caption's default
    // The bag is cleared so the second key list reflects only the second write.
    bag.clear();
    controls::UserControl_WriteProperties(button, bag);
    EXPECT_EQ(bag.keys(), keyList({"font", "iconhighlitecolor", "captionhighlitecolor", "checked", "colorbuttonhover",
                                   "colorbuttonup", "colorbuttondown", "borderbrightness", "colorbright", "displayhand",
                                   "colorscheme"}));
}

// Every property is moved off its read default, so every key appears. The key order is the write
// order, not the setter order: the caption is set before the font, yet "font" precedes "caption".
TEST(ButtonWriteProperties, EveryKeyIsWrittenInOrderWhenNothingIsAtItsDefault)
{
    RecordingHost host;
    GlossButton button(host);
    // Reading an empty bag first puts every property at its read default and so gives a known
    // starting point.
    controls::UserControl_ReadProperties(button, PropertyBag{});
    button.setEnabled(false);
    button.setCaption(QStringLiteral("Command1"));
    button.setFont(QFont(QStringLiteral("Serif"), 11));
    button.setIconHighLite(true);
    button.setIconHighLiteColor(1);
    button.setCaptionHighLite(true);
    button.setCaptionHighLiteColor(2);
    button.setForeColor(3);
    // The picture is attached through the free function, not a member setter.
    controls::setPictureObject(button, platform::makePicture(QImage(2, 2, QImage::Format_ARGB32), platform::PictureType::Icon));
    button.setPictureAlignment(3);
    button.setStyle(6);
    PropertyBag bag;
    controls::UserControl_WriteProperties(button, bag);
    EXPECT_EQ(bag.keys(), keyList({"enabled", "font", "caption", "iconhighlite", "iconhighlitecolor", "captionhighlite",
                                   "captionhighlitecolor", "forecolor", "picture", "picturealignment", "style", "checked",
                                   "colorbuttonhover", "colorbuttonup", "colorbuttondown", "borderbrightness",
                                   "colorbright", "displayhand", "colorscheme"}));
}

// An empty bag yields the read defaults. The font is the host's ambient font (Serif 10 bold), not
// the Tahoma design font that InitProperties gives.
TEST(ButtonReadProperties, BagWithNoKeysReadsBackTheDefaults)
{
    RecordingHost host;
    host.font = QFont(QStringLiteral("Serif"), 10, QFont::Bold);
    GlossButton button(host);
    GlossButtonProbe::recordInto(button, host);
    controls::UserControl_ReadProperties(button, PropertyBag{});
    EXPECT_TRUE(button.Enabled());
    EXPECT_EQ(button.Caption(), QStringLiteral("GlossButton"));
    EXPECT_FALSE(button.IconHighLite());
    EXPECT_FALSE(button.CaptionHighLite());
    EXPECT_EQ(button.IconHighLiteColor(), 0x0000FF00u);
    EXPECT_EQ(button.CaptionHighLiteColor(), 0x0000FF00u);
    EXPECT_EQ(button.ForeColor(), 0u);
    EXPECT_EQ(controls::pictureObject(button), nullptr);
    EXPECT_EQ(button.PictureAlignment(), 0);
    EXPECT_EQ(button.Style(), 0);
    EXPECT_FALSE(button.Checked());
    EXPECT_EQ(button.ColorButtonHover(), 0x00FFC090u);
    EXPECT_EQ(button.ColorButtonUp(), 0x00E99950u);
    EXPECT_EQ(button.ColorButtonDown(), 0x00E99950u);
    EXPECT_EQ(button.ColorBright(), 0x00FFEDB0u);
    EXPECT_EQ(button.BorderBrightness(), 0);
    EXPECT_FALSE(button.DisplayHand());
    EXPECT_EQ(button.ColorScheme(), 0);
    EXPECT_EQ(button.Font(), host.font);
    // Pointer 1 is the value seen when DisplayHand is false, matching the second pointer case
    // below.
    EXPECT_EQ(GlossButtonProbe::mousePointer(button), 1);
    EXPECT_TRUE(GlossButtonProbe::initialized(button));
    // Reading also marks the button initialised, and it does so without notifying, shaping or
    // drawing anything.
    EXPECT_TRUE(host.log.isEmpty()) << host.log.join(", ").toStdString(); // nothing notified, shaped or drawn
}

// Keys match regardless of letter case. The non-Latin caption comes back unchanged.
TEST(ButtonReadProperties, KeysAreMatchedWhateverTheirCase)
{
    RecordingHost host;
    GlossButton button(host);
    PropertyBag bag;
    bag.WriteProperty(QStringLiteral("CAPTION"), QStringLiteral("목록 가져오기"));
    bag.WriteProperty(QStringLiteral("style"), std::int32_t{3});
    // Colours are stored as unsigned 32-bit and Style as signed 32-bit; a value of the wrong type
    // makes reading throw, as the failure cases at the end show.
    bag.WriteProperty(QStringLiteral("ColorButtonUP"), std::uint32_t{0x123456});
    controls::UserControl_ReadProperties(button, bag);
    EXPECT_EQ(button.Caption(), QStringLiteral("목록 가져오기"));
    EXPECT_EQ(button.Style(), 3);
    EXPECT_EQ(button.ColorButtonUp(), 0x123456u);
}

// Reading stores values as given. BorderBrightness 250 is not clamped, although
// setBorderBrightness clamps to ±100. ColorScheme 3 does not apply its preset, which would set the
// up colour to 0x00800000.
TEST(ButtonReadProperties, StoredValuesAreTakenAsReadWithoutClampOrPreset)
{
    RecordingHost host;
    GlossButton button(host);
    PropertyBag bag;
    bag.WriteProperty(QStringLiteral("BorderBrightness"), std::int32_t{250});
    bag.WriteProperty(QStringLiteral("ColorScheme"), std::int32_t{3});
    bag.WriteProperty(QStringLiteral("Style"), std::int32_t{42});
    controls::UserControl_ReadProperties(button, bag);
    EXPECT_EQ(button.BorderBrightness(), 250);
    EXPECT_EQ(button.ColorScheme(), 3);
    EXPECT_EQ(button.ColorButtonUp(), 0x00E99950u); // from its own key's default, not the preset
    EXPECT_EQ(button.Style(), 42);
}

// An absent Checked key leaves the current value alone. Other absent keys fall back to their
// defaults; an absent Caption, for example, becomes "GlossButton".
TEST(ButtonReadProperties, AbsentCheckedKeepsTheCurrentValue)
{
    RecordingHost host;
    GlossButton button(host);
    button.setChecked(true);
    controls::UserControl_ReadProperties(button, PropertyBag{});
    EXPECT_TRUE(button.Checked());
}

// The three cases show that DisplayHand decides the pointer and cursor in both modes. With the
// hand shown the pointer is 99 and the cursor is a pointing hand; without it the pointer is 1 and
// the cursor is an arrow. The stored ForeColor reaches the drawing surface as well.
TEST(ButtonReadProperties, PointerForeColourAndHoverTrackingFollowTheStoredValuesAndRunMode)
{
    struct Case {
        bool userMode;
        bool displayHand;
        std::int32_t pointer;
        Qt::CursorShape cursor;
    };
    for (const Case& c : {Case{true, true, 99, Qt::PointingHandCursor}, Case{true, false, 1, Qt::ArrowCursor},
                          Case{false, true, 99, Qt::PointingHandCursor}}) {
        RecordingHost host;
        host.userMode = c.userMode;
        GlossButton button(host);
        PropertyBag bag;
        bag.WriteProperty(QStringLiteral("DisplayHand"), c.displayHand);
        bag.WriteProperty(QStringLiteral("ForeColor"), std::uint32_t{0x00FF0000});
        controls::UserControl_ReadProperties(button, bag);
        EXPECT_EQ(GlossButtonProbe::mousePointer(button), c.pointer);
        EXPECT_EQ(button.cursor().shape(), c.cursor);
        EXPECT_EQ(GlossButtonProbe::surfaceForeColor(button), 0x00FF0000u);
        // The hover hook is installed only while the container runs.
        EXPECT_EQ(GlossButtonProbe::subclassedWindows(button).size(), c.userMode ? 1 : 0);
        // The pointer follows DisplayHand only when properties are read.
        button.setDisplayHand(!c.displayHand);
        // The pointer stays at the value that reading chose even after DisplayHand flips.
        EXPECT_EQ(GlossButtonProbe::mousePointer(button), c.pointer);
    }
}

// This is a full round trip through a bag. setColorScheme(4) loads preset 4's face colours, and no
// later call touches them, so the copy reads those four colours from their own keys and
// ColorScheme stays 4.
TEST(ButtonPersistence, WriteThenReadGivesBackEveryProperty)
{
    RecordingHost host;
    GlossButton original(host);
    controls::UserControl_ReadProperties(original, PropertyBag{});
    const auto picture = platform::makePicture(QImage(16, 16, QImage::Format_ARGB32), platform::PictureType::Icon);
    const QFont font(QStringLiteral("Serif"), 11, QFont::Bold, true);
    original.setDisplayHand(true);
    original.setEnabled(false);
    original.setColorScheme(4);
    original.setBorderBrightness(-37);
    original.setIconHighLite(true);
    original.setIconHighLiteColor(0x00010203);
    original.setCaptionHighLite(true);
    // The high bit of this colour has to survive storage unchanged.
    original.setCaptionHighLiteColor(0x80000012);
    original.setForeColor(0x00ABCDEF);
    controls::setPictureObject(original, picture);
    original.setChecked(true);
    original.setStyle(7);
    original.setPictureAlignment(1);
    original.setCaption(QStringLiteral("자동 정지"));
    original.setFont(font);

    PropertyBag bag;
    controls::UserControl_WriteProperties(original, bag);
    GlossButton copy(host);
    controls::UserControl_ReadProperties(copy, bag);

    EXPECT_EQ(copy.DisplayHand(), true);
    EXPECT_EQ(copy.Enabled(), false);
    EXPECT_EQ(copy.ColorScheme(), 4);
    EXPECT_EQ(copy.BorderBrightness(), -37);
    EXPECT_EQ(copy.IconHighLite(), true);
    EXPECT_EQ(copy.IconHighLiteColor(), 0x00010203u);
    EXPECT_EQ(copy.CaptionHighLite(), true);
    EXPECT_EQ(copy.CaptionHighLiteColor(), 0x80000012u);
    EXPECT_EQ(copy.ColorBright(), 0x000000FFu);
    EXPECT_EQ(copy.ColorButtonDown(), 0x000000F0u);
    EXPECT_EQ(copy.ColorButtonUp(), 0x00000080u);
    EXPECT_EQ(copy.ColorButtonHover(), 0x000000A0u);
    EXPECT_EQ(copy.ForeColor(), 0x00ABCDEFu);
    // The picture is compared by identity, so the copy holds the very object that was written.
    EXPECT_EQ(controls::pictureObject(copy), picture);
    EXPECT_EQ(copy.Checked(), true);
    EXPECT_EQ(copy.Style(), 7);
    EXPECT_EQ(copy.PictureAlignment(), 1);
    EXPECT_EQ(copy.Caption(), QStringLiteral("자동 정지"));
    EXPECT_EQ(copy.Font(), font);

    PropertyBag again;
    // Writing the copy again gives the same keys, so nothing was lost or defaulted in between.
    controls::UserControl_WriteProperties(copy, again);
    EXPECT_EQ(again.keys(), bag.keys());
}

// Each case pairs a key with a value whose type does not match what ReadProperties expects for
// that key.
struct BadValue {
    const char* key;
    platform::PropertyValue value;
};

class ButtonReadFailure : public ::testing::TestWithParam<BadValue> {};

// A wrong type makes ReadProperties throw PropertyTypeError. When reading stops on that error, the
// button is left not marked initialised.
TEST_P(ButtonReadFailure, StoredValueOfTheWrongTypeIsReportedToTheHost)
{
    RecordingHost host;
    GlossButton button(host);
    PropertyBag bag;
    bag.WriteProperty(QString::fromLatin1(GetParam().key), GetParam().value);
    EXPECT_THROW(controls::UserControl_ReadProperties(button, bag), platform::PropertyTypeError);
    EXPECT_FALSE(GlossButtonProbe::initialized(button));
}

// The cases are Font given as a string or an integer, Picture given as a file-name string or an
// integer, and Style given as a font.
INSTANTIATE_TEST_SUITE_P(Bags, ButtonReadFailure,
                         ::testing::Values(BadValue{"Font", QString(QStringLiteral("Tahoma"))},
                                           BadValue{"Font", std::int32_t{9}},
                                           BadValue{"Picture", QString(QStringLiteral("sorivan.png"))},
                                           BadValue{"Picture", std::int32_t{0}},
                                           BadValue{"Style", QFont()}));

} // namespace
