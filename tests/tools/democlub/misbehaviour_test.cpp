// The faults democlub shows so that the run can be tried against a club that behaves as real ones
// do: how it answers and keeps a submission, request pages that move, a sign-out, a club asking to
// slow down, a slow image, a failing board.
#include "democlub_fixture.h"

#include <QDateTime>
#include <QRegularExpression>

#include <chrono>
#include <functional>
#include <thread>

namespace democlub_test {
namespace {

// The form that the submission tests post. Its tid, 22222222, is the member that SubmissionAnswers
// gives an answer for and that the sign-out test signs out at, so those settings apply to this
// form.
const std::string kForm = "tid=22222222&relation_to=a&relation_from=b&content=c";
const char* kFormType = "application/x-www-form-urlencoded";

// One row of the submission table. It holds how the club keeps submissions and how it answers, how
// long the client waits, and what the client and the club should each end up with.
struct SubmissionCase {
    const char* name;
    democlub::KeepSubmissions keep;
    democlub::SubmissionAnswer answer;
    // When this is shorter than the answer's delay, the client gives up first. For example, 300 ms
    // against a 1500 ms delay.
    int clientWaitsMs;  // the client gives up on the answer after this long
    int clientSees;     // the status the client gets, 0 for none
    bool kept;
    int recordedStatus; // what the club says it answered, 0 for nothing delivered
};

// gtest calls this to print the parameter in failure messages, so a failing row is shown by its
// name rather than as raw bytes.
void PrintTo(const SubmissionCase& c, std::ostream* os)
{
    *os << c.name;
}


class SubmissionAnswers : public DemoclubTest, public ::testing::WithParamInterface<SubmissionCase> {};

// The club settings are made before the post, because they decide the answer to it. The club's own
// record is read only after the wait below, once the answer has settled.
TEST_P(SubmissionAnswers, AreKeptAsTheClubSays)
{
    const SubmissionCase& c = GetParam();
    server.setKeepSubmissions(c.keep);
    server.setSubmissionAnswer("22222222", c.answer);
    httplib::Client cl("127.0.0.1", server.port());
    // set_read_timeout takes seconds and microseconds, so the wait is given entirely in
    // microseconds: 300 ms becomes 0 s and 300000 µs.
    cl.set_read_timeout(0, c.clientWaitsMs * 1000);
    auto response = cl.Post("/main2/ui/contact_ok.asp", kForm, kFormType);
    // No response at all, from a timeout or a dropped connection, counts as 0, which matches the
    // rows that expect nothing delivered.
    EXPECT_EQ(response ? response->status : 0, c.clientSees);
    // The club settles a submission once its answer was written, or could not be.
    std::this_thread::sleep_for(std::chrono::milliseconds(c.answer.delayMs + 300));
    const std::vector<democlub::Submission> received = server.submissions();
    // Every row leaves exactly one recorded submission whether or not it was kept. The kept flag
    // and the recorded status tell the rows apart.
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].tid, "22222222");
    EXPECT_EQ(received[0].kept, c.kept);
    EXPECT_EQ(received[0].status, c.recordedStatus);
    // keptSubmissions holds only the kept ones, so its size is 1 or 0 according to the row.
    EXPECT_EQ(server.keptSubmissions().size(), c.kept ? 1u : 0u);
}

// Builds an answer from status, delay, drop and sign-out in that order. The defaults give an
// immediate, delivered answer with no sign-out.
democlub::SubmissionAnswer answer(int status, int delayMs = 0, bool drop = false, bool signOut = false)
{
    return democlub::SubmissionAnswer{status, delayMs, drop, signOut};
}

using democlub::KeepSubmissions;

