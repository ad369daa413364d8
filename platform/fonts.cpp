#include "platform/fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

namespace platform {

QString installFontSubstitutions()
{
    static const QString chosen = [] {
        const QStringList korean = QFontDatabase::families(QFontDatabase::Korean);
        // Preferred first: a clean sans-serif like Gulim, then other Korean families.
        for (const QString& candidate : {QStringLiteral("NanumGothic"), QStringLiteral("Baekmuk Gulim"),
                                         QStringLiteral("Noto Sans CJK KR"), QStringLiteral("UnDotum")}) {
            if (korean.contains(candidate)) {
                const QString nanum = korean.contains(QStringLiteral("NanumGothic")) ? QStringLiteral("NanumGothic") : candidate;
                QFont::insertSubstitutions(QStringLiteral("굴림"), {candidate, nanum});
                QFont::insertSubstitutions(QStringLiteral("Gulim"), {candidate, nanum});
                // Tahoma's Latin letters, with Korean from a family that has them.
                QFont::insertSubstitutions(QStringLiteral("Tahoma"), {QStringLiteral("DejaVu Sans"), nanum});
                return candidate;
            }
        }
        return korean.isEmpty() ? QString() : korean.first();
    }();
    return chosen;
}

} // namespace platform
