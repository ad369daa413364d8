// The run against a club whose pages come slowly, and stopped and started again at every phase:
// every unlinked member is asked exactly once, in order, and the end message tells the truth.
#include "tests/support/wait.h"
#include "app/main_window/list_box.h"
#include "app/request_run/request_message.h"
#include "app/request_run/request_run.h"
#include "controls/glossbutton/gloss_button.h"
#include "platform/web/web_pane.h"
#include "tests/e2e/e2e_fixture.h"

#include <QTimer>

#include <gtest/gtest.h>

namespace {

using e2e::MainWindowFixture;

// Two parameterised suites drive the real window against the demo club. SlowClub delays every page
// by a multiple of the check interval and expects the same sent, skipped and end-box result at
// each pace. StopAndStart catches the second member in one of three phases and stops there. It
// then proves nothing is sent while stopped, and that restarting finishes all four members with
// none lost or repeated. kMe is the signed-in member whose link to 22222222 makes that member
// skipped in SlowClub.
const QString kMe = QStringLiteral("20071234");

// One pace: the page delay is pageDelay times the check interval, taken from the default
// TimerIntervals when realIntervals is set and from quickIntervals otherwise.
struct Pace {
    const char* name;
    double pageDelay; // as a multiple of the check interval
    bool realIntervals;
};

class SlowClub : public ::testing::TestWithParam<Pace> {};

TEST_P(SlowClub, EveryUnlinkedMemberIsAskedOnceInOrder)
{
    const Pace& p = GetParam();
    const app::TimerIntervals t = p.realIntervals ? app::TimerIntervals{} : e2e::quickIntervals();
    MainWindowFixture f(t);
    f.club.setBoardMembers({"11111111", "22222222", "33333333", "44444444"});
    f.club.addLink(kMe.toStdString(), "22222222");
    f.signIn(kMe);
    f.openWindow();
    ASSERT_TRUE(f.fetchList());
    // With quickIntervals the check is 600 ms, since 900 ms is called 1.5 intervals below, so 1.1
    // gives a 660 ms delay and 3.0 gives 1800 ms; the cast drops any fraction.
    f.club.setResponseDelayMs(static_cast<int>(p.pageDelay * static_cast<double>(t.check.count())));

    ASSERT_TRUE(f.runUntilABox(180000));
    // One more check interval lets a late tick show up as an extra submission.
    testing_support::pause(static_cast<int>(t.check.count())); // nothing more may follow
    EXPECT_EQ(f.submittedIds(), QStringList({"11111111", "33333333", "44444444"}));
    ASSERT_EQ(f.boxes.size(), 1u);
    EXPECT_EQ(f.boxes[0].request.text, QStringLiteral("모두 신청했어요!"));
    // The link made for kMe records 22222222 as already-linked rather than sent, and it still
    // counts as done for the end message.
    const QList<QPair<QString, QString>> expected{
        {"11111111", "sent"}, {"22222222", "already-linked"}, {"33333333", "sent"}, {"44444444", "sent"}};
    EXPECT_EQ(f.recordedOutcomes(), expected);
}

INSTANTIATE_TEST_SUITE_P(Paces, SlowClub,
                         ::testing::Values(Pace{"HalfTheCheckInterval", 0.5, false},
                                           Pace{"JustOverTheCheckInterval", 1.1, false},
                                           Pace{"ThreeTimesTheCheckInterval", 3.0, false},
                                           Pace{"JustOverTheRealCheckInterval", 1.1, true}),
                         [](const ::testing::TestParamInfo<Pace>& info) { return std::string(info.param.name); });

enum class Phase { Checking, JustAfterASubmission, PageLoading };

struct StopCase {
    const char* name;
    Phase phase;
};

class StopAndStart : public ::testing::TestWithParam<StopCase> {};

TEST_P(StopAndStart, AtAnyPhaseGoesOnWithoutLosingOrRepeatingARequest)
{
    MainWindowFixture f(e2e::quickIntervals());
    const QStringList members{"11111111", "22222222", "33333333", "44444444"};
    std::vector<std::string> board;
    for (const QString& m : members)
        board.push_back(m.toStdString());
    f.club.setBoardMembers(board);
    f.openWindow();
    ASSERT_TRUE(f.fetchList());
    f.club.setResponseDelayMs(900); // 1.5 check intervals: every phase lasts long enough to be caught

    f.click(f.form->GlossButton1);
    // The second member, at the chosen phase.
    const auto atPhase = [&] {
        const bool second = f.form->List1->ListIndex() == 1;
        switch (GetParam().phase) {
        case Phase::Checking:
            return second && f.form->requestRun().busy() && f.club.submissions().size() == 1;
        case Phase::JustAfterASubmission:
            // Two kept submissions with the advance timer running mark the second after the second
            // member was sent.
            return f.club.submissions().size() == 2 && f.form->Timer3->isActive();
        case Phase::PageLoading:
            return second && f.form->w2->isLoading() && !f.form->requestRun().busy() && f.club.submissions().size() == 1;
        }
        return false;
    };
    ASSERT_TRUE(testing_support::waitUntil(atPhase, 60000));
    f.click(f.form->GlossButton1);
    EXPECT_EQ(f.form->GlossButton1->Caption(), app::kStartCaption);
    // The count at the moment of the stop, then 2.5 s of quiet, shows the stop took hold with no
    // pending page still submitting.
    const std::size_t sentAtStop = f.club.submissions().size();
    testing_support::pause(2500);
    EXPECT_EQ(f.club.submissions().size(), sentAtStop);
    EXPECT_TRUE(f.boxes.empty());

    ASSERT_TRUE(f.runUntilABox(120000));
    // All four members, each once and in order, means the member caught at the stop was neither
    // dropped nor sent twice.
    EXPECT_EQ(f.submittedIds(), members);
    ASSERT_EQ(f.boxes.size(), 1u);
    EXPECT_EQ(f.boxes[0].request.text, QStringLiteral("모두 신청했어요!"));
}

INSTANTIATE_TEST_SUITE_P(Phases, StopAndStart,
                         ::testing::Values(StopCase{"WhileChecking", Phase::Checking},
                                           StopCase{"InTheSecondAfterASubmission", Phase::JustAfterASubmission},
                                           StopCase{"WhileAPageLoads", Phase::PageLoading}),
                         [](const ::testing::TestParamInfo<StopCase>& info) { return std::string(info.param.name); });

} // namespace
