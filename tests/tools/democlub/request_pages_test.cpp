// The friend-request page, the form submission and signing in.
#include "democlub_fixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace democlub_test {
namespace {

// The phrase the page shows only when the viewer and the page's member are linked.
constexpr std::string_view kLinkedPhrase = "일촌명 변경";

// One viewer and page pair, with whether the phrase should show.
struct LinkCase {
    const char* name;
    std::string signedInAs; // "" = nobody
    std::string tid;
    bool linked;
};

class RequestPageLinks : public DemoclubTest, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(RequestPageLinks, LinkedPhraseOnlyForLinkedMembers)
{
    // The same single link is made in every test. The LinkedTheOtherWay row shows that it counts
    // in both directions.
    server.addLink("40000001", "77777777");
    const LinkCase& c = GetParam();
    httplib::Headers headers;
    // An empty signedInAs sends no cookie, so the page is seen by nobody signed in.
    if (!c.signedInAs.empty())
        headers.emplace("Cookie", signIn(c.signedInAs));

    auto response = client().Get(("/main2/ui/contact_pop.asp?tid=" + urlEncode(c.tid)).c_str(), headers);
    ASSERT_TRUE(response);
    ASSERT_EQ(response->status, 200);
    EXPECT_EQ(response->get_header_value("Content-Type"), "text/html; charset=utf-8");
    // The phrase must appear exactly when the row says the pair is linked.
    EXPECT_EQ(response->body.find(kLinkedPhrase) != std::string::npos, c.linked);
    EXPECT_NE(response->body.find(R"(<form name="contact" method="post" action="/main2/ui/contact_ok.asp" accept-charset="UTF-8">)"),
              std::string::npos);
    for (const char* field : {"name=\"relation_to\"", "name=\"relation_from\"", "<textarea name=\"content\""})
        EXPECT_NE(response->body.find(field), std::string::npos) << field;

