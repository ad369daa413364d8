/*
 * Finds a declared encoding with the browsers' prescan over at most the first 1024 bytes of a
 * body. prescanMetaEncoding walks the bytes, stepping over comments, other markup and whole tags.
 * At each <meta> it hands the position to metaEncoding, which reads attributes through
 * nextAttribute and maps a charset attribute, or a content value through charsetFromContent, via
 * the label table. Names and values come back lowercased, and the later matches rely on that.
 */
#include "platform/web/meta_prescan.h"

#include "platform/web/encoding_labels.h"

#include <QByteArray>

#include <optional>
#include <set>

namespace platform::web {
namespace {

constexpr qsizetype kPrescanBytes = 1024;

bool isSpace(char c)
{
    return c == '\t' || c == '\n' || c == '\f' || c == '\r' || c == ' ';
}

bool isAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

char lower(char c)
{
    // Case folding is ASCII only and independent of the locale; other bytes pass through
    // unchanged.
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c;
}

// The prefix must already be lowercase, since only the text side is folded.
bool startsWithNoCase(QByteArrayView text, qsizetype pos, QByteArrayView prefix)
{
    if (pos + prefix.size() > text.size())
        return false;
    for (qsizetype i = 0; i < prefix.size(); ++i) {
        if (lower(text[pos + i]) != prefix[i])
            return false;
    }
    return true;
}

struct Attribute {
    QByteArray name;
    QByteArray value;
};

// Reads the next attribute of a tag at pos; nothing at the tag's end or the input's end.
std::optional<Attribute> nextAttribute(QByteArrayView in, qsizetype& pos)
{
    // A leading '/' is skipped like whitespace, so '<meta/charset=x>' still yields the charset
    // attribute.
    while (pos < in.size() && (isSpace(in[pos]) || in[pos] == '/'))
        ++pos;
    if (pos >= in.size() || in[pos] == '>')
        return std::nullopt;

    Attribute a;
    // The name runs to '=', whitespace, '/' or '>'.
    for (;; ++pos) {
        if (pos >= in.size())
            return std::nullopt;
        const char c = in[pos];
        // '=' ends the name only when the name is not empty, so an attribute written '=x' gets the
        // name '=x'.
        if (c == '=' && !a.name.isEmpty()) {
            ++pos;
            goto value;
        }
        if (isSpace(c))
            break;
        if (c == '/' || c == '>')
            return a;
        a.name += lower(c);
    }
    while (pos < in.size() && isSpace(in[pos]))
        ++pos;
    if (pos >= in.size() || in[pos] != '=')
        return a; // an attribute without a value
    ++pos;

value:
    while (pos < in.size() && isSpace(in[pos]))
        ++pos;
    if (pos >= in.size())
        return std::nullopt;
    if (in[pos] == '"' || in[pos] == '\'') {
        const char quote = in[pos];
        for (++pos; pos < in.size(); ++pos) {
            if (in[pos] == quote) {
                ++pos;
                return a;
            }
            a.value += lower(in[pos]);
        }
        return std::nullopt;
    }
    // A '>' right after '=' gives an empty value. The '>' is left in place, so the caller's next
    // call sees the tag's end.
    if (in[pos] == '>')
        return a;
    for (; pos < in.size(); ++pos) {
        if (isSpace(in[pos]) || in[pos] == '>')
            return a;
        a.value += lower(in[pos]);
    }
    return std::nullopt;
}

// The charset named in a content attribute ("text/html; charset=euc-kr"), as browsers extract it.
QByteArray charsetFromContent(QByteArrayView content)
{
    qsizetype pos = 0;
    for (;;) {
        // The search is case-sensitive, which works because nextAttribute already lowercased the
        // value.
        const qsizetype found = QByteArrayView(content).indexOf("charset", pos);
        if (found < 0)
            return {};
        pos = found + 7;
        while (pos < content.size() && isSpace(content[pos]))
            ++pos;
        // A 'charset' not followed by '=' is skipped and the search goes on after it, so
        // 'charsetx; charset=utf-8' finds utf-8.
        if (pos >= content.size() || content[pos] != '=')
            continue;
        ++pos;
        while (pos < content.size() && isSpace(content[pos]))
            ++pos;
        if (pos >= content.size())
            return {};
        if (content[pos] == '"' || content[pos] == '\'') {
            const qsizetype close = content.indexOf(content[pos], pos + 1);
            if (close < 0)
                return {};
            return content.sliced(pos + 1, close - pos - 1).toByteArray();
        }
        qsizetype end = pos;
        // An unquoted value runs to whitespace or ';', so 'charset=euc-kr; x' gives 'euc-kr'.
        while (end < content.size() && !isSpace(content[end]) && content[end] != ';')
            ++end;
        return content.sliced(pos, end - pos).toByteArray();
    }
}

// What a <meta> element whose attributes start at pos declares; "" when it declares nothing.
QString metaEncoding(QByteArrayView in, qsizetype& pos)
{
    std::set<QByteArray> seen;
    bool gotPragma = false;
    std::optional<bool> needPragma;
    QString charset;
    while (auto a = nextAttribute(in, pos)) {
        // Only the first attribute of each name counts.
        if (!seen.insert(a->name).second)
            continue;
        if (a->name == "http-equiv") {
            gotPragma = gotPragma || a->value == "content-type";
        } else if (a->name == "content") {
            if (charset.isEmpty()) {
                const QString declared = encodingForLabel(charsetFromContent(a->value));
                if (!declared.isEmpty()) {
                    charset = declared;
                    needPragma = true;
                }
            }
        } else if (a->name == "charset") {
            charset = encodingForLabel(a->value);
            needPragma = false;
        }
    }
    // Nothing counts unless charset or content gave a known encoding. An encoding taken from
    // content counts only beside http-equiv=content-type.
    if (!needPragma || (*needPragma && !gotPragma) || charset.isEmpty())
        return {};
    if (charset == u"UTF-16BE" || charset == u"UTF-16LE")
        return QStringLiteral("UTF-8");
    if (charset == u"x-user-defined")
        return QStringLiteral("windows-1252");
    return charset;
}

} // namespace

QString prescanMetaEncoding(QByteArrayView body)
{
    const QByteArrayView in = body.first(std::min(body.size(), kPrescanBytes));
    qsizetype pos = 0;
    while (pos < in.size()) {
        if (in.sliced(pos).startsWith("<!--")) {
            // The comment ends at the first "-->" whose dashes come after the "<!".
            const qsizetype end = in.indexOf("-->", pos + 2);
            if (end < 0)
                return {};
            pos = end + 3;
            continue;
        }
        // The byte after '<meta' must exist and be whitespace or '/', so '<metal' is handled as
        // another tag.
        if (startsWithNoCase(in, pos, "<meta") && pos + 5 < in.size() && (isSpace(in[pos + 5]) || in[pos + 5] == '/')) {
            pos += 5;
            const QString found = metaEncoding(in, pos);
            if (!found.isEmpty())
                return found;
            // metaEncoding stops at the tag's '>' or at the input's end; this steps past it.
            ++pos;
            continue;
        }
        const bool endTag = pos + 1 < in.size() && in[pos] == '<' && in[pos + 1] == '/';
        // endTag is 0 or 1 and shifts which byte must be a letter: '<p' checks the byte after '<',
        // and '</p' checks the one after '/'.
        if (in[pos] == '<' && pos + 1 + endTag < in.size() && isAsciiLetter(in[pos + 1 + endTag])) {
            // Another tag: its attributes are read so that a '>' inside a quoted value is not its end.
            while (pos < in.size() && !isSpace(in[pos]) && in[pos] != '>')
                ++pos;
            while (nextAttribute(in, pos)) {
            }
            ++pos;
            continue;
        }
        // What is left starting '<!', '</' or '<?' (a doctype, or '</' not followed by a letter)
        // runs to the next '>'. If there is none, the scan stops with nothing.
        if (in.sliced(pos).startsWith("<!") || in.sliced(pos).startsWith("</") || in.sliced(pos).startsWith("<?")) {
            const qsizetype end = in.indexOf('>', pos + 2);
            if (end < 0)
                return {};
            pos = end + 1;
            continue;
        }
        ++pos;
    }
    return {};
}

} // namespace platform::web