// In these rows a 200 is kept on arrival even when its answer is dropped or the client has left,
// while OnceAnswered keeps it only if the answer reached the client. A 600 ms delay inside a 5000
// ms wait still counts as reached. The 500, 403 and sign-out (302) rows are not kept under
// OnArrival. The last argument names each instance after its row.
INSTANTIATE_TEST_SUITE_P(
    Table, SubmissionAnswers,
    ::testing::Values(
        SubmissionCase{"TakenOnArrival", KeepSubmissions::OnArrival, answer(200), 5000, 200, true, 200},
        SubmissionCase{"TakenOnceAnswered", KeepSubmissions::OnceAnswered, answer(200), 5000, 200, true, 200},
        SubmissionCase{"ErrorIsTurnedAway", KeepSubmissions::OnArrival, answer(500), 5000, 500, false, 500},
        SubmissionCase{"DailyLimitIsTurnedAway", KeepSubmissions::OnArrival, answer(403), 5000, 403, false, 403},
        SubmissionCase{"SignOutIsTurnedAway", KeepSubmissions::OnArrival, answer(200, 0, false, true), 5000, 302, false, 302},
        SubmissionCase{"DroppedButKeptOnArrival", KeepSubmissions::OnArrival, answer(200, 0, true), 5000, 0, true, 0},
        SubmissionCase{"DroppedAndLostOnceAnswered", KeepSubmissions::OnceAnswered, answer(200, 0, true), 5000, 0, false, 0},
        SubmissionCase{"ClientLeftButKeptOnArrival", KeepSubmissions::OnArrival, answer(200, 1500), 300, 0, true, 0},
        SubmissionCase{"ClientLeftAndLostOnceAnswered", KeepSubmissions::OnceAnswered, answer(200, 1500), 300, 0, false, 0},
        SubmissionCase{"LateButWaitedFor", KeepSubmissions::OnceAnswered, answer(200, 600), 5000, 200, true, 200}),
    [](const auto& info) { return std::string(info.param.name); });

// The redirect applies only to the member it is set for; another member's page is still served
// normally.
TEST_F(DemoclubTest, ARequestPageRedirectsToAnotherMembersPage)
{
    server.setRequestPageRedirect("11111111", "99999999");
    auto moved = client().Get("/main2/ui/contact_pop.asp?tid=11111111");
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->status, 302);
    EXPECT_EQ(moved->get_header_value("Location"), "/main2/ui/contact_pop.asp?tid=99999999");
    EXPECT_EQ(client().Get("/main2/ui/contact_pop.asp?tid=22222222")->status, 200);
    // An empty target takes the redirect away again, so the same page answers 200.
    server.setRequestPageRedirect("11111111", "");
    EXPECT_EQ(client().Get("/main2/ui/contact_pop.asp?tid=11111111")->status, 200);
}

// The sign-out is armed at 22222222, so a visit to 11111111 before it still works with the
// session.
TEST_F(DemoclubTest, SignOutAtAMemberSendsEveryoneWithoutANewSessionToTheSignInPage)
{
    const std::string cookie = signIn("40000001");
    const httplib::Headers session{{"Cookie", cookie}};
    server.setSignOutAt("22222222");
    EXPECT_EQ(client().Get("/main2/ui/contact_pop.asp?tid=11111111", session)->status, 200);
    const std::string board = server.boardUrl().substr(server.baseUrl().size());
    // The first path, 22222222, sets off the sign-out. After that, 11111111, which answered 200
    // above, and the board also send the old session to /signin.
    for (const std::string& path : {std::string("/main2/ui/contact_pop.asp?tid=22222222"),
                                    std::string("/main2/ui/contact_pop.asp?tid=11111111"), board}) {
        auto r = client().Get(path.c_str(), session);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->status, 302) << path;
        EXPECT_EQ(r->get_header_value("Location"), "/signin") << path;
    }
    // A submission under the old session is also sent away with 302, and nothing is kept from it.
    EXPECT_EQ(client().Post("/main2/ui/contact_ok.asp", session, kForm, kFormType)->status, 302);
    EXPECT_TRUE(server.keptSubmissions().empty());
    auto page = client().Get("/signin");
    ASSERT_TRUE(page);
    // The sign-in page is recognised by its password field.
    EXPECT_NE(page->body.find("type=\"password\""), std::string::npos);

    // Signing in again ends it.
    const httplib::Headers again{{"Cookie", signIn("40000001")}};
    EXPECT_EQ(client().Get("/main2/ui/contact_pop.asp?tid=11111111", again)->status, 200);
}

