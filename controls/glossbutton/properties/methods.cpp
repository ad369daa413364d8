// The control's public methods that a host may call besides its properties.
#include "controls/glossbutton/painting/colour.h"
#include "controls/glossbutton/gloss_button.h"

namespace controls {

std::int32_t GlossButton::BlendColors(OleColor& Color1, OleColor& Color2, std::int32_t& Percentage)
{
    return controls::BlendColors(Color1, Color2, Percentage);
}

void GlossButton::GetRGB(std::int32_t& r, std::int32_t& g, std::int32_t& b, OleColor& Color)
{
    controls::GetRGB(r, g, b, Color);
}

} // namespace controls
