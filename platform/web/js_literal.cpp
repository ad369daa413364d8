#include "platform/web/js_literal.h"

namespace platform::web {

QString jsStringLiteral(const QString& text)
{
    QString out;
    out.reserve(text.size() + 2);
    out += u'"';
    for (const QChar ch : text) {
        const char16_t c = ch.unicode();
        switch (c) {
        case u'"': out += QStringLiteral("\\\""); break;
        case u'\\': out += QStringLiteral("\\\\"); break;
        case u'\n': out += QStringLiteral("\\n"); break;
        case u'\r': out += QStringLiteral("\\r"); break;
        case u'\t': out += QStringLiteral("\\t"); break;
        default:
            // Printable ASCII other than '<' stays; '<' is escaped so "</script>" never appears.
            if (c >= 0x20 && c < 0x7F && c != u'<')
                out += ch;
            else
                out += QStringLiteral("\\u%1").arg(static_cast<unsigned>(c), 4, 16, QLatin1Char('0'));
        }
    }
    out += u'"';
    return out;
}

} // namespace platform::web
