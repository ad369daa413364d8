#pragma once
// The design asks for fonts of another system ("굴림", "Tahoma"); they resolve to installed fonts
// that show Korean.
#include <QString>

namespace platform {

// Registers the substitutions once; later calls do nothing.
void installFontSubstitutions();

} // namespace platform
