#include "platform/web/text_decoding.h"

#include <QRegularExpression>

#include <iconv.h>

#include <cerrno>
#include <vector>

namespace platform::web {
namespace {

// The name iconv knows for a charset label; the Korean labels all mean CP949 on the web.
QByteArray iconvName(const QString& label)
{
    const QString l = label.trimmed().toLower();
    if (l == u"euc-kr" || l == u"euckr" || l == u"ks_c_5601-1987" || l == u"ksc5601" || l == u"cp949"
        || l == u"windows-949" || l == u"x-windows-949" || l == u"uhc" || l == u"korean" || l == u"csksc56011987"
        || l == u"iso-ir-149" || l == u"ks_c_5601-1989" || l == u"ksc_5601")
        return "CP949";
    if (l == u"utf8")
        return "UTF-8";
    return l.toLatin1().toUpper();
}

// Strict conversion to UTF-8; nothing when a byte sequence is invalid or the charset is unknown.
std::optional<QString> convert(const QByteArray& body, const QByteArray& charset)
{
    iconv_t cd = iconv_open("UTF-8", charset.constData());
    if (cd == reinterpret_cast<iconv_t>(-1))
        return std::nullopt;
    std::vector<char> out(static_cast<std::size_t>(body.size()) * 3 + 16);
    char* in = const_cast<char*>(body.constData());
    std::size_t inLeft = static_cast<std::size_t>(body.size());
    char* outPtr = out.data();
    std::size_t outLeft = out.size();
    bool ok = true;
    while (inLeft > 0) {
        if (iconv(cd, &in, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1)) {
            if (errno == E2BIG) {
                const std::size_t used = static_cast<std::size_t>(outPtr - out.data());
                out.resize(out.size() * 2);
                outPtr = out.data() + used;
                outLeft = out.size() - used;
                continue;
            }
            ok = false; // EILSEQ or a sequence cut at the end (EINVAL)
            break;
        }
    }
    iconv_close(cd);
    if (!ok)
        return std::nullopt;
    return QString::fromUtf8(out.data(), static_cast<qsizetype>(outPtr - out.data()));
}

bool knownCharset(const QString& label)
{
    iconv_t cd = iconv_open("UTF-8", iconvName(label).constData());
    if (cd == reinterpret_cast<iconv_t>(-1))
        return false;
    iconv_close(cd);
    return true;
}

} // namespace

QString charsetFromContentType(const QByteArray& contentType)
{
    static const QRegularExpression re(QStringLiteral(R"(charset\s*=\s*["']?([A-Za-z0-9._:\-]+))"),
                                       QRegularExpression::CaseInsensitiveOption);
    const auto m = re.match(QString::fromLatin1(contentType));
    return m.hasMatch() ? m.captured(1).toLower() : QString();
}

QString charsetFromMeta(const QByteArray& body)
{
    // Browsers look for the declaration in the first 1024 bytes.
    const QString head = QString::fromLatin1(body.left(1024));
    static const QRegularExpression re(QStringLiteral(R"(<meta[^>]*charset\s*=\s*["']?([A-Za-z0-9._:\-]+))"),
                                       QRegularExpression::CaseInsensitiveOption);
    const auto m = re.match(head);
    return m.hasMatch() ? m.captured(1).toLower() : QString();
}

std::optional<QString> decodeBody(const QByteArray& body, const QString& headerCharset)
{
    if (body.startsWith("\xEF\xBB\xBF"))
        return convert(body.mid(3), "UTF-8");
    for (const QString& label : {headerCharset, charsetFromMeta(body)}) {
        if (!label.isEmpty() && knownCharset(label))
            return convert(body, iconvName(label));
    }
    if (auto utf8 = convert(body, "UTF-8"))
        return utf8;
    return convert(body, "CP949");
}

} // namespace platform::web
