#pragma once
// Decoding of query strings and application/x-www-form-urlencoded bodies, byte for byte as sent.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace democlub {

using FormFields = std::vector<std::pair<std::string, std::string>>;

// %XX becomes its byte (a '%' not followed by two hex digits stays as it is); '+' becomes a space
// when plusIsSpace, as in form data.
std::string percentDecode(std::string_view text, bool plusIsSpace);

// Percent-encodes every byte outside the unreserved set, for building addresses.
std::string percentEncode(std::string_view text);

// "a=1&b=2" into its fields in order; a field without '=' has an empty value.
FormFields parseForm(std::string_view encoded);

// The first value of the key, or "" when it is absent.
std::string formValue(const FormFields& fields, std::string_view key);

// The query part of a request target (after the first '?'), or "".
std::string_view queryOf(std::string_view target);

} // namespace democlub
