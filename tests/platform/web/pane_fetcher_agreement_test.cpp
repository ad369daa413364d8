// The same bytes served to a real browser pane and to the page fetcher: where the pane shows the whole
// page, the fetcher gives Ok with exactly that text and encoding; where the pane cannot show it (garbage,
// a cut page, a failed load), the fetcher gives no page at all.
#include "platform/web/cookie_jar.h"
#include "platform/web/page_fetcher.h"
#include "platform/web/web_pane.h"
#include "tests/support/browser_pane_helpers.h"
#include "tests/support/compressed.h"
#include "tests/support/fetch_now.h"
#include "tests/support/qt_printers.h"
#include "tests/support/raw_http_server.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <optional>

namespace {

using platform::web::FetchResult;
using platform::web::WebPane;
using namespace testing_support;

const QString kText = QStringLiteral("일촌명 변경 javascript:PZPopup(12345678)");
const QByteArray kPage = "<p>" + kText.toUtf8() + "</p>";
const QByteArray kUtf8 = "Content-Type: text/html; charset=utf-8\r\n";
const QByteArray kUnlabelled = "Content-Type: text/html\r\n";

QByteArray answer(const QByteArray& headers, const QByteArray& body, const QByteArray& status = "200 OK")
{
    return "HTTP/1.1 " + status + "\r\n" + headers + "Content-Length: " + QByteArray::number(body.size())
        + "\r\nConnection: close\r\n\r\n" + body;
}

// A chunked answer: the headers given, then the body in one chunk.
QByteArray chunked(const QByteArray& headers, const QByteArray& body, const QByteArray& version = "HTTP/1.1")
{
    return version + " 200 OK\r\n" + headers + "Connection: close\r\n\r\n" + QByteArray::number(body.size(), 16) + "\r\n"
        + body + "\r\n0\r\n\r\n";
}

// Korean text in UTF-8 with bytes that are not UTF-8 among it.
const QByteArray kMostlyUtf8 = "<p>클럽 게시판 \xFF회원 목록입니다. 안녕하세요 일촌 신청 부탁드립니다.</p>";
const QByteArray kMalformedUtf8 = "<p>깨진 글자: \x80 \xC0\xAF \xED\xA0\x80 \xE2\x82 끝</p>";
const QString kMalformedText = QStringLiteral("깨진 글자: \uFFFD \uFFFD\uFFFD \uFFFD\uFFFD\uFFFD \uFFFD 끝");
// "일촌명 변경 클럽 게시판 회원 목록입니다" in EUC-KR.
const QByteArray kEucKr = "<p>\xC0\xCF\xC3\xCC\xB8\xED \xBA\xAF\xB0\xE6 \xC5\xAC\xB7\xB4 \xB0\xD4\xBD\xC3\xC6\xC7 "
                          "\xC8\xB8\xBF\xF8 \xB8\xF1\xB7\xCF\xC0\xD4\xB4\xCF\xB4\xD9</p>";

struct AnswerCase {
    const char* name;
    QByteArray answer;
    std::optional<QString> text; // the page as both must show it; none when it is no page
    const char* encoding = "UTF-8";
    friend void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.name; }
};

// What the pane shows: whether the load succeeded, its encoding and the text of its body.
struct Shown {
    bool loaded = false;
    QString encoding;
    QString text;
};

Shown showInPane(const QString& address)
{
    WebPane pane; // a fresh one, so that nothing of the previous case can show
    pane.resize(300, 200);
    pane.show();
    QSignalSpy completed(&pane, &WebPane::DocumentComplete);
    pane.Navigate(address);
    if (!waitUntil([&] { return !completed.isEmpty(); }, 20000))
        return {};
    const QString json = evaluateNow(pane, QStringLiteral("function () { return [document.characterSet, "
                                                          "document.body ? document.body.textContent : '']; }"));
    const QJsonArray pair = QJsonDocument::fromJson(("[" + json + "]").toUtf8()).array().first().toArray();
    return {pane.loadSucceeded(), pair.at(0).toString(), pair.at(1).toString()};
}

