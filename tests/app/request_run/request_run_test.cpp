// The request run's state machine over a window of recorded actions, driven by hand-made ticks and
// hand-made answers to its checks. The fake window behaves as the real one does: selecting a member
// raises the list's Click (which tells the run), only the list throws, and answers come later.
#include "app/request_run/request_message.h"
#include "app/request_run/request_run.h"
#include "app/request_run/run_messages.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <stdexcept>

namespace {

using app::MemberOutcome;
using app::PageCheck;
using app::RunState;
using app::SubmitResult;
using Verdict = PageCheck::Verdict;

// Implements the run's window as plain fields. The timers are flags, the list is a string list,
// and each call the run makes is logged as "select i", "check m", "submit m" or "message".
class FakeWorld : public app::RunWorld {
public:
    QString buttonCaption = app::kStartCaption;
    bool check = false;
    bool advance = false;
    bool fetching = false;
    int index = -1;
    QStringList entries;
    // Set by Fixture. setListIndex then calls selectionChanged synchronously, just as the list's
    // Click does in the window.
    app::RequestRun* run = nullptr; // told of every selection, as the list's Click tells the window

    // A held callback stays here until the test answers it; an empty function means nothing is
    // pending.
    CheckDone pendingCheck;
    SubmitDone pendingSubmit;
    QStringList log;
    std::vector<std::pair<QString, MemberOutcome>> records;
    std::vector<app::RunMessage> messages;
    // A fixed start time that tests move forward by hand to reach a slow-down deadline.
    QDateTime clock = QDateTime(QDate(2024, 5, 1), QTime(12, 0));
    // Tests read an invalid value as "no wait is shown".
    QDateTime waitingUntil;

    QString caption() const override { return buttonCaption; }
    void setCaption(const QString& c) override { buttonCaption = c; }
    bool checkTimerEnabled() const override { return check; }
    void setCheckTimerEnabled(bool on) override { check = on; }
    bool advanceTimerEnabled() const override { return advance; }
    void setAdvanceTimerEnabled(bool on) override { advance = on; }
    int listIndex() const override { return index; }
    int listCount() const override { return static_cast<int>(entries.size()); }
    // Reading outside the list throws, so a run that indexes past the end fails the test with an
    // exception.
    QString listEntry(int i) const override
    {
        if (i < 0 || i >= entries.size())
            throw std::out_of_range("list index");
        return entries[i];
    }
    // Accepts -1, meaning nothing is selected, up to the last entry. Any other value throws before
    // the index or log changes.
    void setListIndex(int i) override
    {
        if (i < -1 || i >= entries.size())
            throw std::out_of_range("list index");
        index = i;
        log << QStringLiteral("select %1").arg(i);
        if (run)
            run->selectionChanged();
    }
    bool listBeingFetched() const override { return fetching; }
    QDateTime now() const override { return clock; }
    void checkRequestPage(const QString& member, CheckDone done) override
    {
        log << QStringLiteral("check ") + member;
        pendingCheck = std::move(done);
    }
    // Dropping the stored callback does not stop a copy held elsewhere from being called; the
    // list-fetch test relies on this.
    void cancelCheck() override { pendingCheck = {}; }
    void submitRequestForm(const QString& member, SubmitDone done) override
    {
        log << QStringLiteral("submit ") + member;
        pendingSubmit = std::move(done);
    }
    // Returns a page path only when a page is given. answer() attaches a page only for Failed and
    // NoForm, so only those outcomes produce a path such as /state/pages/m2.html.
    QString record(const QString& member, MemberOutcome outcome, const QString&, const QByteArray& page) override
    {
        records.emplace_back(member, outcome);
        return page.isNull() ? QString() : QStringLiteral("/state/pages/") + member + QStringLiteral(".html");
    }
    void showMessage(const app::RunMessage& m) override
    {
        messages.push_back(m);
        log << QStringLiteral("message");
    }
    void showWaiting(const QDateTime& until) override { waitingUntil = until; }

