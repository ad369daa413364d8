// Member IDs from board page texts: the cut at the post list, the split at member links, repeats.
#include "app/harvest/harvest.h"

#include <gtest/gtest.h>

namespace {

// One case: a page's text and the IDs expected from it, in order; name becomes the test's suffix.
struct Page {
    const char* name;
    QString text;
    QStringList ids;
};

// The marker where the post list starts; only the text after its first occurrence is searched.
const QString M = QStringLiteral("<!-- 게시글-->");
// The text is split at each of these prefixes, and each piece after one gives an ID of at most
// eight characters, ending earlier at ')' or at the end of the piece.
const QString L = QStringLiteral("javascript:PZPopup(");

class Harvest : public ::testing::TestWithParam<Page> {};

TEST_P(Harvest, MemberIdsOfThePage)
{
    const Page& page = GetParam();
    // The page is cut first and then harvested.
    EXPECT_EQ(app::harvestMemberIds(app::cutAtPostList(page.text)), page.ids);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, Harvest,
    ::testing::Values(
        Page{"LinksAfterTheMarker", "<p>" + L + "99999999);staff" + M + "<a href=\"" + L + "12345678);\">a</a><a href=\"" + L
                                        + "23456789);\">b</a>",
             {"12345678", "23456789"}},
        Page{"RepeatsKeepTheFirstPlace",
             M + L + "11111111) " + L + "22222222) " + L + "11111111) " + L + "33333333) " + L + "22222222)",
             {"11111111", "22222222", "33333333"}},
        Page{"NoMarkerUsesTheWholePage", "head " + L + "12345678) body " + L + "87654321)", {"12345678", "87654321"}},
        Page{"MarkerTwiceCutsAtTheFirst", "x" + L + "00000000)" + M + L + "11111111)" + M + L + "22222222)",
             {"11111111", "22222222"}},
        Page{"NoLinks", M + "<table><tr><td>게시글 없음</td></tr></table>", {}},
        Page{"LinksOnlyBeforeTheMarker", L + "12345678)" + L + "23456789)" + M + "<p>끝</p>", {}},
        Page{"EmptyPage", QString(), {}},
        Page{"ShortTailAtTheEnd", M + L + "12345678)" + L + "123", {"12345678", "123"}},
        Page{"ShortTextBetweenTwoLinks", M + L + "1234" + L + "56789012)", {"1234", "56789012"}},
        Page{"LinkRightAfterLinkGivesAnEmptyId", M + L + L + "12345678)", {"", "12345678"}},
        // Counted in characters: eight Korean characters are one ID, not eight bytes of one.
        Page{"KoreanIsCountedInCharacters", M + L + QStringLiteral("가나다라마바사아자차카"), {QStringLiteral("가나다라마바사아")}},
        // A character outside the first plane is one character and is never split in two.
        Page{"SupplementaryCharactersStayWhole", M + L + QStringLiteral("ab😀cdefgh"), {QStringLiteral("ab😀cdefg")}},
        Page{"MarkerComparedExactly", QStringLiteral("<!--게시글-->") + L + "12345678)", {"12345678"}}),
    [](const ::testing::TestParamInfo<Page>& info) { return std::string(info.param.name); });

// 7919 and 5000 share no factor, so posts 0 to 4999 give every ID once and later posts only repeat
// them; the expected list is those 5000 in post order.
TEST(Harvest, ManyPostsByFewMembersKeepPostOrder)
{
    QString page = M;
    QStringList expected;
    for (int post = 0; post < 20000; ++post) {
        // Zero-padded to eight digits: post 1 gives 00007919.
        const QString id = QStringLiteral("%1").arg((post * 7919) % 5000, 8, 10, QLatin1Char('0'));
        if (!expected.contains(id))
            expected << id;
        page += "<td><a href=\"" + L + id + ");\">회원</a></td>";
    }
    // The page already starts with the marker, so it is harvested without the cut.
    EXPECT_EQ(app::harvestMemberIds(page), expected);
}

} // namespace
