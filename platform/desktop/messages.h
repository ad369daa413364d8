#pragma once
// The program's own messages on standard error, and quiet for those of Qt and the browser engine.
#include <QLoggingCategory>

// The category of the program's own warnings: always shown.
Q_DECLARE_LOGGING_CATEGORY(sorivanLog)

namespace platform {

// The variable that asks for the messages of Qt and the browser engine (SORIVAN_ENGINE_LOG=1).
inline constexpr char kEngineLogVariable[] = "SORIVAN_ENGINE_LOG";

// Whether the user asked for them.
bool engineLogWanted();

// Hides the debug, info and warning messages of every category but the program's own, unless
// engineLogWanted(); rules in QT_LOGGING_RULES still win over these, category by category.
void quietLibraryMessages();

} // namespace platform