    // The pending check answers; a Ready page's submission goes through and the club takes it.
    void answer(Verdict verdict, long status = 0)
    {
        // A fatal assertion here returns from this helper only.
        ASSERT_TRUE(pendingCheck) << "no check is pending";
        PageCheck c{verdict, QStringLiteral("detail"), status, {}};
        if (verdict == Verdict::Failed || verdict == Verdict::NoForm)
            c.page = QByteArrayLiteral("<html></html>");
        // The callback is taken out before it is called, so a callback that starts a new check can
        // store it without that check being overwritten.
        std::exchange(pendingCheck, {})(c);
        // When the Ready page led to a submission, the submission is answered Sent at once. One
        // call thus completes a send.
        if (verdict == Verdict::Ready && pendingSubmit)
            std::exchange(pendingSubmit, {})(SubmitResult{SubmitResult::Kind::Sent});
    }
    void slowDown(std::chrono::milliseconds wait)
    {
        ASSERT_TRUE(pendingCheck) << "no check is pending";
        // A 429 answer carrying the delay the club asked for.
        PageCheck c{Verdict::SlowDown, QStringLiteral("asked to wait"), 429, {}};
        c.retryAfter = wait;
        std::exchange(pendingCheck, {})(c);
    }
    void submitted(SubmitResult::Kind kind, long status = 0)
    {
        ASSERT_TRUE(pendingSubmit) << "no submission is pending";
        std::exchange(pendingSubmit, {})(SubmitResult{kind, QStringLiteral("detail"), status, {}});
    }
};

// The world is declared before the run, so it is built first; the run keeps a reference to it.
struct Fixture {
    explicit Fixture(QStringList members, int selected = 0)
    {
        world.entries = std::move(members);
        world.index = selected;
        world.run = &run;
    }
    // Drives the run as its timers would, answering each check with the member's verdict (Ready
    // when none is given), until it is idle.
    void runToTheEnd(const std::map<QString, Verdict>& verdicts = {})
    {
        runWith([&](const QString& member) {
            const auto v = verdicts.find(member);
            return v == verdicts.end() ? Verdict::Ready : v->second;
        });
    }
    void runWith(const std::function<Verdict(const QString& member)>& verdictFor)
    {
        // At most 200 steps, so a run that never goes idle ends the test instead of hanging it. An
        // advance tick is given while the advance timer is on, otherwise a check tick followed by
        // an answer.
        for (int i = 0; i < 200 && run.state() != RunState::Idle; ++i) {
            if (world.advance) {
                run.advanceTick();
                continue;
            }
            run.checkTick();
            if (world.pendingCheck)
                world.answer(verdictFor(world.entries.value(world.index)));
        }
    }

