#include "platform/desktop/fonts.h"

#include <QFont>
#include <QStringList>

namespace platform {

void installFontSubstitutions()
{
    // Qt takes the first substitute that is installed, so the lists need no look-up of their own
    // (a look-up by writing system would read every installed font first).
    static const bool installed = [] {
        // A clean sans-serif like Gulim first, then other Korean families.
        const QStringList korean = {QStringLiteral("NanumGothic"), QStringLiteral("Baekmuk Gulim"),
                                    QStringLiteral("Noto Sans CJK KR"), QStringLiteral("UnDotum")};
        QFont::insertSubstitutions(QStringLiteral("굴림"), korean);
        QFont::insertSubstitutions(QStringLiteral("Gulim"), korean);
        // Tahoma's Latin letters, with Korean from a family that has them.
        QFont::insertSubstitutions(QStringLiteral("Tahoma"), QStringList{QStringLiteral("DejaVu Sans")} + korean);
        return true;
    }();
    (void)installed;
}

} // namespace platform
