// Reading a fetched page as a browser pane reads it: which encoding wins, and what a stray byte does.
#include "platform/web/content_type.h"
#include "platform/web/meta_prescan.h"
#include "platform/web/text_decoding.h"

#include <gtest/gtest.h>

namespace {

using platform::web::decodeBody;

// "일촌명 변경" in EUC-KR.
const QByteArray kLinkedEucKr = "\xC0\xCF\xC3\xCC\xB8\xED \xBA\xAF\xB0\xE6";
const QString kLinked = QStringLiteral("일촌명 변경");

struct EncodingCase {
    const char* name;
    QByteArray contentType;
    QByteArray body;
    const char* encoding;
};

class EncodingChoice : public ::testing::TestWithParam<EncodingCase> {};

TEST_P(EncodingChoice, IsTheOneABrowserPicks)
{
    const EncodingCase& c = GetParam();
    EXPECT_EQ(decodeBody(c.body, c.contentType).encoding, QString::fromLatin1(c.encoding));
}

INSTANTIATE_TEST_SUITE_P(
    Table, EncodingChoice,
    ::testing::Values(
        EncodingCase{"HeaderCharset", "text/html; charset=euc-kr", "<p>" + kLinkedEucKr, "EUC-KR"},
        EncodingCase{"HeaderLabelFromTheWebsTable", "text/html; charset=KS_C_5601-1987", kLinkedEucKr, "EUC-KR"},
        EncodingCase{"QuotedHeaderCharset", "text/html;charset=\"euc-kr\"", kLinkedEucKr, "EUC-KR"},
        EncodingCase{"OtherParameterMentioningCharsetDoesNotCount", "text/html; foo=\"charset=utf-16\"; charset=euc-kr",
                     kLinkedEucKr, "EUC-KR"},
        EncodingCase{"ParameterNameEndingInCharsetDoesNotCount", "text/html; xcharset=utf-16le", kLinkedEucKr, "EUC-KR"},
        EncodingCase{"FirstCharsetWins", "text/html; charset=euc-kr; charset=utf-8", kLinkedEucKr, "EUC-KR"},
        EncodingCase{"UnknownHeaderLabelFallsThroughToMeta", "text/html; charset=bogus",
                     "<meta charset=euc-kr>" + kLinkedEucKr, "EUC-KR"},
        EncodingCase{"ByteOrderMarkWinsOverHeader", "text/html; charset=euc-kr", "\xEF\xBB\xBF<p>\xEC\x9D\xBC</p>", "UTF-8"},
        EncodingCase{"Utf16ByteOrderMark", "text/html", QByteArray("\xFF\xFE<\0p\0", 6), "UTF-16LE"},
        EncodingCase{"MetaHttpEquiv", "text/html",
                     "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=euc-kr\">" + kLinkedEucKr, "EUC-KR"},
        EncodingCase{"MetaContentWithoutHttpEquivDoesNotCount", "text/html",
                     "<meta name=x content=\"text/html; charset=euc-kr\"><p>\xEC\x9D\xBC", "UTF-8"},
        EncodingCase{"CharsetTextInATitleDoesNotCount", "text/html",
                     "<title>charset=utf-16 \xEC\x9D\xBC\xEC\xB4\x8C</title><p>ok", "UTF-8"},
        EncodingCase{"CommentedOutMetaDoesNotCount", "text/html",
                     "<!-- <meta charset=\"utf-16\"> --><meta charset=euc-kr>" + kLinkedEucKr, "EUC-KR"},
        EncodingCase{"QuotedGreaterThanInAnotherTagIsStepppedOver", "text/html",
                     "<a title='>' href=x><meta charset=euc-kr>" + kLinkedEucKr, "EUC-KR"},
        EncodingCase{"Utf16MetaReadsAsUtf8", "text/html", "<meta charset=utf-16><p>\xEC\x9D\xBC", "UTF-8"},
        EncodingCase{"UndeclaredValidUtf8", "", "<p>\xEC\x9D\xBC\xEC\xB4\x8C</p>", "UTF-8"},
        EncodingCase{"UndeclaredKoreanBytes", "", "<p>" + kLinkedEucKr + "</p>", "EUC-KR"},
        // Undeclared, with bytes that fit neither encoding: the one that leaves fewer of them unread wins.
        EncodingCase{"UndeclaredUtf8WithAStrayByte", "", "<p>\xEC\x9D\xBC\xEC\xB4\x8C\xEB\xAA\x85 \xFF\xEB\xB3\x80\xEA\xB2\xBD</p>", "UTF-8"},
        EncodingCase{"UndeclaredKoreanBytesWithAStrayByte", "", "<p>\xFF" + kLinkedEucKr + "</p>", "EUC-KR"}),
    [](const ::testing::TestParamInfo<EncodingCase>& info) { return std::string(info.param.name); });

TEST(TextDecoding, AStrayByteBecomesAReplacementCharacterAndTheRestIsKept)
{
    // Declared UTF-8 with a byte that is not: the page is still read, as the browser shows it.
    const auto utf8 = decodeBody("<p>\xEC\x9D\xBC\xEC\xB4\x8C\xEB\xAA\x85 \xEB\xB3\x80\xEA\xB2\xBD \xFF javascript:PZPopup(12345678)</p>",
                                 "text/html; charset=utf-8");
    EXPECT_EQ(utf8.text, QStringLiteral("<p>일촌명 변경 \uFFFD javascript:PZPopup(12345678)</p>"));
    // Each malformed sequence is as many U+FFFD as a browser shows: a stray continuation byte, an overlong
    // form, an encoded surrogate, a sequence cut by a space, one cut by the end.
    EXPECT_EQ(decodeBody("\x80|\xC0\xAF|\xED\xA0\x80|\xE2\x82 |\xF0\x9F\x98", "text/html; charset=utf-8").text,
              QStringLiteral("\uFFFD|\uFFFD\uFFFD|\uFFFD\uFFFD\uFFFD|\uFFFD |\uFFFD"));

    // In EUC-KR a bad pair is one U+FFFD; an ASCII byte after a lead byte is read again on its own.
    EXPECT_EQ(decodeBody("\xC0\xCF\xFF" + kLinkedEucKr.mid(2) + "\xC8<a>\x80", "text/html; charset=euc-kr").text,
              QStringLiteral("일\uFFFD촌명 변경\uFFFD<a>\uFFFD"));
    // CP949's extra syllables are part of the web's EUC-KR.
    EXPECT_EQ(decodeBody("\x8C\x63", "text/html; charset=euc-kr").text, QStringLiteral("똠"));
}

TEST(TextDecoding, ContentTypeParametersAreParsedNotSearched)
{
    using platform::web::charsetParameter;
    EXPECT_EQ(charsetParameter("text/html; charset=EUC-KR"), "EUC-KR");
    EXPECT_EQ(charsetParameter("text/html; charset=\"a\\\"b\""), "a\"b");
    EXPECT_EQ(charsetParameter("text/html; title=\"x; charset=utf-16\""), "");
    EXPECT_EQ(charsetParameter("charset=euc-kr"), ""); // not a MIME type
    EXPECT_EQ(charsetParameter(""), "");
}

} // namespace
