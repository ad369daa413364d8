#include "platform/pixels/colour.h"

#include <QApplication>
#include <QColor>
#include <QPalette>

namespace platform {
namespace {

// The system colour indices (COLOR_*) mapped onto the palette roles that play the same part.
std::optional<QColor> systemColour(std::uint32_t index)
{
    const QPalette palette = QGuiApplication::palette();
    switch (index) {
    case 0: return palette.color(QPalette::Window);            // scroll bar
    case 1: return palette.color(QPalette::Window);            // desktop
    case 2: return palette.color(QPalette::Highlight);         // active caption
    case 3: return palette.color(QPalette::Inactive, QPalette::Highlight); // inactive caption
    case 4: return palette.color(QPalette::Window);            // menu
    case 5: return palette.color(QPalette::Base);              // window
    case 6: return palette.color(QPalette::Dark);              // window frame
    case 7: return palette.color(QPalette::WindowText);        // menu text
    case 8: return palette.color(QPalette::Text);              // window text
    case 9: return palette.color(QPalette::HighlightedText);   // caption text
    case 10: return palette.color(QPalette::Mid);              // active border
    case 11: return palette.color(QPalette::Mid);              // inactive border
    case 12: return palette.color(QPalette::Window);           // application workspace
    case 13: return palette.color(QPalette::Highlight);        // highlight
    case 14: return palette.color(QPalette::HighlightedText);  // highlight text
    case 15: return palette.color(QPalette::Button);           // button face
    case 16: return palette.color(QPalette::Dark);             // button shadow
    case 17: return palette.color(QPalette::Disabled, QPalette::Text); // grey text
    case 18: return palette.color(QPalette::ButtonText);       // button text
    case 19: return palette.color(QPalette::Inactive, QPalette::HighlightedText); // inactive caption text
    case 20: return palette.color(QPalette::Light);            // button highlight
    case 21: return palette.color(QPalette::Shadow);           // 3-D dark shadow
    case 22: return palette.color(QPalette::Midlight);         // 3-D light
    case 23: return palette.color(QPalette::ToolTipText);      // info text
    case 24: return palette.color(QPalette::ToolTipBase);      // info background
    case 26: return palette.color(QPalette::Link);             // hot light
    case 27: return palette.color(QPalette::Highlight);        // gradient active caption
    case 28: return palette.color(QPalette::Inactive, QPalette::Highlight); // gradient inactive caption
    case 29: return palette.color(QPalette::Highlight);        // menu highlight
    case 30: return palette.color(QPalette::Window);           // menu bar
    default: return std::nullopt;
    }
}

} // namespace

std::optional<OleColor> translateColour(OleColor colour)
{
    if (!isSystemColour(colour))
        return colour;
    // A system colour is its index under the flag byte 0x80 alone; any other value with the top bit set is none.
    if ((colour >> 24) != 0x80u)
        return std::nullopt;
    const auto found = systemColour(colour & 0x00FFFFFFu);
    if (!found)
        return std::nullopt;
    return fromQColor(*found);
}

QColor toQColor(OleColor rgbValue)
{
    return QColor(static_cast<int>(rgbValue & 0xFF), static_cast<int>((rgbValue >> 8) & 0xFF),
                  static_cast<int>((rgbValue >> 16) & 0xFF));
}

OleColor fromQColor(const QColor& colour)
{
    return rgb(colour.red(), colour.green(), colour.blue());
}

} // namespace platform
