/*
 * Builds the property bags the main window stores for its two buttons from one shared writer. Each
 * public function fills a ButtonSettings with only what differs between the buttons, and
 * storedSettings writes every key in a fixed order. It leaves out Enabled, Picture,
 * PictureAlignment and Style when they hold true, null or 0. applicationIconPicture reads the icon
 * from the resources on every call and is the default argument of storedCommand1Settings.
 */
#include "app/main_window/stored_button_settings.h"

#include <QImage>

#include <cstdint>

namespace app {
namespace {

// What differs between the two buttons.
struct ButtonSettings {
    QString caption;
    bool enabled;
    platform::PictureRef picture;
    std::int32_t pictureAlignment;
    std::int32_t style;
};

// The bag as the control saves it: keys in its order, those at the control's own default left out.
platform::PropertyBag storedSettings(const ButtonSettings& s)
{
    // Both buttons get the same font: Tahoma at 9 points, normal weight, not italic.
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPointSize(9);
    tahoma.setWeight(QFont::Normal);
    tahoma.setItalic(false);

    platform::PropertyBag bag;
    // Enabled is written only when it is false, so an enabled button's bag has no Enabled key.
    if (!s.enabled)
        bag.WriteProperty(QStringLiteral("Enabled"), false);
    bag.WriteProperty(QStringLiteral("Font"), tahoma);
    bag.WriteProperty(QStringLiteral("Caption"), s.caption);
    bag.WriteProperty(QStringLiteral("IconHighLiteColor"), std::uint32_t{0});
    bag.WriteProperty(QStringLiteral("CaptionHighLiteColor"), std::uint32_t{0});
    // A null picture leaves the Picture key out, for example when the icon resource failed to
    // load.
    if (s.picture)
        bag.WriteProperty(QStringLiteral("Picture"), s.picture);
    if (s.pictureAlignment != 0)
        bag.WriteProperty(QStringLiteral("PictureAlignment"), s.pictureAlignment);
    if (s.style != 0)
        bag.WriteProperty(QStringLiteral("Style"), s.style);
    bag.WriteProperty(QStringLiteral("Checked"), false);
    bag.WriteProperty(QStringLiteral("ColorButtonHover"), std::uint32_t{0x00FFC090});
    bag.WriteProperty(QStringLiteral("ColorButtonUp"), std::uint32_t{0x00E99950});
    bag.WriteProperty(QStringLiteral("ColorButtonDown"), std::uint32_t{0x00E99950});
    bag.WriteProperty(QStringLiteral("BorderBrightness"), std::int32_t{0});
    bag.WriteProperty(QStringLiteral("ColorBright"), std::uint32_t{0x00FFEDB0});
    bag.WriteProperty(QStringLiteral("DisplayHand"), false);
    bag.WriteProperty(QStringLiteral("ColorScheme"), std::int32_t{0});
    return bag;
}

} // namespace

platform::PictureRef applicationIconPicture()
{
    const QImage image(QStringLiteral(":/sorivan/resources/sorivan.png"));
    // A missing resource gives no picture, and the fetch-list bag then has no Picture key, though
    // its PictureAlignment of 2 is still written.
    if (image.isNull())
        return nullptr;
    return platform::makePicture(image, platform::PictureType::Icon);
}

platform::PropertyBag storedCommand1Settings(const platform::PictureRef& icon)
{
    // With enabled true and Style 0, neither Enabled nor Style is written, while the nonzero
    // alignment 2 is.
    return storedSettings({QStringLiteral("목록 가져오기"), true, icon, 2, 0});
}

platform::PropertyBag storedGlossButton1Settings()
{
    // The bag starts with Enabled false, leaves out Picture and PictureAlignment, and writes Style
    // 3.
    return storedSettings({QStringLiteral("자동 시작"), false, nullptr, 0, 3});
}

} // namespace app
