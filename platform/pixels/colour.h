#pragma once
// Translation of colours: system colour indices resolve to the application palette's current colour.
#include "platform/hosting/ole_types.h"

#include <optional>

class QColor;

namespace platform {

// The RGB value 0x00BBGGRR for an OLE colour, or nothing for a value with the top bit set that is not a
// known system colour (the flag byte 0x80 and an index the platform has).
// RGB values pass unchanged (the top byte is kept, as the platform translation does).
std::optional<OleColor> translateColour(OleColor colour);

// Conversions between our 0x00BBGGRR values and Qt's colours.
QColor toQColor(OleColor rgbValue);
OleColor fromQColor(const QColor& colour);

} // namespace platform
