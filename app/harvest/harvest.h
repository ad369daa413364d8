#pragma once
// Harvesting member IDs from the text of a club's board list page.
#include <QString>
#include <QStringList>
#include <QStringView>

namespace app {

// Where the post list starts, and the link that opens a member's pop-up.
inline constexpr QStringView kPostListMarker = u"<!-- 게시글-->";
inline constexpr QStringView kMemberPopupLink = u"javascript:PZPopup(";
// A member ID is the first this many characters after a member pop-up link.
inline constexpr int kMemberIdLength = 8;

// The text from the first post-list marker on (the marker included), or the whole text without one.
QString cutAtPostList(const QString& text);

// The member IDs that follow every member pop-up link in the text, each once, in order of first
// appearance. An ID is the next 8 characters (code points, so a character is never split), or fewer
// where the text ends sooner. The text before the first link is not used. Linear in the text's length.
QStringList harvestMemberIds(QStringView text);

} // namespace app