TEST_F(DemoclubTest, AClubAskingToSlowDownAnswersWithRetryAfterForAWhile)
{
    // The same slow-down is tried with Retry-After given once as seconds and once as an HTTP date.
    for (const bool asDate : {false, true}) {
        server.setSlowDownFrom("22222222", democlub::SlowDown{429, 4, asDate, 700});
        // Until 22222222 is asked for, another member's page still answers normally.
        EXPECT_EQ(client().Get("/main2/ui/contact_pop.asp?tid=11111111")->status, 200);
        auto asked = client().Get("/main2/ui/contact_pop.asp?tid=22222222");
        ASSERT_TRUE(asked);
        EXPECT_EQ(asked->status, 429);
        const std::string retryAfter = asked->get_header_value("Retry-After");
        if (asDate) {
            // An IMF-fixdate: "Sun, 06 Nov 1994 08:49:37 GMT".
            ASSERT_TRUE(QString::fromStdString(retryAfter).endsWith(QStringLiteral(" GMT"))) << retryAfter;
            QDateTime when = QDateTime::fromString(QString::fromStdString(retryAfter).chopped(4), QStringLiteral("ddd, dd MMM yyyy HH:mm:ss"));
            // The date is parsed without a zone; marking it UTC afterwards lets it be compared
            // with the current UTC time.
            when.setTimeSpec(Qt::UTC);
            ASSERT_TRUE(when.isValid()) << retryAfter;
            // The date carries whole seconds and time passes between the answer and this check, so
            // 4 s is allowed to be off by 1.
            EXPECT_NEAR(QDateTime::currentDateTimeUtc().secsTo(when), 4, 1);
        } else {
            EXPECT_EQ(retryAfter, "4");
        }
        // Once the slow-down has started, other members' pages and submissions get 429 as well,
        // not only the member that set it off.
        EXPECT_EQ(client().Get("/main2/ui/contact_pop.asp?tid=11111111")->status, 429);
        EXPECT_EQ(client().Post("/main2/ui/contact_ok.asp", kForm, kFormType)->status, 429);
        // The 800 ms sleep is longer than the 700 given to SlowDown, after which the page answers
        // 200 again.
        std::this_thread::sleep_for(std::chrono::milliseconds(800));
        EXPECT_EQ(client().Get("/main2/ui/contact_pop.asp?tid=11111111")->status, 200);
    }
}

TEST_F(DemoclubTest, SlowPagesImagesAndAFailingBoard)
{
    using Clock = std::chrono::steady_clock;
    server.setRequestPageImageDelayMs(400);
    auto page = client().Get("/main2/ui/contact_pop.asp?tid=11111111");
    ASSERT_TRUE(page);
    // The image address is taken from the page itself: the first img tag's src attribute.
    const auto img = QRegularExpression(R"re(<img src="([^"]+)")re").match(QString::fromStdString(page->body));
    ASSERT_TRUE(img.hasMatch());
    // steady_clock is used so that a change of wall-clock time cannot make the measured delay look
    // longer or shorter.
    auto start = Clock::now();
    auto image = client().Get(img.captured(1).toStdString().c_str());
    ASSERT_TRUE(image);
    EXPECT_EQ(image->get_header_value("Content-Type"), "image/gif");
    EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(400));

    // Only the delay is set, so the page still answers 200 but at least 400 ms late.
    democlub::PageFault slow;
    slow.delayMs = 400;
    server.setRequestPageFault("22222222", slow);
    start = Clock::now();
    EXPECT_EQ(client().Get("/main2/ui/contact_pop.asp?tid=22222222")->status, 200);
    EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(400));

    server.setBoardStatus(500);
    // The board answers with whatever status is set for it, here 500.
    EXPECT_EQ(client().Get(server.boardUrl().substr(server.baseUrl().size()).c_str())->status, 500);
}

} // namespace
} // namespace democlub_test
