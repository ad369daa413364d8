#pragma once
// Escaping for the two kinds of text democlub writes: HTML pages and JSON records.
#include <string>
#include <string_view>

namespace democlub {

// Text safe inside element content and inside a double- or single-quoted attribute.
std::string htmlEscape(std::string_view text);

// A quoted JSON string. Valid UTF-8 passes through; control characters, quotes and backslashes are
// escaped; a byte that is not part of valid UTF-8 becomes U+FFFD so the document stays valid.
std::string jsonString(std::string_view utf8);

} // namespace democlub
