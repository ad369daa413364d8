#include "platform/web/text_decoding.h"

#include "platform/web/content_type.h"
#include "platform/web/encoding_labels.h"
#include "platform/web/meta_prescan.h"

#include <QHash>
#include <QStringDecoder>

#include <iconv.h>

#include <array>
#include <cerrno>
#include <memory>
#include <vector>

namespace platform::web {
namespace {

constexpr char16_t kReplacement = 0xFFFD;

// EUC-KR as browsers decode it (the Korean Windows code page): a lead byte 0x81-0xFE and a trail
// byte 0x41-0xFE name one character; a pair that names none is one U+FFFD, and an ASCII trail byte
// after it is read again on its own.
class EucKrTable {
public:
    static const EucKrTable& instance()
    {
        static const EucKrTable table;
        return table;
    }

    char16_t at(unsigned char lead, unsigned char trail) const
    {
        return m_codes[static_cast<std::size_t>((lead - 0x81) * 190 + (trail - 0x41))];
    }

private:
    EucKrTable()
    {
        m_codes.fill(0);
        iconv_t cd = iconv_open("UTF-16LE", "CP949");
        if (cd == reinterpret_cast<iconv_t>(-1))
            return;
        for (int lead = 0x81; lead <= 0xFE; ++lead) {
            for (int trail = 0x41; trail <= 0xFE; ++trail) {
                char in[2] = {static_cast<char>(lead), static_cast<char>(trail)};
                char out[8] = {};
                char* inPtr = in;
                char* outPtr = out;
                std::size_t inLeft = 2;
                std::size_t outLeft = sizeof out;
                iconv(cd, nullptr, nullptr, nullptr, nullptr);
                if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) != static_cast<std::size_t>(-1) && outPtr - out == 2)
                    m_codes[static_cast<std::size_t>((lead - 0x81) * 190 + (trail - 0x41))] =
                        static_cast<char16_t>(static_cast<unsigned char>(out[0]) | static_cast<unsigned char>(out[1]) << 8);
            }
        }
        iconv_close(cd);
    }

    std::array<char16_t, 126 * 190> m_codes;
};

// *errors, when given, counts the replacement characters put in for malformed bytes.
QString decodeEucKr(QByteArrayView bytes, qsizetype* errors = nullptr)
{
    const EucKrTable& table = EucKrTable::instance();
    QString text;
    text.reserve(bytes.size());
    qsizetype replaced = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b < 0x80) {
            text += QChar(b);
            continue;
        }
        if (b < 0x81 || b > 0xFE || i + 1 >= bytes.size()) {
            text += QChar(kReplacement);
            ++replaced;
            continue;
        }
        const auto trail = static_cast<unsigned char>(bytes[i + 1]);
        const char16_t code = trail >= 0x41 && trail <= 0xFE ? table.at(b, trail) : 0;
        if (code) {
            text += QChar(code);
            ++i;
            continue;
        }
        text += QChar(kReplacement);
        ++replaced;
        if (trail >= 0x80)
            ++i; // a non-ASCII trail byte belongs to the bad pair
    }
    if (errors)
        *errors = replaced;
    return text;
}

// UTF-8 as browsers decode it: each maximal part of a sequence that cannot be completed is one U+FFFD,
// and the byte that broke it is read again on its own.
struct Utf8Text {
    QString text;
    qsizetype errors = 0; // replacement characters put in for malformed bytes
};

