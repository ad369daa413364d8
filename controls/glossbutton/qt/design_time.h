#pragma once
// A button as a form designer places it: on a form being designed (no hover, stock colours, Enabled),
// captioned with its object name. The designer plugin makes its buttons with this.
#include "controls/glossbutton/gloss_button.h"

namespace controls::design {

// Exported by the shared library for the plugin, but not installed for outside users.
__attribute__((visibility("default"))) GlossButton* createDesignTimeButton(QWidget* parent, const QString& name);

} // namespace controls::design
