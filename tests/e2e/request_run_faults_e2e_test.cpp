// The run against a club that fails: pages that answer errors or carry a stray byte, a club that goes
// away and comes back, a club that stalls, and a window closed in the middle of it all.
#include "tests/support/wait.h"
#include "app/main_window/list_box.h"
#include "app/request_run/request_message.h"
#include "app/request_run/request_run.h"
#include "controls/glossbutton/gloss_button.h"
#include "platform/web/web_pane.h"
#include "tests/e2e/e2e_fixture.h"

#include <QFile>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using e2e::MainWindowFixture;

std::vector<std::string> ids(std::initializer_list<const char*> list)
{
    return {list.begin(), list.end()};
}

TEST(RequestRunFaults, PagesThatFailArePassedOverAndTheBoxSaysWhoWasNotSent)
{
    MainWindowFixture f(e2e::quickIntervals());
    f.club.setBoardMembers(ids({"11111111", "22222222", "33333333", "44444444", "55555555"}));
    f.club.setRequestPageFault("22222222", democlub::PageFault{404, false});
    f.club.setRequestPageFault("33333333", democlub::PageFault{500, false});
    f.club.setRequestPageFault("44444444", democlub::PageFault{0, true});
    f.openWindow();
    ASSERT_TRUE(f.fetchList());

    ASSERT_TRUE(f.runUntilABox(120000));
    // A page with a stray byte is read as the pane shows it and sent like any other.
    EXPECT_EQ(f.submittedIds(), QStringList({"11111111", "44444444", "55555555"}));
    ASSERT_EQ(f.boxes.size(), 1u);
    const platform::MessageBoxRequest& box = f.boxes[0].request;
    EXPECT_NE(box.text, app::kEndMessage);
    EXPECT_TRUE(box.text.contains(QStringLiteral("보냄 3명"))) << qPrintable(box.text);
    EXPECT_TRUE(box.text.contains(QStringLiteral("보내지 못함 2명"))) << qPrintable(box.text);
    EXPECT_TRUE(box.details.contains(QStringLiteral("22222222 — 오류 페이지 (HTTP 404)"))) << qPrintable(box.details);
    EXPECT_TRUE(box.details.contains(QStringLiteral("33333333 — 오류 페이지 (HTTP 500)"))) << qPrintable(box.details);
    const QList<QPair<QString, QString>> expected{{"11111111", "sent"},
                                                  {"22222222", "failed"},
                                                  {"33333333", "failed"},
                                                  {"44444444", "sent"},
                                                  {"55555555", "sent"}};
    EXPECT_EQ(f.recordedOutcomes(), expected);
}

TEST(RequestRunFaults, APageThatFailedInThePaneButNotForTheFetchIsLoadedAgainAndSent)
{
    MainWindowFixture f(e2e::quickIntervals());
    f.club.setBoardMembers(ids({"11111111", "22222222", "33333333"}));
    f.openWindow();
    ASSERT_TRUE(f.fetchList());
    // The second member's next GET, the pane's when the run selects it, answers 500; the check's own
    // fetch then gets the page.
    f.club.setRequestPageFault("22222222", democlub::PageFault{500, false, 1});
    ASSERT_TRUE(f.runUntilABox(60000));
    EXPECT_EQ(f.submittedIds(), QStringList({"11111111", "22222222", "33333333"}));
    EXPECT_EQ(f.boxes[0].request.text, app::kEndMessage);
}

TEST(RequestRunFaults, ClubGoneStopsTheRunAfterThreeMembersWithABoxAndItResumesAtTheFirstOnceTheClubIsBack)
{
    MainWindowFixture f(e2e::quickIntervals());
    f.club.setBoardMembers(ids({"11111111", "22222222", "33333333", "44444444", "55555555"}));
    f.openWindow();
    ASSERT_TRUE(f.fetchList());
    ASSERT_TRUE(f.startRunAndWaitForSubmissions(1));
    // Gone once its answer is in: a club that goes while answering leaves the request unconfirmed.
    ASSERT_TRUE(testing_support::waitUntil([&] { return f.recorded(QStringLiteral("sent")).size() == 1; }, 15000));
    const int port = f.club.port();
    f.club.stop();

    // Three members in a row could not reach the club: not one slow member, the club is gone.
    ASSERT_TRUE(testing_support::waitUntil([&] { return !f.boxes.empty(); }, 60000));
    EXPECT_EQ(f.form->GlossButton1->Caption(), app::kStartCaption);
    EXPECT_FALSE(f.form->Timer2->isActive());
    EXPECT_FALSE(f.form->Timer3->isActive());
    EXPECT_EQ(f.form->List1->ListIndex(), 1);
    const platform::MessageBoxRequest& stopBox = f.boxes[0].request;
    EXPECT_EQ(stopBox.icon, platform::MessageIcon::Exclamation);
    EXPECT_TRUE(stopBox.text.contains(QStringLiteral("2번째 회원 22222222"))) << qPrintable(stopBox.text);
    EXPECT_NE(stopBox.text, app::kEndMessage);
    const QList<QPair<QString, QString>> atTheStop{
        {"11111111", "sent"}, {"22222222", "failed"}, {"33333333", "failed"}, {"44444444", "unreachable"}};
    EXPECT_EQ(f.recordedOutcomes(), atTheStop);

    ASSERT_EQ(f.club.start(port), port);
    ASSERT_TRUE(f.runUntilABox(60000));
    EXPECT_EQ(f.submittedIds(), QStringList({"11111111", "22222222", "33333333", "44444444", "55555555"}));
    ASSERT_EQ(f.boxes.size(), 2u);
    EXPECT_EQ(f.boxes[1].request.text, app::kEndMessage);
}

