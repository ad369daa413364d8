/*
 * Turns percent-encoded text into raw bytes and back, and splits query strings and form bodies
 * into ordered name and value pairs. parseForm decodes each name and each value with plusIsSpace
 * set, queryOf cuts out the part of a request target to give it, and formValue looks a key up by a
 * linear search. Nothing checks for UTF-8, so fields carry whatever bytes were sent.
 */
#include "tools/democlub/form_data.h"

namespace democlub {

namespace {

// -1 marks a character that is not a hex digit; callers test for it before using the value.
int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

std::string percentDecode(std::string_view text, bool plusIsSpace)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // i + 2 < size makes sure both digits exist, so a "%4" at the very end, or "%zz", is
        // copied as it stands.
        if (c == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 && hexValue(text[i + 2]) >= 0) {
            out += static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
            // Skips the two digits just consumed; the loop's ++i steps past the last of them.
            i += 2;
        } else if (c == '+' && plusIsSpace) {
            out += ' ';
        } else {
            out += c;
        }
    }
    return out;
}

std::string percentEncode(std::string_view text)
{
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string out;
    for (char c : text) {
        // Taken as unsigned so bytes above 0x7F index the digit table correctly, e.g. 0xEA becomes
        // "%EA".
        const auto u = static_cast<unsigned char>(c);
        if ((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '-' || u == '_'
            || u == '.' || u == '~') {
            out += c;
        } else {
            out += '%';
            out += digits[u >> 4];
            out += digits[u & 0x0F];
        }
    }
    return out;
}

FormFields parseForm(std::string_view encoded)
{
    FormFields fields;
    std::size_t start = 0;
    // The <= lets the piece after the last '&' be read as well; the empty pieces that "&&" or a
    // trailing '&' produce are skipped.
    while (start <= encoded.size()) {
        std::size_t end = encoded.find('&', start);
        if (end == std::string_view::npos)
            end = encoded.size();
        const std::string_view pair = encoded.substr(start, end - start);
        if (!pair.empty()) {
            // Only the first '=' splits, so "a=b=c" gives name "a" and value "b=c".
            const std::size_t eq = pair.find('=');
            if (eq == std::string_view::npos)
                fields.emplace_back(percentDecode(pair, true), std::string());
            else
                fields.emplace_back(percentDecode(pair.substr(0, eq), true), percentDecode(pair.substr(eq + 1), true));
        }
        start = end + 1;
    }
    return fields;
}

std::string formValue(const FormFields& fields, std::string_view key)
{
    // When a key repeats, the first pair wins; names are compared after decoding.
    for (const auto& [name, value] : fields) {
        if (name == key)
            return value;
    }
    return {};
}

std::string_view queryOf(std::string_view target)
{
    const std::size_t question = target.find('?');
    // A target without '?' gives an empty view; otherwise the result points into target, which
    // must outlive it.
    return question == std::string_view::npos ? std::string_view() : target.substr(question + 1);
}

} // namespace democlub
