#include "app/main_window/stored_button_settings.h"

namespace app {
namespace {

// What both buttons share: the font and the colours of the form's design.
platform::PropertyBag common()
{
    platform::PropertyBag bag;
    bag.WriteProperty(QStringLiteral("Font"), QFont(QStringLiteral("Tahoma"), 9));
    bag.WriteProperty(QStringLiteral("IconHighLiteColor"), std::uint32_t{0});
    bag.WriteProperty(QStringLiteral("CaptionHighLiteColor"), std::uint32_t{0});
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

platform::PropertyBag storedCommand1Settings()
{
    platform::PropertyBag bag = common();
    bag.WriteProperty(QStringLiteral("Caption"), QStringLiteral("목록 가져오기"));
    bag.WriteProperty(QStringLiteral("Picture"),
                      platform::loadPicture(QStringLiteral(":/sorivan/resources/sorivan.png"), platform::PictureType::Icon));
    bag.WriteProperty(QStringLiteral("PictureAlignment"), std::int32_t{2});
    return bag;
}

platform::PropertyBag storedGlossButton1Settings()
{
    platform::PropertyBag bag = common();
    bag.WriteProperty(QStringLiteral("Enabled"), false);
    bag.WriteProperty(QStringLiteral("Caption"), QStringLiteral("자동 시작"));
    bag.WriteProperty(QStringLiteral("Style"), std::int32_t{3});
    return bag;
}

} // namespace app