    FakeWorld world;
    app::RequestRun run{world};
};

// Sets only the caption and the two timer flags. The assertion that follows shows that the run's
// state is read from these and nothing else.
void enter(FakeWorld& w, RunState s)
{
    w.buttonCaption = s == RunState::Idle ? app::kStartCaption : app::kStopCaption;
    w.check = s == RunState::Checking;
    w.advance = s == RunState::Advancing;
}

enum class Event { Click, CheckTick, AdvanceTick };

struct Transition {
    const char* name;
    RunState from;
    Event event;
    int index;
    // Used only at a check tick.
    Verdict verdict; // of the page checked at a check tick
    RunState to;
    // The calls the run must log, in order, for this one event.
    QStringList actions;
};

class RunTransitions : public ::testing::TestWithParam<Transition> {};

TEST_P(RunTransitions, FollowTheTable)
{
    const Transition& t = GetParam();
    // Three members, m0 to m2, with the selection at the case's index.
    Fixture f({"m0", "m1", "m2"}, t.index);
    enter(f.world, t.from);
    ASSERT_EQ(f.run.state(), t.from);

    switch (t.event) {
    case Event::Click: f.run.buttonClick(); break;
    case Event::CheckTick:
        f.run.checkTick();
        // Answered straight after the tick, as though the page came back at once.
        f.world.answer(t.verdict);
        break;
    case Event::AdvanceTick: f.run.advanceTick(); break;
    }
    EXPECT_EQ(f.run.state(), t.to);
    EXPECT_EQ(f.world.log, t.actions);
    // The caption shows the start text exactly when the run is idle.
    EXPECT_EQ(f.world.buttonCaption, t.to == RunState::Idle ? app::kStartCaption : app::kStopCaption);
    if (t.to == RunState::Idle) {
        EXPECT_FALSE(f.world.check);
        EXPECT_FALSE(f.world.advance);
    }
}

// Each row is one event from one state. An AlreadyLinked page selects the next member at once, and
// on the last member it ends the run. Failed and NoForm wait for the advance tick, while
// Unreachable stays on the same member to be checked again.
INSTANTIATE_TEST_SUITE_P(
    Table, RunTransitions,
    ::testing::Values(
        Transition{"StartKeepsTheSelection", RunState::Idle, Event::Click, 1, Verdict::Ready, RunState::Checking, {}},
        Transition{"UnlinkedPageIsSubmitted", RunState::Checking, Event::CheckTick, 1, Verdict::Ready, RunState::Advancing,
                   {"check m1", "submit m1"}},
        Transition{"LinkedPageIsSkipped", RunState::Checking, Event::CheckTick, 1, Verdict::AlreadyLinked, RunState::Checking,
                   {"check m1", "select 2"}},
        Transition{"LinkedLastPageEnds", RunState::Checking, Event::CheckTick, 2, Verdict::AlreadyLinked, RunState::Idle,
                   {"check m2", "message"}},
        Transition{"FailedPageIsPassedOver", RunState::Checking, Event::CheckTick, 1, Verdict::Failed, RunState::Advancing,
                   {"check m1"}},
        Transition{"PageWithoutTheFormIsPassedOver", RunState::Checking, Event::CheckTick, 1, Verdict::NoForm,
                   RunState::Advancing, {"check m1"}},
        Transition{"UnreachableClubIsCheckedAgain", RunState::Checking, Event::CheckTick, 1, Verdict::Unreachable,
                   RunState::Checking, {"check m1"}},
        Transition{"AdvanceSelectsTheNext", RunState::Advancing, Event::AdvanceTick, 1, Verdict::Ready, RunState::Checking,
                   {"select 2"}},
        Transition{"AdvanceAfterTheLastEnds", RunState::Advancing, Event::AdvanceTick, 2, Verdict::Ready, RunState::Idle,
                   {"message"}},
        Transition{"StopWhileChecking", RunState::Checking, Event::Click, 1, Verdict::Ready, RunState::Idle, {}},
        Transition{"StopWhileAdvancing", RunState::Advancing, Event::Click, 1, Verdict::Ready, RunState::Idle, {}}),
    [](const ::testing::TestParamInfo<Transition>& info) { return std::string(info.param.name); });

// Starting at m1, the run sends to m1 and m5, skips m2, and fails m3 and m4. m0, which comes
// before the selection, is never checked. The summary counts 2 sent, 1 already linked and 2 not
// sent, and names only the failures in its details.
TEST(RequestRun, WalksFromTheSelectedMemberToTheLastAndTellsWhoWasNotSent)
{
    Fixture f({"m0", "m1", "m2", "m3", "m4", "m5"}, 1);
    f.run.buttonClick();
    f.runToTheEnd({{"m2", Verdict::AlreadyLinked}, {"m3", Verdict::Failed}, {"m4", Verdict::NoForm}});

    EXPECT_EQ(f.world.log.filter(QStringLiteral("submit")), QStringList({"submit m1", "submit m5"}));
    const std::vector<std::pair<QString, MemberOutcome>> expected{{"m1", MemberOutcome::Sent},
                                                                  {"m2", MemberOutcome::Skipped},
                                                                  {"m3", MemberOutcome::Failed},
                                                                  {"m4", MemberOutcome::NoForm},
                                                                  {"m5", MemberOutcome::Sent}};
    EXPECT_EQ(f.world.records, expected);
    ASSERT_EQ(f.world.messages.size(), 1u);
    const app::RunMessage& end = f.world.messages[0];
    // Differs from the end message because two members were not sent.
    EXPECT_NE(end.text, app::kEndMessage); // not everyone was sent or skipped
    EXPECT_TRUE(end.text.contains(QStringLiteral("보냄 2명")));
    EXPECT_TRUE(end.text.contains(QStringLiteral("이미 일촌 1명")));
    EXPECT_TRUE(end.text.contains(QStringLiteral("보내지 못함 2명")));
    EXPECT_TRUE(end.details.contains(QStringLiteral("m3")));
    EXPECT_TRUE(end.details.contains(QStringLiteral("m4")));
    EXPECT_FALSE(end.details.contains(QStringLiteral("m5")));
    EXPECT_FALSE(end.warning);
}

// The first run sends to m0 and m2, and m1 is already linked.
TEST(RequestRun, SaysAllWereSentOnlyWhenEveryMemberWasSentOrSkipped)
{
    Fixture f({"m0", "m1", "m2"});
    f.run.buttonClick();
    f.runToTheEnd({{"m1", Verdict::AlreadyLinked}});
    ASSERT_EQ(f.world.messages.size(), 1u);
    EXPECT_EQ(f.world.messages[0].text, QStringLiteral("모두 신청했어요!"));
    EXPECT_TRUE(f.world.messages[0].details.contains(QStringLiteral("보냄: 2명")));

    // A second run counts afresh, and sends nobody twice: the two sent are skipped as sent before.
    f.world.setListIndex(0);
    f.run.buttonClick();
    f.runToTheEnd({{"m1", Verdict::AlreadyLinked}});
    EXPECT_EQ(f.world.log.filter(QStringLiteral("submit")), QStringList({"submit m0", "submit m2"}));
    ASSERT_EQ(f.world.messages.size(), 2u);
    EXPECT_TRUE(f.world.messages[1].details.contains(QStringLiteral("보냄: 0명")));
    EXPECT_TRUE(f.world.messages[1].details.contains(QStringLiteral("전에 신청해서 건너뜀: 2명")));
}

// An empty list ends a start at once with a message, and no timer is turned on.
TEST(RequestRun, StartWithAnEmptyListSaysThereIsNoOneToSendToAndStartsNothing)
{
    Fixture f({}, -1);
    f.run.buttonClick();
    EXPECT_EQ(f.run.state(), RunState::Idle);
    EXPECT_FALSE(f.world.check);
    EXPECT_EQ(f.world.log, QStringList({"message"}));
    ASSERT_EQ(f.world.messages.size(), 1u);
    EXPECT_NE(f.world.messages[0].text, app::kEndMessage);
    EXPECT_TRUE(f.world.messages[0].text.contains(QStringLiteral("보낼 회원이 없어요"))) << f.world.messages[0].text.toStdString();

    // A list that went empty during a run ends it with the same words, never with the end message.
    Fixture g({"m0"});
    g.run.buttonClick();
    g.world.entries.clear();
    g.world.index = -1;
    for (int i = 0; i < 3 && g.run.state() != RunState::Idle; ++i) {
        g.run.checkTick();
        g.run.advanceTick();
    }
    EXPECT_EQ(g.run.state(), RunState::Idle);
    ASSERT_EQ(g.world.messages.size(), 1u);
    EXPECT_EQ(g.world.messages[0].text, f.world.messages[0].text);
}

// Three ticks give one check, because a tick does nothing while an answer is outstanding.
TEST(RequestRun, TicksWhileACheckIsPendingDoNothingAndALateAnswerAboutAnotherMemberIsDropped)
{
    Fixture f({"m0", "m1", "m2"});
    f.run.buttonClick();
    f.run.checkTick();
    f.run.checkTick();
    f.run.checkTick();
    EXPECT_EQ(f.world.log, QStringList({"check m0"}));
    EXPECT_TRUE(f.run.busy());

    // The user picks another member while m0's page is looked at: m0's answer must not send anything.
    app::RunWorld::CheckDone m0Answer = f.world.pendingCheck;
    f.world.setListIndex(2);
    m0Answer(PageCheck{Verdict::Ready, {}, 0, {}});
    EXPECT_FALSE(f.world.pendingSubmit);
    f.run.checkTick();
    EXPECT_EQ(f.world.log, QStringList({"check m0", "select 2", "check m2"}));
}

// After m1 is sent, the run is due to advance.
TEST(RequestRun, ListFetchedDuringARunIsWaitedForAndWalkedFromItsFirstMember)
{
    Fixture f({"m0", "m1", "m2"}, 1);
    f.run.buttonClick();
    f.run.checkTick();
    f.world.answer(Verdict::Ready); // m1 sent, the advance is due

    // The fetch-list command: the list shows its information lines, nothing is selected.
    f.world.fetching = true;
    // The run moves to Checking, and ticks do nothing while the list is being fetched.
    f.run.listFetchStarted();
    f.world.entries = {"", "잠시만 기다려", "주십시오 ^^*", "", "제작 : 토비락's", ""};
    f.world.index = -1;
    EXPECT_EQ(f.run.state(), RunState::Checking);
    for (int i = 0; i < 3; ++i) {
        f.run.checkTick();
        f.run.advanceTick();
    }
    // No check starts while the information lines are shown.
    EXPECT_FALSE(f.world.pendingCheck);
    EXPECT_EQ(f.world.log, QStringList({"check m1", "submit m1"}));

    // The new list is in and its first member selected: the run goes on from there.
    f.world.entries = {"n0", "n1"};
    // Selecting goes through selectionChanged, just as the list's first selection does in the
    // window.
    f.world.setListIndex(0);
    f.world.fetching = false;
    f.runToTheEnd({{"n0", Verdict::AlreadyLinked}});
    // The filter is a case-sensitive substring match. Only the lines for n0 and n1 contain "n": n0
    // is checked and skipped, and n1 is checked and submitted.
    EXPECT_EQ(f.world.log.filter(QStringLiteral("n")), QStringList({"check n0", "check n1", "submit n1"}));
}

// Starting a list fetch cancels the pending check. The held answer, called late, must neither
// submit nor record anything.
TEST(RequestRun, ListFetchStartedWhileACheckIsPendingDropsItsAnswer)
{
    Fixture f({"m0", "m1"});
    f.run.buttonClick();
    f.run.checkTick();
    app::RunWorld::CheckDone late = f.world.pendingCheck;
    f.world.fetching = true;
    f.run.listFetchStarted();
    EXPECT_FALSE(f.world.pendingCheck); // cancelled
    late(PageCheck{Verdict::Ready, {}, 0, {}});
    EXPECT_FALSE(f.world.pendingSubmit);
    EXPECT_TRUE(f.world.records.empty());
}

// Stopping during Advancing leaves the selection on m0, because the advance never ran.
TEST(RequestRun, StartAfterAStopInTheSecondAfterASubmissionGoesOnWithTheNextMember)
{
    Fixture f({"m0", "m1", "m2"});
    f.run.buttonClick();
    f.run.checkTick();
    f.world.answer(Verdict::Ready);
    ASSERT_EQ(f.run.state(), RunState::Advancing);
    f.run.buttonClick(); // stop: the advance never comes
    EXPECT_EQ(f.world.index, 0);

    f.run.buttonClick(); // start again
    f.runToTheEnd();
    // m0 is submitted only once, even though the restart began with it still selected.
    EXPECT_EQ(f.world.log.filter(QStringLiteral("submit")), QStringList({"submit m0", "submit m1", "submit m2"}));
    EXPECT_EQ(f.world.messages.back().text, app::kEndMessage);
}

// The check for m0 is answered by hand, so its submission stays pending.
TEST(RequestRun, StopWhileASubmissionIsOnItsWayNeverSendsTwice)
{
    Fixture f({"m0", "m1"});
    f.run.buttonClick();
    f.run.checkTick();
    std::exchange(f.world.pendingCheck, {})(PageCheck{Verdict::Ready, {}, 0, {}});
    ASSERT_TRUE(f.world.pendingSubmit);
    f.run.buttonClick(); // stop
    f.run.buttonClick(); // start
    // While the submission's answer is outstanding, a tick starts no new check, even after a stop
    // and a start.
    f.run.checkTick();   // the submission's answer has not come: nothing happens
    EXPECT_FALSE(f.world.pendingCheck);

    // The late answer is still recorded against m0, and m0 is never submitted again.
    f.world.submitted(SubmitResult::Kind::Sent);
    EXPECT_EQ(f.world.records.back(), std::make_pair(QStringLiteral("m0"), MemberOutcome::Sent));
    f.runToTheEnd();
    EXPECT_EQ(f.world.log.filter(QStringLiteral("submit")), QStringList({"submit m0", "submit m1"}));
}

TEST(RequestRun, AFormThatCouldNotBeSentIsCheckedAgainThenPassedOver)
{
    Fixture f({"m0", "m1"});
    f.run.buttonClick();
    // The loop runs kUnsentAttempts - 1 times and one more attempt follows it, so exactly
    // kUnsentAttempts NotSent answers pass a member over. Until the last one, nothing is recorded
    // and the run goes back to Checking on the same member.
    for (int i = 1; i < app::RequestRun::kUnsentAttempts; ++i) {
        f.run.checkTick();
        std::exchange(f.world.pendingCheck, {})(PageCheck{Verdict::Ready, {}, 0, {}});
        f.world.submitted(SubmitResult::Kind::NotSent); // the page changed under the check
        EXPECT_EQ(f.run.state(), RunState::Checking);
        EXPECT_TRUE(f.world.records.empty());
    }
    f.run.checkTick();
    std::exchange(f.world.pendingCheck, {})(PageCheck{Verdict::Ready, {}, 0, {}});
    f.world.submitted(SubmitResult::Kind::NotSent);
    EXPECT_EQ(f.run.state(), RunState::Advancing);
    EXPECT_EQ(f.world.records.back(), std::make_pair(QStringLiteral("m0"), MemberOutcome::Failed));
    f.runToTheEnd();
    EXPECT_EQ(f.world.log.filter(QStringLiteral("submit m1")).size(), 1);
}

TEST(RequestRun, OneUnreachableMemberIsThatMembersFailureAndThreeDifferentOnesInARowStopTheRunAtTheFirst)
{
    // Each member's verdicts are served in order, and Ready follows once they run out.
    Fixture f({"m0", "m1", "m2", "m3", "m4", "m5"});
    // m0 fails after two misses. m1's answer breaks the row, so it is skipped. m2, m3 and m4 are
    // three different members missed in a row: the run stops on m4, records it Unreachable, and
    // puts the selection back on m2.
    std::map<QString, std::vector<Verdict>> answers{
        {"m0", {Verdict::Unreachable, Verdict::Unreachable}},  // looked at twice, then passed over
        {"m1", {Verdict::Unreachable, Verdict::AlreadyLinked}}, // the club answers again: the row starts afresh
        {"m2", {Verdict::Unreachable, Verdict::Unreachable}},
        {"m3", {Verdict::Unreachable, Verdict::Unreachable}},
        {"m4", {Verdict::Unreachable, Verdict::Unreachable}}};
    f.run.buttonClick();
    f.runWith([&](const QString& member) {
        std::vector<Verdict>& queue = answers[member];
        if (queue.empty())
            return Verdict::Ready;
        const Verdict v = queue.front();
        queue.erase(queue.begin());
        return v;
    });
    const std::vector<std::pair<QString, MemberOutcome>> expected{{"m0", MemberOutcome::Failed},
                                                                  {"m1", MemberOutcome::Skipped},
                                                                  {"m2", MemberOutcome::Failed},
                                                                  {"m3", MemberOutcome::Failed},
                                                                  {"m4", MemberOutcome::Unreachable}};
    EXPECT_EQ(f.world.records, expected);
    // The run stops where the club was first missed, so that a start goes on from there.
    EXPECT_EQ(f.world.index, 2);
    ASSERT_EQ(f.world.messages.size(), 1u);
    EXPECT_TRUE(f.world.messages[0].warning);
    // The member is named by its 1-based position, 3, and its ID.
    EXPECT_TRUE(f.world.messages[0].text.contains(QStringLiteral("3번째 회원 m2"))) << f.world.messages[0].text.toStdString();

    // The restart goes on from m2. m2 to m5 are all submitted, and only m0 is still counted as not
    // sent.
    f.run.buttonClick();
    f.runToTheEnd();
    EXPECT_EQ(f.world.log.filter(QStringLiteral("submit")), QStringList({"submit m2", "submit m3", "submit m4", "submit m5"}));
    EXPECT_TRUE(f.world.messages.back().text.contains(QStringLiteral("보내지 못함 1명"))) << "m0";
}

TEST(RequestRun, ThreeMembersInARowWithoutTheFormStopTheRunAndSayWhereThePageIs)
{
    Fixture f({"m0", "m1", "m2", "m3", "m4"});
    f.run.buttonClick();
    // m2's failure splits the NoForm members into rows of two, so the run reaches the end with an
    // ordinary message.
    f.runToTheEnd({{"m0", Verdict::NoForm}, {"m1", Verdict::NoForm}, {"m2", Verdict::Failed}, {"m3", Verdict::NoForm},
                   {"m4", Verdict::NoForm}});
    // A failure in between breaks the row: the run reaches the end.
    EXPECT_EQ(f.world.messages.size(), 1u);
    EXPECT_FALSE(f.world.messages[0].warning);

    // Three NoForm pages in a row stop the run. The message carries the path that record()
    // returned for m2's page, and the selection stays on m2.
    Fixture g({"m0", "m1", "m2", "m3"});
    g.run.buttonClick();
    g.runToTheEnd({{"m0", Verdict::NoForm}, {"m1", Verdict::NoForm}, {"m2", Verdict::NoForm}});
    ASSERT_EQ(g.world.messages.size(), 1u);
    EXPECT_TRUE(g.world.messages[0].warning);
    EXPECT_TRUE(g.world.messages[0].text.contains(QStringLiteral("/state/pages/m2.html")));
    EXPECT_EQ(g.world.index, 2);
    EXPECT_TRUE(g.world.log.filter(QStringLiteral("submit")).isEmpty());
}

// What the club's answer to a submission must lead to.
struct AnswerCase {
    const char* name;
    SubmitResult::Kind kind;
    long status;
    MemberOutcome recorded;
    RunState after;
    bool checkedAgainLater; // false: a request went, and the member is never sent to again
};

// Gives each case its name in gtest's failure output.
void PrintTo(const AnswerCase& c, std::ostream* os)
{
    *os << c.name;
}


class SubmissionAnswers : public ::testing::TestWithParam<AnswerCase> {};

// What the club answered decides what is recorded, where the run goes, and whether the member may be
// asked again.
TEST_P(SubmissionAnswers, DecideTheRecordAndWhatComesNext)
{
    const AnswerCase& c = GetParam();
    Fixture f({"m0", "m1"});
    f.run.buttonClick();
    f.run.checkTick();
    std::exchange(f.world.pendingCheck, {})(PageCheck{Verdict::Ready, {}, 0, {}});
    // m0's Ready check leads to a submission, which is answered with this case's kind and status.
    f.world.submitted(c.kind, c.status);
    ASSERT_FALSE(f.world.records.empty());
    EXPECT_EQ(f.world.records.back(), std::make_pair(QStringLiteral("m0"), c.recorded));
    EXPECT_EQ(f.run.state(), c.after);
    EXPECT_EQ(f.world.messages.size(), c.after == RunState::Idle ? 1u : 0u);

    // Whatever the person does next, a request that went never goes again.
    if (f.run.state() != RunState::Idle)
        f.run.buttonClick();
    // Selects m0 again and gives one tick. A member that may be asked again logs a second "check
    // m0".
    f.world.setListIndex(0);
    f.run.buttonClick();
    f.run.checkTick();
    EXPECT_EQ(f.world.log.filter(QStringLiteral("check m0")).size(), c.checkedAgainLater ? 2 : 1);
}

// Sent and Unconfirmed are never checked again. Failed, SlowDown and SignedOut are, while SlowDown
// stays Checking and SignedOut ends the run with a message.
INSTANTIATE_TEST_SUITE_P(
    Answers, SubmissionAnswers,
    ::testing::Values(AnswerCase{"Taken", SubmitResult::Kind::Sent, 200, MemberOutcome::Sent, RunState::Advancing, false},
                      AnswerCase{"NoAnswer", SubmitResult::Kind::Unconfirmed, 0, MemberOutcome::Unconfirmed, RunState::Advancing, false},
                      AnswerCase{"Error", SubmitResult::Kind::Failed, 500, MemberOutcome::Failed, RunState::Advancing, true},
                      AnswerCase{"SlowDown", SubmitResult::Kind::SlowDown, 429, MemberOutcome::Failed, RunState::Checking, true},
                      AnswerCase{"SignInPage", SubmitResult::Kind::SignedOut, 200, MemberOutcome::Failed, RunState::Idle, true}),
    [](const ::testing::TestParamInfo<AnswerCase>& info) { return std::string(info.param.name); });

// A 90-second delay from the club sets a deadline of clock + 90 s.
TEST(RequestRun, AClubThatAsksToSlowDownIsWaitedForThenTheSameMemberIsCheckedAgain)
{
    Fixture f({"m0", "m1"});
    f.run.buttonClick();
    f.run.checkTick();
    f.world.slowDown(std::chrono::seconds(90));
    EXPECT_EQ(f.run.state(), RunState::Checking);
    EXPECT_EQ(f.world.waitingUntil, f.world.clock.addSecs(90));
    f.world.clock = f.world.clock.addSecs(89);
    // One second before the deadline a tick does nothing. At the deadline, m0 is checked again and
    // the waiting display is cleared.
    f.run.checkTick();
    EXPECT_FALSE(f.world.pendingCheck) << "checked before the time the club asked for";
    f.world.clock = f.world.clock.addSecs(1);
    f.run.checkTick();
    EXPECT_EQ(f.world.log.filter(QStringLiteral("check")), QStringList({"check m0", "check m0"}));
    EXPECT_FALSE(f.world.waitingUntil.isValid());
    f.world.answer(Verdict::Ready);
    f.runToTheEnd();
    EXPECT_EQ(f.world.log.filter(QStringLiteral("submit")), QStringList({"submit m0", "submit m1"}));
    EXPECT_EQ(f.world.messages.back().text, app::kEndMessage);
}

// Each round moves the clock 10 seconds ahead, more than the 5-second wait, so every tick checks
// again. Three asks of 5 seconds stop the run with a retry time of start + 30 + 5 s; one ask of
// 601 seconds stops it with start + 10 + 601 s.
TEST(RequestRun, AClubThatAsksToSlowDownTooOftenOrForTooLongStopsTheRunAndSaysWhenToTryAgain)
{
    // Only reads the starting clock, which is the same in every fixture.
    const QDateTime start = Fixture({}).world.clock;
    for (const auto& [asks, wait] : {std::pair{3, std::chrono::seconds(5)}, std::pair{1, std::chrono::seconds(601)}}) {
        Fixture f({"m0", "m1"});
        for (int i = 0; i < asks; ++i) {
            if (i == 0)
                f.run.buttonClick();
            f.world.clock = f.world.clock.addSecs(10);
            f.run.checkTick();
            f.world.slowDown(wait);
        }
        EXPECT_EQ(f.run.state(), RunState::Idle) << asks;
        EXPECT_FALSE(f.world.waitingUntil.isValid());
        ASSERT_EQ(f.world.messages.size(), 1u);
        EXPECT_TRUE(f.world.messages[0].warning);
        // Formats the time the same way the run does, so the comparison follows shownTime.
        const QString until = app::shownTime(start.addSecs(10 * asks).addSecs(wait.count()));
        EXPECT_TRUE(f.world.messages[0].text.contains(until)) << f.world.messages[0].text.toStdString() << " / " << until.toStdString();
        EXPECT_EQ(f.world.records, (std::vector<std::pair<QString, MemberOutcome>>{{"m0", MemberOutcome::Failed}}));
        EXPECT_TRUE(f.world.log.filter(QStringLiteral("submit")).isEmpty());
    }
}

// Stopping during a wait ends the run at once, clears the waiting display and shows no message.
TEST(RequestRun, StopWhileWaitingForTheClubAnswersAtOnce)
{
    Fixture f({"m0", "m1"});
    f.run.buttonClick();
    f.run.checkTick();
    f.world.slowDown(std::chrono::minutes(5));
    ASSERT_TRUE(f.world.waitingUntil.isValid());
    f.run.buttonClick();
    EXPECT_EQ(f.run.state(), RunState::Idle);
    EXPECT_FALSE(f.world.waitingUntil.isValid());
    EXPECT_TRUE(f.world.messages.empty());
}

// m0 is sent and the run waits to advance.
TEST(RequestRun, AMemberPickedWhileTheRunWaitsToAdvanceIsCheckedNext)
{
    Fixture f({"m0", "m1", "m2", "m3"});
    f.run.buttonClick();
    f.run.checkTick();
    f.world.answer(Verdict::Ready);
    ASSERT_EQ(f.run.state(), RunState::Advancing);
    // Picking m2 switches the run back to Checking, so m1 is never checked.
    f.world.setListIndex(2); // the person's click
    EXPECT_EQ(f.run.state(), RunState::Checking);
    f.runToTheEnd();
    EXPECT_EQ(f.world.log.filter(QStringLiteral("check")), QStringList({"check m0", "check m2", "check m3"}));
}

// A member remembered from an earlier session is not checked and is recorded AlreadySent. The run
// still ends with the end message.
TEST(RequestRun, MembersSentToInAnEarlierSessionAreSkippedAsAlreadySent)
{
    Fixture f({"m0", "m1", "m2"});
    f.run.rememberSent({QStringLiteral("m1")});
    f.run.buttonClick();
    f.runToTheEnd();
    EXPECT_EQ(f.world.log.filter(QStringLiteral("check")), QStringList({"check m0", "check m2"}));
    const std::vector<std::pair<QString, MemberOutcome>> expected{
        {"m0", MemberOutcome::Sent}, {"m1", MemberOutcome::AlreadySent}, {"m2", MemberOutcome::Sent}};
    EXPECT_EQ(f.world.records, expected);
    EXPECT_EQ(f.world.messages.back().text, app::kEndMessage);
}

TEST(RunMessages, ShowAMemberIdExactlyWithoutItsControlCharacters)
{
    // A board may give an ID with a line break, a direction override or a backslash in it.
    const QString id = QStringLiteral("ab\ncd") + QChar(0x202E) + QStringLiteral("e\\");
    const QString shown = QStringLiteral("ab\\u000acd\\u202ee\\u005c");
    // Both stop messages that name a member are checked.
    for (const QString& text : {app::unreachableStopMessage(1, id, {}).text, app::noFormStopMessage(1, id, {}, {}).text}) {
        EXPECT_TRUE(text.contains(shown)) << text.toStdString();
        EXPECT_FALSE(text.contains(QChar(0x202E)));
        EXPECT_FALSE(text.contains(QStringLiteral("ab\n")));
    }
}

// The request text must match character for character.
TEST(RequestMessage, IsTheFixedTextCharacterForCharacter)
{
    const QString m = app::requestMessage();
    EXPECT_EQ(m, QStringLiteral("（파롬） 일촌 신청합니다　　　　　　　　　 ＿＿＿＿＿＿제작 : 프로그래밍블로그 "));
    // Counting the full-width spaces and low lines catches a change to ASCII spaces or underscores
    // that would look the same on screen.
    EXPECT_EQ(m.count(QChar(0x3000)), 9);
    EXPECT_EQ(m.count(QChar(0xFF3F)), 6);
    EXPECT_TRUE(m.startsWith(QChar(0xFF08)));
    EXPECT_TRUE(m.endsWith(QStringLiteral("블로그 ")));
}

} // namespace
