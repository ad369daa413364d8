// Hover tracking hooks the control's window; the window-message layer supplies the hook. Until it is
// in place these only remember that tracking was asked for.
#include "controls/glossbutton/gloss_button.h"

namespace controls {

void GlossButton::startMouseTracking()
{
    m_MouseTrackingAsked = true;
}

void GlossButton::endSubclassing()
{
}

} // namespace controls