Utf8Text decodeUtf8(QByteArrayView bytes)
{
    Utf8Text out;
    // Well-formed text, by far the most common, through Qt's faster decoder; both read it alike.
    QStringDecoder wellFormed(QStringConverter::Utf8, QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    out.text = wellFormed.decode(bytes);
    if (!wellFormed.hasError())
        return out;
    // Never more UTF-16 units than bytes: a four-byte sequence makes two, a malformed part of one or
    // more bytes makes one.
    out.text = QString(bytes.size(), Qt::Uninitialized);
    char16_t* const begin = reinterpret_cast<char16_t*>(out.text.data());
    char16_t* put = begin;
    char32_t code = 0;
    int needed = 0;
    int seen = 0;
    unsigned lower = 0x80;
    unsigned upper = 0xBF;
    const auto fail = [&] {
        *put++ = kReplacement;
        ++out.errors;
    };
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (needed == 0) {
            if (b < 0x80) {
                *put++ = b;
            } else if (b >= 0xC2 && b <= 0xDF) {
                needed = 1;
                code = b & 0x1F;
            } else if (b >= 0xE0 && b <= 0xEF) {
                lower = b == 0xE0 ? 0xA0 : 0x80;
                upper = b == 0xED ? 0x9F : 0xBF;
                needed = 2;
                code = b & 0x0F;
            } else if (b >= 0xF0 && b <= 0xF4) {
                lower = b == 0xF0 ? 0x90 : 0x80;
                upper = b == 0xF4 ? 0x8F : 0xBF;
                needed = 3;
                code = b & 0x07;
            } else {
                fail();
            }
            continue;
        }
        if (b < lower || b > upper) {
            needed = seen = 0;
            lower = 0x80;
            upper = 0xBF;
            fail();
            --i; // the byte starts over
            continue;
        }
        lower = 0x80;
        upper = 0xBF;
        code = code << 6 | (b & 0x3F);
        if (++seen == needed) {
            if (QChar::requiresSurrogates(code)) {
                *put++ = QChar::highSurrogate(code);
                *put++ = QChar::lowSurrogate(code);
            } else {
                *put++ = static_cast<char16_t>(code);
            }
            needed = seen = 0;
        }
    }
    if (needed != 0)
        fail();
    out.text.truncate(put - begin);
    return out;
}

// A byte outside 0x00-0x7F stands for a private-use character, one per byte.
QString decodeUserDefined(QByteArrayView bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        text += QChar(b < 0x80 ? char16_t(b) : char16_t(0xF780 + b - 0x80));
    }
    return text;
}

// Any other encoding, through the C library; a byte it cannot read becomes U+FFFD.
QString decodeWithIconv(QByteArrayView bytes, const char* name)
{
    iconv_t cd = iconv_open("UTF-16LE", name);
    if (cd == reinterpret_cast<iconv_t>(-1))
        return QString::fromLatin1(bytes); // the C library lacks the encoding: read bytes one for one
    std::unique_ptr<void, int (*)(iconv_t)> closer(cd, &iconv_close);
    QString text;
    std::vector<char> out(4096);
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = static_cast<std::size_t>(bytes.size());
    while (inLeft > 0) {
        char* outPtr = out.data();
        std::size_t outLeft = out.size();
        const std::size_t r = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
        text += QStringView(reinterpret_cast<const char16_t*>(out.data()), (outPtr - out.data()) / 2);
        if (r == static_cast<std::size_t>(-1) && errno != E2BIG) {
            text += QChar(kReplacement);
            ++in;
            --inLeft;
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
        }
    }
    return text;
}

