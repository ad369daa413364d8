#pragma once
// Values handed to page script as JSON string literals, so that no text can change what the script does.
#include <QString>

namespace platform::web {

// A double-quoted JSON string literal of the text, ASCII only (everything else as \uXXXX escapes),
// which is also a valid script string literal.
QString jsStringLiteral(const QString& text);

} // namespace platform::web
