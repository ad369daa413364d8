// The window shape of the rounded styles.
#include "controls/glossbutton/gloss_button.h"

namespace controls {

void GlossButton::ApplyShape()
{
}

} // namespace controls