    // Each page load records one visit. The member is the signed-in one, or "" when nobody is
    // signed in.
    const auto visits = server.visits();
    ASSERT_EQ(visits.size(), 1u);
    EXPECT_EQ(visits[0].tid, c.tid);
    EXPECT_EQ(visits[0].member, c.signedInAs);
    EXPECT_EQ(visits[0].status, 200);
}

INSTANTIATE_TEST_SUITE_P(Members, RequestPageLinks,
                         ::testing::Values(LinkCase{"Linked", "40000001", "77777777", true},
                                           LinkCase{"LinkedTheOtherWay", "77777777", "40000001", true},
                                           LinkCase{"NotLinked", "40000001", "88888888", false},
                                           LinkCase{"NotSignedIn", "", "77777777", false}),
                         [](const auto& info) { return std::string(info.param.name); });

class RequestPageTid : public DemoclubTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(RequestPageTid, TidRoundTripsThroughTheHiddenField)
{
    const std::string& tid = GetParam();
    auto response = client().Get(("/main2/ui/contact_pop.asp?tid=" + urlEncode(tid)).c_str());
    ASSERT_TRUE(response);
    ASSERT_EQ(response->status, 200);
    // inputValue reads the form's tid field. It must give back the tid exactly as it was put into
    // the URL, and the recorded visit must too.
    EXPECT_EQ(inputValue(response->body, "tid"), tid);
    ASSERT_EQ(server.visits().size(), 1u);
    EXPECT_EQ(server.visits()[0].tid, tid);
}

// The tids include characters that mean something in URLs ('&', '#', '%', '+'), a bad percent
// escape, Korean with a space, HTML quotes and tags, a character outside the Basic Multilingual
// Plane, and the empty tid.
INSTANTIATE_TEST_SUITE_P(Tids, RequestPageTid,
                         ::testing::Values("12345678", "a&b#c%d", "%41%zz+", "한글 아이디", "\"<b>'x</b>", "😀x", ""));

TEST_F(DemoclubTest, SubmissionIsRecordedExactlyAndAnswered)
{
    const std::string cookie = signIn("40000001");
    // The values sent include characters that end a script tag, quotes, a backslash, CRLF and LF
    // line ends, a tab, a control byte, characters outside the Basic Multilingual Plane, and
    // full-width punctuation. The trailing "" and 0 are the fields this test does not send.
    const democlub::Submission sent{"a&b#c%d=e", "파롬 \"quoted\"",
                                    "back\\slash </script><script>alert(1)</script>",
                                    "line one\r\nline two\n\ttab \x01 bell 😀 𝄞 （파롬） 일촌 신청합니다　＿", "", 0};
    // Each field is encoded by urlEncode, so every value reaches the server exactly as chosen
    // here.
    const std::string body = "tid=" + urlEncode(sent.tid) + "&relation_to=" + urlEncode(sent.relationTo)
                             + "&relation_from=" + urlEncode(sent.relationFrom) + "&content=" + urlEncode(sent.content);

    auto response = client().Post("/main2/ui/contact_ok.asp", {{"Cookie", cookie}}, body,
                                  "application/x-www-form-urlencoded");
    ASSERT_TRUE(response);
    ASSERT_EQ(response->status, 200);
    EXPECT_NE(response->body.find("일촌 신청을 보냈습니다"), std::string::npos);
    // The answer page confirms the request and no longer carries the contact form.
    EXPECT_EQ(response->body.find("name=\"contact\""), std::string::npos);

    const auto recorded = server.submissions();
    ASSERT_EQ(recorded.size(), 1u);
    EXPECT_EQ(recorded[0].tid, sent.tid);
    EXPECT_EQ(recorded[0].relationTo, sent.relationTo);
    EXPECT_EQ(recorded[0].relationFrom, sent.relationFrom);
    EXPECT_EQ(recorded[0].content, sent.content);
    EXPECT_EQ(recorded[0].member, "40000001");
    // The time comes from the club, not from the form, so it is only checked to be set.
    EXPECT_GT(recorded[0].timeMs, 0);

    // The JSON view, read by an independent parser, carries the same values.
    auto json = client().Get("/democlub/submissions");
    ASSERT_TRUE(json);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(json->body), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    ASSERT_EQ(document.array().size(), 1);
    const QJsonObject first = document.array().at(0).toObject();
    EXPECT_EQ(first["tid"].toString().toStdString(), sent.tid);
    EXPECT_EQ(first["relation_to"].toString().toStdString(), sent.relationTo);
    EXPECT_EQ(first["relation_from"].toString().toStdString(), sent.relationFrom);
    EXPECT_EQ(first["content"].toString().toStdString(), sent.content);
    EXPECT_EQ(first["member"].toString().toStdString(), "40000001");
    // toInteger compares time_ms with the stored value exactly, with no rounding through double.
    EXPECT_EQ(first["time_ms"].toInteger(), recorded[0].timeMs);

    // The reset address empties the recorded submissions.
    auto reset = client().Post("/democlub/reset");
    ASSERT_TRUE(reset);
    EXPECT_TRUE(server.submissions().empty());
}

TEST_F(DemoclubTest, FormDecodingTurnsPlusIntoSpaceAndKeepsEncodedPlus)
{
    // "a+b%2Bc" must decode to "a b+c": a plain '+' becomes a space and an encoded one stays '+'.
    // relation_from is not sent and no cookie is given, so both of those come out empty.
    auto response = client().Post("/main2/ui/contact_ok.asp", "tid=a+b%2Bc&content=x+%2B+y&relation_to=%ED%8C%8C%EB%A1%AC",
                                  "application/x-www-form-urlencoded");
    ASSERT_TRUE(response);
    const auto recorded = server.submissions();
    ASSERT_EQ(recorded.size(), 1u);
    EXPECT_EQ(recorded[0].tid, "a b+c");
    EXPECT_EQ(recorded[0].content, "x + y");
    EXPECT_EQ(recorded[0].relationTo, "파롬");
    EXPECT_EQ(recorded[0].relationFrom, "");
    EXPECT_EQ(recorded[0].member, "");
}

// The two names repeat 'x', which needs no encoding, so their byte count is the same before and
// after encoding.
struct FormSizeCase {
    const char* name;
    std::size_t nameBytes; // of each of the two names, before encoding
    int status;
};

class FormSizes : public DemoclubTest, public ::testing::WithParamInterface<FormSizeCase> {};

// A form is taken whole up to the 4 MiB body limit, whether URL-encoded or multipart, and refused
// beyond it; none is dropped without a word.
TEST_P(FormSizes, AreTakenWholeUpToTheBodyLimit)
{
    // For JustUnderTheLimit, the two names take 2 × (2 MiB − 1 KiB) = 4 MiB − 2 KiB, which leaves
    // room under 4 MiB for the rest of the form. For OverTheLimit, 2 × 3 MiB = 6 MiB goes past the
    // limit.
    const std::string name(GetParam().nameBytes, 'x');
    const std::string urlEncoded = "tid=1&relation_to=" + name + "&relation_from=" + name + "&content=c";
    // The multipart form sends no content field.
    httplib::MultipartFormDataItems multipart{{"tid", "2", "", ""}, {"relation_to", name, "", ""}, {"relation_from", name, "", ""}};
    auto plain = client().Post("/main2/ui/contact_ok.asp", urlEncoded, "application/x-www-form-urlencoded");
    auto parts = client().Post("/main2/ui/contact_ok.asp", multipart);
    ASSERT_TRUE(plain);
    ASSERT_TRUE(parts);
    EXPECT_EQ(plain->status, GetParam().status);
    EXPECT_EQ(parts->status, GetParam().status);
    const auto recorded = server.submissions();
    // A refused size must leave nothing recorded from either form.
    if (GetParam().status != 200) {
        EXPECT_TRUE(recorded.empty());
        return;
    }
    // The URL-encoded form is posted first, so it is recorded first.
    ASSERT_EQ(recorded.size(), 2u);
    for (const democlub::Submission& s : recorded) {
        EXPECT_EQ(s.relationTo, name);
        EXPECT_EQ(s.relationFrom, name);
    }
    EXPECT_EQ(recorded[0].tid, "1");
    EXPECT_EQ(recorded[0].content, "c");
    EXPECT_EQ(recorded[1].tid, "2");
}

INSTANTIATE_TEST_SUITE_P(Sizes, FormSizes,
                         ::testing::Values(FormSizeCase{"Small", 10, 200}, FormSizeCase{"OverTheLibrarysDefault", 20000, 200},
                                           FormSizeCase{"JustUnderTheLimit", 2 * 1024 * 1024 - 1024, 200},
                                           FormSizeCase{"OverTheLimit", 3 * 1024 * 1024, 413}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DemoclubTest, SignInAndOutSetAndClearTheSessionCookie)
{
    // Signing in is a GET to /login with the member in the query.
    auto in = client().Get("/login?member=40000001");
    ASSERT_TRUE(in);
    const std::string setCookie = in->get_header_value("Set-Cookie");
    EXPECT_TRUE(setCookie.starts_with("CYSESSION=")) << setCookie;
    EXPECT_TRUE(setCookie.ends_with("; Path=/; HttpOnly")) << setCookie;
    // The cookie to send back is the name=token part, up to the first ';'.
    const std::string cookie = setCookie.substr(0, setCookie.find(';'));
    EXPECT_GT(cookie.size(), std::string("CYSESSION=").size() + 16);
    // A second sign-in for the same member must get a different token.
    EXPECT_NE(signIn("40000001"), cookie) << "tokens must not repeat";

    ASSERT_TRUE(client().Get("/main2/ui/contact_pop.asp?tid=1", {{"Cookie", cookie}}));
    // Signing out clears the cookie with Max-Age=0. The server also stops honouring the token: the
    // next visit, which still sends it, is recorded with no member.
    auto out = client().Get("/logout", {{"Cookie", cookie}});
    ASSERT_TRUE(out);
    EXPECT_NE(out->get_header_value("Set-Cookie").find("Max-Age=0"), std::string::npos);
    ASSERT_TRUE(client().Get("/main2/ui/contact_pop.asp?tid=1", {{"Cookie", cookie}}));

    const auto visits = server.visits();
    ASSERT_EQ(visits.size(), 2u);
    EXPECT_EQ(visits[0].member, "40000001");
    EXPECT_EQ(visits[1].member, "") << "a signed-out token must not sign in";
    // /login without a member is refused with 400.
    EXPECT_EQ(client().Get("/login")->status, 400);
}

TEST_F(DemoclubTest, AutoSignInGivesABoardVisitorWithoutSessionOne)
{
    const std::string board = server.boardUrl().substr(server.baseUrl().size());
    auto anonymous = client().Get(board.c_str());
    ASSERT_TRUE(anonymous);
    // Without auto sign-in, the board hands out no session.
    EXPECT_FALSE(anonymous->has_header("Set-Cookie"));

    // After this, a board visitor with no session is given one for 40000001.
    server.setAutoSignIn("40000001");
    auto first = client().Get(board.c_str());
    ASSERT_TRUE(first);
    const std::string setCookie = first->get_header_value("Set-Cookie");
    ASSERT_TRUE(setCookie.starts_with("CYSESSION="));
    const std::string cookie = setCookie.substr(0, setCookie.find(';'));

    auto again = client().Get(board.c_str(), {{"Cookie", cookie}});
    ASSERT_TRUE(again);
    // A visitor who already sends the cookie gets no new one.
    EXPECT_FALSE(again->has_header("Set-Cookie")) << "a signed-in visitor keeps the session";

    server.addLink("40000001", "77777777");
    auto page = client().Get("/main2/ui/contact_pop.asp?tid=77777777", {{"Cookie", cookie}});
    ASSERT_TRUE(page);
    // The session given on the board is a real one for 40000001, so the linked member's page shows
    // the phrase.
    EXPECT_NE(page->body.find(kLinkedPhrase), std::string::npos);
}

} // namespace
} // namespace democlub_test