TEST(RequestRunFaults, StopAnswersWhileTheClubStalls)
{
    MainWindowFixture f(e2e::quickIntervals());
    f.club.setBoardMembers(ids({"11111111", "22222222"}));
    f.openWindow();
    ASSERT_TRUE(f.fetchList());
    f.club.setResponseDelayMs(20000);
    f.click(f.form->GlossButton1);
    ASSERT_TRUE(testing_support::waitUntil([&] { return f.form->requestRun().busy(); }, 15000));

    // The click is queued like a person's and handled while the stalled page is still on its way.
    QTimer::singleShot(0, f.form.get(), [&] { f.click(f.form->GlossButton1); });
    ASSERT_TRUE(testing_support::waitUntil([&] { return f.form->GlossButton1->Caption() == app::kStartCaption; }, 15000));
    EXPECT_TRUE(f.club.submissions().empty());
    EXPECT_FALSE(f.form->requestRun().busy());
    f.club.setResponseDelayMs(0);
}

enum class ClosePoint { CheckPending, PageLoading, PageJustCompleted };

struct CloseCase {
    const char* name;
    ClosePoint point;
};

class CloseDuringARun : public ::testing::TestWithParam<CloseCase> {};

// Closing the window ends the run at once, whatever is under way; nothing answers into the closed
// window and nothing more is sent.
TEST_P(CloseDuringARun, EndsItCleanly)
{
    MainWindowFixture f(e2e::quickIntervals());
    f.club.setBoardMembers(ids({"11111111", "22222222", "33333333"}));
    f.openWindow();
    ASSERT_TRUE(f.fetchList());
    bool closed = false;
    const auto close = [&] {
        if (!closed) {
            closed = true;
            f.form.reset();
        }
    };
    switch (GetParam().point) {
    case ClosePoint::CheckPending:
        f.club.setResponseDelayMs(3000);
        f.click(f.form->GlossButton1);
        ASSERT_TRUE(testing_support::waitUntil([&] { return f.form->requestRun().busy(); }, 15000));
        close();
        break;
    case ClosePoint::PageLoading:
        f.club.setResponseDelayMs(3000);
        f.form->List1->setListIndex(1);
        ASSERT_TRUE(f.form->w2->isLoading());
        close();
        break;
    case ClosePoint::PageJustCompleted:
        // Closed as the member's page completes: its filling-in and the run's look at it are still
        // on their way in the pane.
        f.click(f.form->GlossButton1);
        QObject::connect(f.form->w2, &platform::web::WebPane::DocumentComplete, f.form.get(),
                         [&] { QTimer::singleShot(0, close); });
        f.form->List1->setListIndex(1);
        ASSERT_TRUE(testing_support::waitUntil([&] { return closed; }, 15000));
        break;
    }
    ASSERT_FALSE(f.form);
    const std::size_t sent = f.club.submissions().size();
    testing_support::pause(4000);
    EXPECT_EQ(f.club.submissions().size(), sent);
    f.club.setResponseDelayMs(0);
}

INSTANTIATE_TEST_SUITE_P(Points, CloseDuringARun,
                         ::testing::Values(CloseCase{"WhileACheckIsPending", ClosePoint::CheckPending},
                                           CloseCase{"WhileAPageLoads", ClosePoint::PageLoading},
                                           CloseCase{"AsAPageCompletes", ClosePoint::PageJustCompleted}),
                         [](const ::testing::TestParamInfo<CloseCase>& info) { return std::string(info.param.name); });

} // namespace