class PaneAndFetcher : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(PaneAndFetcher, MakeTheSameDecision)
{
    const AnswerCase& c = GetParam();
    RawHttpServer server(c.answer);
    const Shown shown = showInPane(server.address("/page"));
    platform::web::CookieJar cookies;
    platform::web::PageFetcher fetcher(cookies, QStringLiteral("SorivanTest/1.0"));
    const FetchResult fetched = fetchNow(fetcher, server.address("/page"));

    if (c.text) {
        EXPECT_TRUE(shown.loaded);
        EXPECT_EQ(shown.text, *c.text);
        EXPECT_EQ(shown.encoding, QLatin1String(c.encoding));
        ASSERT_EQ(fetched.outcome, FetchResult::Outcome::Ok) << qPrintable(fetched.error);
        EXPECT_EQ(fetched.text, QStringLiteral("<p>") + *c.text + QStringLiteral("</p>"));
        EXPECT_EQ(fetched.encoding, QLatin1String(c.encoding));
    } else {
        EXPECT_FALSE(shown.loaded && shown.text == kText) << "the pane shows the page";
        EXPECT_NE(fetched.outcome, FetchResult::Outcome::Ok) << qPrintable(fetched.text.left(200));
        EXPECT_TRUE(fetched.text.isEmpty());
        EXPECT_FALSE(fetched.unreachable()) << qPrintable(fetched.error);
    }
}

QByteArray gzipWithoutTrailer() { return gzipped(kPage).chopped(8); }
QByteArray twoGzipMembers() { return gzipped(kPage.left(20)) + gzipped(kPage.mid(20)); }
QByteArray cutHalf(const QByteArray& bytes) { return bytes.left(bytes.size() / 2); }

