// Which coding lists the fetcher undoes, and how it undoes them: what the panes overlook in a
// compressed body is overlooked, a stream cut short is not, and nothing unpacks past the cap.
#include "platform/web/content_codings.h"
#include "platform/web/decompression.h"
#include "tests/support/compressed.h"
#include "tests/support/qt_printers.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using namespace platform::web;
using testing_support::brotli;
using testing_support::Deflate;
using testing_support::deflated;
using testing_support::gzipped;
using Codings = std::optional<std::vector<ContentCoding>>;

TEST(ContentCodings, ListsAreReadAsThePanesReadThem)
{
    const struct {
        QList<QByteArray> lines;
        Codings codings;
    } cases[] = {
        {{}, std::vector<ContentCoding>{}},
        {{"", " Identity , identity"}, std::vector<ContentCoding>{}},
        {{"x-gzip, BR"}, std::vector{ContentCoding::Gzip, ContentCoding::Brotli}},
        {{"deflate", "gzip"}, std::vector{ContentCoding::Deflate, ContentCoding::Gzip}},
        // The panes show the body undecoded for these: no page.
        {{"identity, gzip"}, std::nullopt},
        {{"", "gzip"}, std::nullopt},
        {{"gzip,,"}, std::nullopt},
        {{"gzip;q=1"}, std::nullopt},
        {{"compress"}, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(contentCodings(c.lines), c.codings) << c.lines.join(" | ").toStdString();

    EXPECT_TRUE(onlyChunkedTransfer({"Chunked"}));
    EXPECT_TRUE(onlyChunkedTransfer({"identity, chunked"}));
    EXPECT_FALSE(onlyChunkedTransfer({"gzip, chunked"}));
    EXPECT_FALSE(onlyChunkedTransfer({"gzip", "chunked"}));
}

const QByteArray kPage = "<p>일촌명 변경 javascript:PZPopup(12345678)</p>";

// A gzip member whose header carries a file name and a comment, as the gzip tool writes one.
QByteArray gzipWithNameAndComment()
{
    QByteArray member = gzipped(kPage);
    member[3] = 0x18;
    return member.insert(10, QByteArray("page.html\0a comment\0", 20));
}

struct UndoCase {
    const char* name;
    QByteArray body;
    std::vector<ContentCoding> codings;
    Decompressed::Outcome outcome;
    friend void PrintTo(const UndoCase& c, std::ostream* os) { *os << c.name; }
};

class Undoing : public ::testing::TestWithParam<UndoCase> {};

TEST_P(Undoing, GivesThePageOrSaysWhyNot)
{
    const UndoCase& c = GetParam();
    const Decompressed d = undoContentCodings(c.body, c.codings, 64 * 1024);
    EXPECT_EQ(d.outcome, c.outcome) << d.error.toStdString();
    if (c.outcome == Decompressed::Outcome::Ok)
        EXPECT_EQ(d.body, c.body.isEmpty() ? QByteArray() : kPage);
    else
        EXPECT_FALSE(d.error.isEmpty());
}

using Outcome = Decompressed::Outcome;
const QByteArray kZeros(16 * 1024 * 1024, '\0');

INSTANTIATE_TEST_SUITE_P(
    Table, Undoing,
    ::testing::Values(
        UndoCase{"GzipHeaderWithNameAndComment", gzipWithNameAndComment(), {ContentCoding::Gzip}, Outcome::Ok},
        UndoCase{"GzipWithAWrongCheckValue", gzipped(kPage).chopped(8) + "\1\2\3\4\5\6\7\b", {ContentCoding::Gzip}, Outcome::Ok},
        UndoCase{"ZlibWithoutItsCheckValue", deflated(kPage, Deflate::Zlib).chopped(4), {ContentCoding::Deflate}, Outcome::Ok},
        UndoCase{"EmptyBody", {}, {ContentCoding::Gzip, ContentCoding::Brotli}, Outcome::Ok},
        UndoCase{"GzipHeaderCutShort", gzipWithNameAndComment().left(14), {ContentCoding::Gzip}, Outcome::Broken},
        UndoCase{"DeflateDataThatIsNot", "<p>plain</p>", {ContentCoding::Deflate}, Outcome::Broken},
        UndoCase{"BrotliDataThatIsNot", "<p>plain</p>", {ContentCoding::Brotli}, Outcome::Broken},
        // Sixteen megabytes of zeros pack into a few kilobytes.
        UndoCase{"GzipPastTheCap", gzipped(kZeros), {ContentCoding::Gzip}, Outcome::TooLarge},
        UndoCase{"BrotliPastTheCap", brotli(kZeros), {ContentCoding::Brotli}, Outcome::TooLarge}),
    [](const ::testing::TestParamInfo<UndoCase>& info) { return std::string(info.param.name); });

} // namespace
