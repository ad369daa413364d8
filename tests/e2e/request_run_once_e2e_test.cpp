// Each member gets at most one request, whatever the person does around the run: fetching the list
// again mid-run, starting again after the end, stopping and clicking the member just sent, or
// starting the program again. And a member the person picks between two members is where the run
// goes on. Real panes and timers at the program's own intervals.
#include "tests/support/wait.h"
#include "app/main_window/list_box.h"
#include "app/request_run/request_message.h"
#include "controls/glossbutton/gloss_button.h"
#include "tests/e2e/e2e_fixture.h"

#include <QSet>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using e2e::MainWindowFixture;

const QStringList kMembers{"11111111", "22222222", "33333333", "44444444"};

std::vector<std::string> board(const QStringList& members)
{
    std::vector<std::string> ids;
    for (const QString& m : members)
        ids.push_back(m.toStdString());
    return ids;
}

void clickEntry(MainWindowFixture& f, int row)
{
    QListWidget* list = f.form->List1;
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
}

bool waitForABox(MainWindowFixture& f, std::size_t count)
{
    return testing_support::waitUntil([&] { return f.boxes.size() >= count; }, 120000);
}

enum class Again { ListFetchedMidRun, StartAfterTheEnd, StopClickTheSentMemberStart, ProgramStartedAgain };

struct OnceCase {
    const char* name;
    Again again;
    QStringList alreadySent; // the record's already-sent lines
};

void PrintTo(const OnceCase& c, std::ostream* os)
{
    *os << c.name;
}


class SendsEachMemberOnce : public ::testing::TestWithParam<OnceCase> {};

TEST_P(SendsEachMemberOnce, WhateverThePersonDoes)
{
    MainWindowFixture f;
    f.club.setBoardMembers(board(kMembers));
    f.openWindow();
    ASSERT_TRUE(f.fetchList());

    switch (GetParam().again) {
    case Again::ListFetchedMidRun:
        ASSERT_TRUE(f.startRunAndWaitForSubmissions(2, 30000));
        f.click(f.form->Command1); // the run goes on from the new list's first member
        ASSERT_TRUE(waitForABox(f, 1));
        break;
    case Again::StartAfterTheEnd:
        ASSERT_TRUE(f.runUntilABox(120000));
        ASSERT_TRUE(f.runUntilABox(60000)); // the last member is selected
        break;
    case Again::StopClickTheSentMemberStart:
        f.click(f.form->GlossButton1);
        ASSERT_TRUE(testing_support::waitUntil([&] { return f.club.keptSubmissions().size() == 1 && f.form->Timer3->isActive(); },
                                               30000));
        f.click(f.form->GlossButton1);
        clickEntry(f, 0);
        ASSERT_TRUE(f.runUntilABox(120000));
        break;
    case Again::ProgramStartedAgain:
        ASSERT_TRUE(f.runUntilABox(120000));
        // The same record, read by a new window as at the program's next start.
        f.form = std::make_unique<app::Form1>(app::Settings::forLocalClub(static_cast<quint16>(f.club.port())));
        f.openWindow();
        ASSERT_TRUE(f.fetchList());
        ASSERT_TRUE(f.runUntilABox(60000));
        break;
    }
    testing_support::pause(2500); // nothing more may follow

    EXPECT_EQ(f.keptIds(), kMembers) << "each member kept once, in order";
    EXPECT_EQ(f.submittedIds(), kMembers) << "no request went twice";
    EXPECT_EQ(f.recorded(QStringLiteral("sent")), kMembers);
    EXPECT_EQ(f.recorded(QStringLiteral("already-sent")), GetParam().alreadySent);
    EXPECT_EQ(f.boxes.back().request.text, app::kEndMessage);
}

INSTANTIATE_TEST_SUITE_P(
    Actions, SendsEachMemberOnce,
    ::testing::Values(OnceCase{"ListFetchedMidRun", Again::ListFetchedMidRun, {}},
                      OnceCase{"StartAfterTheEnd", Again::StartAfterTheEnd, {"44444444"}},
                      OnceCase{"StopClickTheSentMemberStart", Again::StopClickTheSentMemberStart, {}},
                      OnceCase{"ProgramStartedAgain", Again::ProgramStartedAgain, kMembers}),
    [](const ::testing::TestParamInfo<OnceCase>& info) { return std::string(info.param.name); });

TEST(RequestRunChoice, AMemberPickedInTheSecondAfterASubmissionIsWhereTheRunGoesOn)
{
    MainWindowFixture f;
    const QStringList members{"11111111", "22222222", "33333333", "44444444", "55555555"};
    f.club.setBoardMembers(board(members));
    f.openWindow();
    ASSERT_TRUE(f.fetchList());
    f.click(f.form->GlossButton1);
    // The second member was sent and the run waits the second before the next one: the person picks the fourth.
    ASSERT_TRUE(testing_support::waitUntil([&] { return f.club.keptSubmissions().size() == 2 && f.form->Timer3->isActive(); }, 30000));
    clickEntry(f, 3);
    ASSERT_TRUE(waitForABox(f, 1));
    testing_support::pause(2500);

    EXPECT_EQ(f.keptIds(), QStringList({"11111111", "22222222", "44444444", "55555555"}));
    EXPECT_EQ(f.recorded(QStringLiteral("sent")), f.keptIds());
}

} // namespace