INSTANTIATE_TEST_SUITE_P(
    Table, PaneAndFetcher,
    ::testing::Values(
        // Content codings the pane undoes, alone, stacked and over several header lines.
        AnswerCase{"Gzip", answer(kUtf8 + "Content-Encoding: gzip\r\n", gzipped(kPage)), kText},
        AnswerCase{"XGzipInCapitals", answer(kUtf8 + "Content-Encoding: X-GZIP\r\n", gzipped(kPage)), kText},
        AnswerCase{"DeflateInZlibWrapping", answer(kUtf8 + "Content-Encoding: deflate\r\n", deflated(kPage, Deflate::Zlib)), kText},
        AnswerCase{"DeflateRaw", answer(kUtf8 + "Content-Encoding: deflate\r\n", deflated(kPage, Deflate::Raw)), kText},
        AnswerCase{"Brotli", answer(kUtf8 + "Content-Encoding: br\r\n", brotli(kPage)), kText},
        AnswerCase{"GzipTwice", answer(kUtf8 + "Content-Encoding: gzip, gzip\r\n", gzipped(gzipped(kPage))), kText},
        AnswerCase{"DeflateThenBrotliOnTwoLines",
                   answer(kUtf8 + "Content-Encoding: deflate\r\nContent-Encoding: br\r\n", brotli(deflated(kPage, Deflate::Zlib))), kText},
        AnswerCase{"ChunkedAndGzip", chunked(kUtf8 + "Transfer-Encoding: chunked\r\nContent-Encoding: gzip\r\n", gzipped(kPage)), kText},
        AnswerCase{"GzipWithoutItsTrailer", answer(kUtf8 + "Content-Encoding: gzip\r\n", gzipWithoutTrailer()), kText},
        // Labels that name no coding.
        AnswerCase{"EmptyEncoding", answer(kUtf8 + "Content-Encoding: \r\n", kPage), kText},
        AnswerCase{"IdentityTwice", answer(kUtf8 + "Content-Encoding: identity, identity\r\n", kPage), kText},
        // What the pane shows as garbage, shows cut, or cannot load.
        AnswerCase{"IdentityThenGzip", answer(kUtf8 + "Content-Encoding: identity, gzip\r\n", gzipped(kPage)), {}},
        AnswerCase{"IdentityThenGzipOnTwoLines",
                   answer(kUtf8 + "Content-Encoding: identity\r\nContent-Encoding: gzip\r\n", gzipped(kPage)), {}},
        AnswerCase{"CodingThePaneDoesNotUndo", answer(kUtf8 + "Content-Encoding: zstd\r\n", gzipped(kPage)), {}},
        AnswerCase{"GzipLabelOnAPlainBody", answer(kUtf8 + "Content-Encoding: gzip\r\n", kPage), {}},
        AnswerCase{"GzipCutInTheMiddle", answer(kUtf8 + "Content-Encoding: gzip\r\n", cutHalf(gzipped(kPage))), {}},
        AnswerCase{"BrotliCutInTheMiddle", answer(kUtf8 + "Content-Encoding: br\r\n", cutHalf(brotli(kPage))), {}},
        AnswerCase{"SecondGzipMemberThePaneDoesNotShow", answer(kUtf8 + "Content-Encoding: gzip\r\n", twoGzipMembers()), {}},
        // Transfer codings: chunked only, and only where HTTP/1.1 frames the body with it.
        AnswerCase{"Chunked", chunked(kUtf8 + "Transfer-Encoding: chunked\r\n", kPage), kText},
        AnswerCase{"GzipTransferCoding", chunked(kUtf8 + "Transfer-Encoding: gzip, chunked\r\n", gzipped(kPage)), {}},
        AnswerCase{"GzipTransferCodingOnItsOwnLine",
                   chunked(kUtf8 + "Transfer-Encoding: gzip\r\nTransfer-Encoding: chunked\r\n", gzipped(kPage)), {}},
        AnswerCase{"ChunkedInAnHttp10Answer", chunked(kUtf8 + "Transfer-Encoding: chunked\r\n", kPage, "HTTP/1.0"), {}},
        // Part of a page.
        AnswerCase{"PartialContent",
                   answer(kUtf8 + "Content-Range: bytes 0-19/" + QByteArray::number(kPage.size()) + "\r\n", kPage.left(20),
                          "206 Partial Content"),
                   {}},
        AnswerCase{"PartialContentThatIsTheWholePage",
                   answer(kUtf8 + "Content-Range: bytes 0-" + QByteArray::number(kPage.size() - 1) + "/"
                              + QByteArray::number(kPage.size()) + "\r\n",
                          kPage, "206 Partial Content"),
                   kText},
        // Text encodings: stray bytes, labelled or not, are read as the pane reads them.
        AnswerCase{"UnlabelledUtf8", answer(kUnlabelled, kPage), kText},
        AnswerCase{"UnlabelledUtf8WithAStrayByte", answer(kUnlabelled, kMostlyUtf8),
                   QStringLiteral("클럽 게시판 \uFFFD회원 목록입니다. 안녕하세요 일촌 신청 부탁드립니다.")},
        AnswerCase{"UnlabelledMalformedUtf8", answer(kUnlabelled, kMalformedUtf8), kMalformedText},
        AnswerCase{"LabelledMalformedUtf8", answer(kUtf8, kMalformedUtf8), kMalformedText},
        AnswerCase{"UnlabelledEucKr", answer(kUnlabelled, kEucKr), QStringLiteral("일촌명 변경 클럽 게시판 회원 목록입니다"), "EUC-KR"},
        AnswerCase{"UnlabelledEucKrWithAPairThatNamesNothing", answer(kUnlabelled, QByteArray(kEucKr).insert(3, "\xAD\xA1")),
                   QStringLiteral("\uFFFD일촌명 변경 클럽 게시판 회원 목록입니다"), "EUC-KR"}),
    [](const ::testing::TestParamInfo<AnswerCase>& info) { return std::string(info.param.name); });

} // namespace
