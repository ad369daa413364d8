/*
 * Parses a Content-Type value into type, subtype and parameters with browser-like rules, only to
 * pull out the charset parameter. The type must be a token before '/' and the subtype a token up
 * to the first ';', or nothing is returned. Parameters are then scanned left to right, and the
 * first charset whose value holds only allowed characters is returned, so a later one never
 * overrides it.
 */
#include "platform/web/content_type.h"

namespace platform::web {
namespace {

bool isHttpWhitespace(char c)
{
    return c == '\t' || c == '\n' || c == '\r' || c == ' ';
}

bool isTokenChar(char c)
{
    // The characters besides letters and digits that an HTTP token may hold.
    static constexpr char kSeparators[] = "!#$%&'*+-.^_`|~";
    const auto u = static_cast<unsigned char>(c);
    if ((u >= '0' && u <= '9') || (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z'))
        return true;
    for (const char* s = kSeparators; *s; ++s) {
        if (c == *s)
            return true;
    }
    return false;
}

bool isToken(QByteArrayView text)
{
    if (text.isEmpty())
        return false;
    for (char c : text) {
        if (!isTokenChar(c))
            return false;
    }
    return true;
}

// A quoted-string value or what a token may hold: tab, space and visible Latin-1 characters.
bool isQuotedStringChar(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return c == '\t' || (u >= 0x20 && u != 0x7F);
}

QByteArrayView trimmed(QByteArrayView text)
{
    while (!text.isEmpty() && isHttpWhitespace(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && isHttpWhitespace(text.back()))
        text.chop(1);
    return text;
}

} // namespace

QByteArray charsetParameter(QByteArrayView contentType)
{
    const QByteArrayView input = trimmed(contentType);
    qsizetype pos = input.indexOf('/');
    // pos <= 0 rejects both a missing '/' and an empty type such as "/html".
    if (pos <= 0 || !isToken(input.first(pos)))
        return {};
    ++pos;
    qsizetype end = input.indexOf(';', pos);
    if (end < 0)
        end = input.size();
    // Whitespace around the subtype is allowed, as in "text/html ; charset=x".
    if (!isToken(trimmed(input.sliced(pos, end - pos))))
        return {};
    pos = end;

    while (pos < input.size()) {
        ++pos; // past ';'
        while (pos < input.size() && isHttpWhitespace(input[pos]))
            ++pos;
        const qsizetype nameStart = pos;
        while (pos < input.size() && input[pos] != ';' && input[pos] != '=')
            ++pos;
        const QByteArray name = input.sliced(nameStart, pos - nameStart).toByteArray().toLower();
        // A name with no '=' before the end of input ends the scan; one followed by ';' is skipped
        // as a parameter without a value.
        if (pos >= input.size())
            break;
        if (input[pos] == ';')
            continue;
        ++pos; // past '='

        QByteArray value;
        bool valid = true;
        if (pos < input.size() && input[pos] == '"') {
            ++pos;
            while (pos < input.size() && input[pos] != '"') {
                // A backslash takes the next character literally; a lone backslash at the very end
                // is kept as itself, and an unclosed quote runs to the end of input.
                if (input[pos] == '\\' && pos + 1 < input.size())
                    ++pos;
                if (!isQuotedStringChar(input[pos]))
                    valid = false;
                value += input[pos++];
            }
            // Whatever follows the closing quote up to the next ';' is dropped.
            while (pos < input.size() && input[pos] != ';')
                ++pos;
        } else {
            const qsizetype valueStart = pos;
            while (pos < input.size() && input[pos] != ';')
                ++pos;
            value = trimmed(input.sliced(valueStart, pos - valueStart)).toByteArray();
            // An empty unquoted value such as "charset=" is skipped, so a later charset can still
            // be returned.
            if (value.isEmpty())
                continue;
            for (char c : value)
                valid = valid && isQuotedStringChar(c);
        }
        if (name == "charset" && valid)
            return value;
    }
    return {};
}

} // namespace platform::web
