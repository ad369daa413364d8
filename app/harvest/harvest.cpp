#include "app/harvest/harvest.h"

#include <QSet>

namespace app {
namespace {

// The first `count` code points of the text (all of it when shorter).
QStringView leadingCharacters(QStringView text, int count)
{
    qsizetype end = 0;
    for (int n = 0; n < count && end < text.size(); ++n)
        end += (text[end].isHighSurrogate() && end + 1 < text.size() && text[end + 1].isLowSurrogate()) ? 2 : 1;
    return text.first(end);
}

} // namespace

QString cutAtPostList(const QString& text)
{
    const qsizetype at = text.indexOf(kPostListMarker);
    return at < 0 ? text : text.mid(at);
}

QStringList harvestMemberIds(QStringView text)
{
    QStringList ids;
    QSet<QStringView> seen; // views into the text, which outlives the loop
    qsizetype at = text.indexOf(kMemberPopupLink);
    while (at >= 0) {
        const qsizetype start = at + kMemberPopupLink.size();
        const qsizetype next = text.indexOf(kMemberPopupLink, start);
        // The part runs to the next link (or the end): an ID never reaches into the next link.
        const QStringView part = text.sliced(start, (next < 0 ? text.size() : next) - start);
        const QStringView id = leadingCharacters(part, kMemberIdLength);
        if (!seen.contains(id)) {
            seen.insert(id);
            ids << id.toString();
        }
        at = next;
    }
    return ids;
}

} // namespace app
