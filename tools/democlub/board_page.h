#pragma once
// The club's board list page: a side box of club staff, the post-list marker, then the posts with
// their authors' pop-up links.
#include <string>
#include <string_view>
#include <vector>

namespace democlub {

inline constexpr std::string_view kPostListMarker = "<!-- 게시글-->";
inline constexpr std::string_view kPopupLink = "javascript:PZPopup(";
// What the very end of a board cut short leaves after its last pop-up link: fewer than 8 characters.
inline constexpr std::string_view kShortTrailingId = "0)-->";

// How the page ends: cleanly, as a real club's board, or with one more pop-up link cut short at the
// very end of the text (harvest tests).
enum class BoardEnd { Clean, TruncatedLink };

struct BoardPosts {
    std::vector<std::string> authorIds; // in list order (newest first); repeats allowed
    bool shortIdAtEnd = false;          // the page ends with a pop-up link followed by kShortTrailingId
};

// A board of memberCount distinct members with 8-digit IDs, some of whom posted several times.
BoardPosts defaultBoardPosts(int memberCount, BoardEnd end = BoardEnd::Clean);

// The page as UTF-8 text. Author IDs are written as given, unescaped, right after the pop-up link's
// opening parenthesis, since readers of the page take them from the raw text.
std::string boardPageHtml(const BoardPosts& posts, std::string_view clubId);

// What a reader that cuts the page at the marker and takes up to 8 characters after every pop-up
// link gets: the distinct IDs in order of first appearance (the short trailing one last).
std::vector<std::string> harvestableIds(const BoardPosts& posts);

// The staff IDs linked in the side box before the marker; they are never among the posters.
std::vector<std::string> staffIds();

// The nickname shown with each post: one per distinct author, in order of first appearance.
std::vector<std::string> authorNicknames(const BoardPosts& posts);

} // namespace democlub