const char* iconvName(const QString& encoding)
{
    static const QHash<QString, QByteArray> names = {
        {QStringLiteral("IBM866"), "IBM866"},          {QStringLiteral("ISO-8859-2"), "ISO-8859-2"},
        {QStringLiteral("ISO-8859-3"), "ISO-8859-3"},  {QStringLiteral("ISO-8859-4"), "ISO-8859-4"},
        {QStringLiteral("ISO-8859-5"), "ISO-8859-5"},  {QStringLiteral("ISO-8859-6"), "ISO-8859-6"},
        {QStringLiteral("ISO-8859-7"), "ISO-8859-7"},  {QStringLiteral("ISO-8859-8"), "ISO-8859-8"},
        {QStringLiteral("ISO-8859-8-I"), "ISO-8859-8"}, {QStringLiteral("ISO-8859-10"), "ISO-8859-10"},
        {QStringLiteral("ISO-8859-13"), "ISO-8859-13"}, {QStringLiteral("ISO-8859-14"), "ISO-8859-14"},
        {QStringLiteral("ISO-8859-15"), "ISO-8859-15"}, {QStringLiteral("ISO-8859-16"), "ISO-8859-16"},
        {QStringLiteral("KOI8-R"), "KOI8-R"},          {QStringLiteral("KOI8-U"), "KOI8-U"},
        {QStringLiteral("macintosh"), "MACINTOSH"},    {QStringLiteral("windows-874"), "CP874"},
        {QStringLiteral("windows-1250"), "CP1250"},    {QStringLiteral("windows-1251"), "CP1251"},
        {QStringLiteral("windows-1252"), "CP1252"},    {QStringLiteral("windows-1253"), "CP1253"},
        {QStringLiteral("windows-1254"), "CP1254"},    {QStringLiteral("windows-1255"), "CP1255"},
        {QStringLiteral("windows-1256"), "CP1256"},    {QStringLiteral("windows-1257"), "CP1257"},
        {QStringLiteral("windows-1258"), "CP1258"},    {QStringLiteral("x-mac-cyrillic"), "MAC-CYRILLIC"},
        {QStringLiteral("GBK"), "GB18030"},            {QStringLiteral("gb18030"), "GB18030"},
        {QStringLiteral("Big5"), "BIG5-HKSCS"},        {QStringLiteral("EUC-JP"), "EUC-JP"},
        {QStringLiteral("ISO-2022-JP"), "ISO-2022-JP"}, {QStringLiteral("Shift_JIS"), "CP932"},
    };
    const auto found = names.constFind(encoding);
    return found == names.constEnd() ? "CP1252" : found->constData();
}

// The encoding a byte order mark names, and the mark's length; "" when there is none.
std::pair<QString, qsizetype> byteOrderMark(QByteArrayView body)
{
    if (body.startsWith("\xEF\xBB\xBF"))
        return {QStringLiteral("UTF-8"), 3};
    if (body.startsWith("\xFE\xFF"))
        return {QStringLiteral("UTF-16BE"), 2};
    if (body.startsWith("\xFF\xFE"))
        return {QStringLiteral("UTF-16LE"), 2};
    return {};
}

} // namespace

QString decodeAs(QByteArrayView bytes, const QString& encoding)
{
    if (encoding == u"UTF-8")
        return decodeUtf8(bytes).text;
    if (encoding == u"EUC-KR")
        return decodeEucKr(bytes);
    if (encoding == u"UTF-16LE" || encoding == u"UTF-16BE") {
        QStringDecoder decoder(encoding == u"UTF-16LE" ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
        return decoder.decode(bytes);
    }
    if (encoding == u"replacement")
        return bytes.isEmpty() ? QString() : QString(QChar(kReplacement));
    if (encoding == u"x-user-defined")
        return decodeUserDefined(bytes);
    return decodeWithIconv(bytes, iconvName(encoding));
}

DecodedPage decodeBody(const QByteArray& body, QByteArrayView contentType)
{
    if (const auto [encoding, length] = byteOrderMark(body); !encoding.isEmpty())
        return {decodeAs(QByteArrayView(body).sliced(length), encoding), encoding};
    for (const QString& declared : {encodingForLabel(charsetParameter(contentType)), prescanMetaEncoding(body)}) {
        if (!declared.isEmpty())
            return {decodeAs(body, declared), declared};
    }
    // Undeclared: the panes guess from the bytes. They take EUC-KR for Korean bytes, but never UTF-8 from
    // a guess; they fall back to their default, UTF-8 (see browser_profile), so a page that is UTF-8 but
    // for stray bytes shows as UTF-8 with U+FFFD in their place. Here the encoding that leaves fewer
    // bytes unread wins, UTF-8 on a tie.
    Utf8Text utf8 = decodeUtf8(body);
    if (utf8.errors == 0)
        return {std::move(utf8.text), QStringLiteral("UTF-8")};
    qsizetype eucKrErrors = 0;
    QString eucKr = decodeEucKr(body, &eucKrErrors);
    if (eucKrErrors < utf8.errors)
        return {std::move(eucKr), QStringLiteral("EUC-KR")};
    return {std::move(utf8.text), QStringLiteral("UTF-8")};
}

} // namespace platform::web
