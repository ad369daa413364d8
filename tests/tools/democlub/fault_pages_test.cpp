// The misbehaving pages under /test/ and the faults set on the request pages.
#include "democlub_fixture.h"

#include "tools/democlub/fault_pages.h"

#include <functional>

namespace democlub_test {
namespace {

// contentType left empty is not checked, and check may be null, in which case only the status is
// compared.
struct FaultCase {
    const char* name;
    std::string path;
    int status;
    std::string contentType; // "" = not checked
    std::function<void(const httplib::Response&)> check;
};

class FaultPages : public DemoclubTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(FaultPages, AnswerAsAdvertised)
{
    const FaultCase& c = GetParam();
    auto response = client().Get(c.path.c_str());
    // When the request itself fails, the message names the client's error instead of a null
    // response.
    ASSERT_TRUE(response) << httplib::to_string(response.error());
    EXPECT_EQ(response->status, c.status);
    if (!c.contentType.empty()) {
        EXPECT_EQ(response->get_header_value("Content-Type"), c.contentType);
    }
    if (c.check)
        c.check(*response);
}

// Error pages carry a body, so an empty one is not mistaken for a working fault page.
const auto kNotEmpty = [](const httplib::Response& r) { EXPECT_FALSE(r.body.empty()); };

// Out-of-range or malformed parameters get 400: status 99, bytes -5, and redirects that leave the
// site, whether by scheme or by a scheme-relative //. An encoded same-site path is decoded into
// Location.
INSTANTIATE_TEST_SUITE_P(
    Pages, FaultPages,
    ::testing::Values(
        FaultCase{"Status404", "/test/status/404", 404, "", kNotEmpty},
        FaultCase{"Status500", "/test/status/500", 500, "", kNotEmpty},
        FaultCase{"Status503", "/test/status/503", 503, "", kNotEmpty},
        FaultCase{"StatusOutOfRange", "/test/status/99", 400, "", nullptr},
        FaultCase{"Empty", "/test/empty", 200, "", [](const auto& r) { EXPECT_TRUE(r.body.empty()); }},
        FaultCase{"Big", "/test/big?bytes=9000001", 200, "",
                  [](const auto& r) {
                      // Both the body and the announced Content-Length must equal the requested
                      // count, an odd size above 9 MB.
                      EXPECT_EQ(r.body.size(), 9000001u);
                      EXPECT_EQ(r.get_header_value("Content-Length"), "9000001");
                  }},
        FaultCase{"BigZero", "/test/big?bytes=0", 200, "", [](const auto& r) { EXPECT_TRUE(r.body.empty()); }},
        FaultCase{"BigBadCount", "/test/big?bytes=-5", 400, "", nullptr},
        FaultCase{"ShortStall", "/test/stall?ms=5", 200, "", kNotEmpty},
        FaultCase{"Redirect", "/test/redirect?to=%2Fblog%2F%3Fa%3D1", 302, "",
                  [](const auto& r) { EXPECT_EQ(r.get_header_value("Location"), "/blog/?a=1"); }},
        FaultCase{"RedirectElsewhereRefused", "/test/redirect?to=http%3A%2F%2Fexample.com%2F", 400, "", nullptr},
        FaultCase{"RedirectSchemeRelativeRefused", "/test/redirect?to=%2F%2Fexample.com%2F", 400, "", nullptr},
        FaultCase{"EucKrByMetaOnly", "/test/euckr-meta", 200, "text/html",
                  [](const auto& r) {
                      // The body is not valid UTF-8 and its header names no charset, so EUC-KR can
                      // only be learnt from the meta tag.
                      EXPECT_FALSE(decode(r.body, "UTF-8"));
                      const auto text = decode(r.body, "EUC-KR");
                      ASSERT_TRUE(text);
                      EXPECT_NE(text->find("charset=euc-kr"), std::string::npos);
                      EXPECT_NE(text->find(democlub::kEucKrMetaText), std::string::npos);
                  }},
        FaultCase{"Cp949LabelledEucKr", "/test/cp949", 200, "text/html; charset=euc-kr",
                  [](const auto& r) {
                      EXPECT_NE(r.body.find("\x8C\x63"), std::string::npos) << "똠 in CP949";
                      // The page is labelled euc-kr, but strict EUC-KR rejects its bytes. Only the
                      // wider windows-949 table decodes it to the expected text.
                      EXPECT_FALSE(decode(r.body, "EUC-KR")) << "strict EUC-KR lacks these syllables";
                      const auto text = decode(r.body, "windows-949");
                      ASSERT_TRUE(text);
                      EXPECT_NE(text->find(democlub::kCp949Text), std::string::npos);
                  }},
        FaultCase{"BadUtf8", "/test/bad-utf8", 200, "text/html; charset=utf-8",
                  [](const auto& r) { EXPECT_FALSE(decode(r.body, "UTF-8")); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DemoclubTest, EchoCookieShowsWhatTheClientSent)
{
    // The page echoes back the Cookie and User-Agent headers the client sent, one per line, in
    // that order.
    auto response = client().Get("/test/echo-cookie", {{"Cookie", "a=1; CYSESSION=xyz"}, {"User-Agent", "SorivanTest/1.0"}});
    ASSERT_TRUE(response);
    EXPECT_EQ(response->body, "Cookie: a=1; CYSESSION=xyz\nUser-Agent: SorivanTest/1.0\n");
}

struct FailEveryCase {
    const char* name;
    std::function<void(democlub::Server&, int)> setEvery;
};

class FailEveryNth : public DemoclubTest, public ::testing::WithParamInterface<FailEveryCase> {};

TEST_P(FailEveryNth, EveryNthRequestPageFailsCountedFromTheSetting)
{
    // A request made before the setting does not count, so the failing requests are counted from
    // the setting on.
    ASSERT_TRUE(client().Get("/main2/ui/contact_pop.asp?tid=0")); // before the setting: not counted
    GetParam().setEvery(server, 3);
    std::vector<int> statuses;
    for (int i = 1; i <= 7; ++i) {
        auto response = client().Get(("/main2/ui/contact_pop.asp?tid=" + std::to_string(i)).c_str());
        ASSERT_TRUE(response);
        statuses.push_back(response->status);
    }
    // With n = 3 the 3rd and 6th requests after the setting fail with 500, and the rest get 200.
    EXPECT_EQ(statuses, (std::vector<int>{200, 200, 500, 200, 200, 500, 200}));
    const auto visits = server.visits();
    // The request from before the setting is recorded too, so there are 8 visits, and index 3 is
    // the third request after the setting, tid 3.
    ASSERT_EQ(visits.size(), 8u);
    EXPECT_EQ(visits[3].status, 500);
    EXPECT_EQ(visits[3].tid, "3");

    // 0 turns the setting off, so the next request succeeds whatever the count was.
    GetParam().setEvery(server, 0);
    auto response = client().Get("/main2/ui/contact_pop.asp?tid=x");
    ASSERT_TRUE(response);
    EXPECT_EQ(response->status, 200);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, FailEveryNth,
    ::testing::Values(FailEveryCase{"InProcess", [](democlub::Server& s, int n) { s.setFailEveryNthRequestPage(n); }},
                      FailEveryCase{"OverHttp",
                                    [](democlub::Server& s, int n) {
                                        // Sets the same count through POST /test/fail-every on a
                                        // client of its own, so the test checks that the HTTP
                                        // route changes the running server.
                                        httplib::Client c("127.0.0.1", s.port());
                                        auto r = c.Post(("/test/fail-every?n=" + std::to_string(n)).c_str());
                                        ASSERT_TRUE(r);
                                        ASSERT_EQ(r->status, 200);
                                    }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DemoclubTest, AMembersRequestPageFailsAsToldAndRecoversWhenToldSo)
{
    // {404, false} answers that status. {0, true} still answers 200, but spoils the page so it is
    // no longer valid UTF-8.
    server.setRequestPageFault("22222222", democlub::PageFault{404, false});
    server.setRequestPageFault("33333333", democlub::PageFault{0, true});
    EXPECT_EQ(client().Get("/main2/ui/contact_pop.asp?tid=22222222")->status, 404);
    EXPECT_EQ(client().Get("/main2/ui/contact_pop.asp?tid=11111111")->status, 200);
    auto stray = client().Get("/main2/ui/contact_pop.asp?tid=33333333");
    ASSERT_TRUE(stray);
    EXPECT_EQ(stray->status, 200);
    // The spoiled page must still hold the contact form, so only its encoding is wrong.
    EXPECT_FALSE(decode(stray->body, "UTF-8").has_value()); // one byte is not UTF-8
    EXPECT_NE(stray->body.find("name=\"contact\""), std::string::npos);
    // The failing status is recorded in visits as well; index 0 is the first request after SetUp.
    EXPECT_EQ(server.visits()[0].status, 404);

    // An empty fault clears the member's setting.
    server.setRequestPageFault("22222222", {});
    EXPECT_EQ(client().Get("/main2/ui/contact_pop.asp?tid=22222222")->status, 200);

    // A fault for the next GETs only.
    server.setRequestPageFault("44444444", democlub::PageFault{503, false, 2});
    // The third field limits the fault to 2 GETs: two 503s, then normal pages.
    for (int expected : {503, 503, 200, 200})
        EXPECT_EQ(client().Get("/main2/ui/contact_pop.asp?tid=44444444")->status, expected);
}

TEST_F(DemoclubTest, ResponseDelaySetOverHttpReachesTheServer)
{
    // A delay set by POST must be readable at once through responseDelayMs() on the server object.
    auto response = client().Post("/test/delay?ms=250");
    ASSERT_TRUE(response);
    EXPECT_EQ(server.responseDelayMs(), 250);
    // A non-numeric ms is refused with 400.
    EXPECT_EQ(client().Post("/test/delay?ms=abc")->status, 400);
}

} // namespace
} // namespace democlub_test
