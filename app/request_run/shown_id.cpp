/*
 * Walks the ID by code point, so a UTF-16 surrogate pair is judged as one character, and writes
 * each hidden one as a hex escape.
 */
#include "app/request_run/shown_id.h"

#include <QList>

#include <array>

namespace app {

QString shownId(const QString& member)
{
    QString shown;
    shown.reserve(member.size());
    for (const uint c : member.toUcs4()) {
        const QChar::Category category = QChar::category(c);
        const bool hidden = category == QChar::Other_Control || category == QChar::Other_Format
            || category == QChar::Separator_Line || category == QChar::Separator_Paragraph
            || category == QChar::Other_NotAssigned || category == QChar::Other_PrivateUse;
        if (hidden || c == u'\\')
            shown += QStringLiteral("\\u%1").arg(c, 4, 16, QLatin1Char('0'));
        else
            shown += QString::fromUcs4(std::array<char32_t, 1>{c}.data(), 1);
    }
    return shown;
}

} // namespace app
