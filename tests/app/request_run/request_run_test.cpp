// The request run's state machine over a window of recorded actions, driven by hand-made ticks.
#include "app/request_run/request_message.h"
#include "app/request_run/request_run.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

namespace {

using app::RunState;

// A window whose pages show the already-linked phrase for the members in `linked`.
class FakeWorld : public app::RunWorld {
public:
    QString buttonCaption = app::kStartCaption;
    bool check = false;
    bool advance = false;
    int index = -1;
    int count = 0;
    std::set<int> linked;
    bool fetchFails = false;
    app::RequestPageState page = app::RequestPageState::Ready;
    bool submitFails = false;
    bool selectFails = false;
    QStringList log;

    QString caption() const override { return buttonCaption; }
    void setCaption(const QString& c) override { buttonCaption = c; }
    bool checkTimerEnabled() const override { return check; }
    void setCheckTimerEnabled(bool on) override { check = on; }
    bool advanceTimerEnabled() const override { return advance; }
    void setAdvanceTimerEnabled(bool on) override { advance = on; }
    int listIndex() const override { return index; }
    int listCount() const override { return count; }
    void setListIndex(int i) override
    {
        if (selectFails || i < -1 || i >= count)
            throw std::out_of_range("list index");
        index = i;
        log << QStringLiteral("select %1").arg(i);
    }
    std::optional<QString> fetchRequestPage() override
    {
        if (fetchFails)
            return std::nullopt;
        return linked.count(index) ? QStringLiteral("<a>일촌명 변경</a>") : QStringLiteral("<form name=contact>");
    }
    app::RequestPageState requestPageState() const override { return page; }
    void reloadRequestPage() override { log << QStringLiteral("reload %1").arg(index); }
    void submitRequestForm() override
    {
        if (submitFails || index < 0)
            throw std::runtime_error("no form");
        log << QStringLiteral("submit %1").arg(index);
    }
    void showEndMessage() override { log << QStringLiteral("end"); }
};

enum class Event { Click, CheckTick, AdvanceTick };

struct Transition {
    const char* name;
    RunState from;
    Event event;
    int index, count;
    std::set<int> linked;
    RunState to;
    QStringList actions;
    bool checkOn, advanceOn;
};

void enter(FakeWorld& w, RunState s)
{
    w.buttonCaption = s == RunState::Idle ? app::kStartCaption : app::kStopCaption;
    w.check = s == RunState::Checking;
    w.advance = s == RunState::Advancing;
}

class RunTransitions : public ::testing::TestWithParam<Transition> {};

TEST_P(RunTransitions, FollowTheTable)
{
    const Transition& t = GetParam();
    FakeWorld world;
    world.index = t.index;
    world.count = t.count;
    world.linked = t.linked;
    enter(world, t.from);
    app::RequestRun run(world);
    ASSERT_EQ(run.state(), t.from);

    switch (t.event) {
    case Event::Click: run.buttonClick(); break;
    case Event::CheckTick: run.checkTick(); break;
    case Event::AdvanceTick: run.advanceTick(); break;
    }
    EXPECT_EQ(run.state(), t.to);
    EXPECT_EQ(world.log, t.actions);
    EXPECT_EQ(world.check, t.checkOn);
    EXPECT_EQ(world.advance, t.advanceOn);
    EXPECT_EQ(world.buttonCaption, t.to == RunState::Idle ? app::kStartCaption : app::kStopCaption);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RunTransitions,
    ::testing::Values(
        Transition{"StartKeepsTheSelection", RunState::Idle, Event::Click, 1, 3, {}, RunState::Checking, {}, true, false},
        Transition{"UnlinkedPageIsSubmitted", RunState::Checking, Event::CheckTick, 1, 3, {}, RunState::Advancing, {"submit 1"}, false, true},
        Transition{"LinkedPageIsSkipped", RunState::Checking, Event::CheckTick, 1, 3, {1}, RunState::Checking, {"select 2"}, true, false},
        Transition{"LinkedLastPageEnds", RunState::Checking, Event::CheckTick, 2, 3, {2}, RunState::Idle, {"end"}, false, false},
        Transition{"AdvanceSelectsTheNext", RunState::Advancing, Event::AdvanceTick, 1, 3, {}, RunState::Checking, {"select 2"}, true, false},
        Transition{"AdvanceAfterTheLastEnds", RunState::Advancing, Event::AdvanceTick, 2, 3, {}, RunState::Idle, {"end"}, false, false},
        Transition{"StopWhileChecking", RunState::Checking, Event::Click, 1, 3, {}, RunState::Idle, {}, false, false},
        Transition{"StopWhileAdvancing", RunState::Advancing, Event::Click, 1, 3, {}, RunState::Idle, {}, false, false}),
    [](const ::testing::TestParamInfo<Transition>& info) { return std::string(info.param.name); });

// Drives the run as its timers would: whichever timer is on fires next.
void runToTheEnd(app::RequestRun& run, FakeWorld& world, int maxTicks = 100)
{
    for (int i = 0; i < maxTicks && run.state() != RunState::Idle; ++i) {
        if (world.advance)
            run.advanceTick();
        else if (world.check)
            run.checkTick();
    }
}

TEST(RequestRun, WalksFromTheSelectedMemberToTheLastOnce)
{
    FakeWorld world;
    world.count = 5;
    world.index = 1;
    world.linked = {2, 3};
    app::RequestRun run(world);
    run.buttonClick();
    runToTheEnd(run, world);
    EXPECT_EQ(world.log, QStringList({"submit 1", "select 2", "select 3", "select 4", "submit 4", "end"}));
}

TEST(RequestRun, EmptyListEndsAtTheFirstAdvance)
{
    FakeWorld world;
    app::RequestRun run(world);
    run.buttonClick();
    run.checkTick(); // nothing to fetch or submit: counts as sent
    EXPECT_EQ(run.state(), RunState::Advancing);
    run.advanceTick();
    EXPECT_EQ(run.state(), RunState::Idle);
    EXPECT_EQ(world.log, QStringList({"end"}));
}

TEST(RequestRun, FailedStepsDoNotStopTheRun)
{
    FakeWorld world;
    world.count = 2;
    world.index = 0;
    world.submitFails = true; // the run advances as if it had been sent
    app::RequestRun run(world);
    run.buttonClick();
    run.checkTick();
    EXPECT_EQ(run.state(), RunState::Advancing);
    world.selectFails = true; // the timers change all the same
    run.advanceTick();
    EXPECT_EQ(run.state(), RunState::Checking);
    EXPECT_EQ(world.index, 0);
}

// A check that cannot decide is tried again; it never counts as a sent request.
TEST(RequestRun, UnreachableSiteIsRetriedThenStopsOnThatMember)
{
    FakeWorld world;
    world.count = 3;
    world.index = 1;
    world.fetchFails = true;
    app::RequestRun run(world);
    run.buttonClick();
    for (int i = 1; i < app::RequestRun::kMaxAttempts; ++i) {
        run.checkTick();
        EXPECT_EQ(run.state(), RunState::Checking);
    }
    world.fetchFails = false; // the site is back: the member is served
    run.checkTick();
    EXPECT_EQ(world.log, QStringList({"submit 1"}));

    world.log.clear();
    world.fetchFails = true;
    run.advanceTick();
    for (int i = 0; i < app::RequestRun::kMaxAttempts; ++i)
        run.checkTick();
    // Stopped where it could not go on, without claiming that every request was sent.
    EXPECT_EQ(run.state(), RunState::Idle);
    EXPECT_EQ(world.index, 2);
    EXPECT_EQ(world.log, QStringList({"select 2"}));
}

TEST(RequestRun, PageWithoutTheFormIsReloadedThenPassedOver)
{
    FakeWorld world;
    world.count = 2;
    world.index = 0;
    world.page = app::RequestPageState::Loading; // not loaded yet: wait, do not reload
    app::RequestRun run(world);
    run.buttonClick();
    run.checkTick();
    EXPECT_EQ(run.state(), RunState::Checking);
    world.page = app::RequestPageState::NoForm;
    run.checkTick();
    EXPECT_EQ(run.state(), RunState::Checking);
    run.checkTick();
    EXPECT_EQ(run.state(), RunState::Advancing);
    EXPECT_EQ(world.log, QStringList({"reload 0", "reload 0"}));
    world.page = app::RequestPageState::Ready;
    run.advanceTick();
    run.checkTick();
    EXPECT_EQ(world.log.last(), QStringLiteral("submit 1"));
}

TEST(RequestRun, EmptyListEndsAtTheFirstAdvanceEvenWhenNothingCanBeFetched)
{
    FakeWorld world;
    world.fetchFails = true;
    world.page = app::RequestPageState::NoForm;
    app::RequestRun run(world);
    run.buttonClick();
    run.checkTick();
    EXPECT_EQ(run.state(), RunState::Advancing);
    run.advanceTick();
    EXPECT_EQ(world.log, QStringList({"end"}));
}

TEST(RequestRun, StopDuringTheAdvanceSecondKeepsTheSubmittedMember)
{
    FakeWorld world;
    world.count = 3;
    world.index = 0;
    app::RequestRun run(world);
    run.buttonClick();
    run.checkTick();
    run.buttonClick();
    EXPECT_EQ(run.state(), RunState::Idle);
    EXPECT_EQ(world.index, 0);
    EXPECT_FALSE(world.advance);
    EXPECT_EQ(world.log, QStringList({"submit 0"}));
}

TEST(RequestRun, ListChangedUnderARunIsWalkedAsItIsAtEachTick)
{
    FakeWorld world;
    world.count = 3;
    world.index = 2;
    app::RequestRun run(world);
    run.buttonClick();
    run.checkTick();
    world.count = 6; // a new list was fetched meanwhile and the user is on entry 2
    run.advanceTick();
    EXPECT_EQ(world.index, 3);
    EXPECT_EQ(run.state(), RunState::Checking);
}

TEST(RequestMessage, IsTheFixedTextCharacterForCharacter)
{
    const QString m = app::requestMessage();
    EXPECT_EQ(m, QStringLiteral("（파롬） 일촌 신청합니다　　　　　　　　　 ＿＿＿＿＿＿제작 : 프로그래밍블로그 "));
    EXPECT_EQ(m.count(QChar(0x3000)), 9);
    EXPECT_EQ(m.count(QChar(0xFF3F)), 6);
    EXPECT_TRUE(m.startsWith(QChar(0xFF08)));
    EXPECT_TRUE(m.endsWith(QStringLiteral("블로그 ")));
}

} // namespace
