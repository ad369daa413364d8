// The program's main job end to end: the real window, Qt WebEngine panes and timers against the demo
// club. Sign in, fetch the list, start the run, and check what the club received.
#include "tests/support/wait.h"
#include "app/main_window/list_box.h"
#include "app/request_run/request_message.h"
#include "controls/glossbutton/gloss_button.h"
#include "platform/web/web_pane.h"
#include "tests/e2e/e2e_fixture.h"

#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using e2e::MainWindowFixture;

const QString kMe = QStringLiteral("20071234");

std::vector<std::string> ids(std::initializer_list<const char*> list)
{
    return {list.begin(), list.end()};
}

TEST(RequestRunEndToEnd, SubmitsEveryUnlinkedMemberInOrderAndSaysSoOnce)
{
    MainWindowFixture f;
    f.club.setBoardMembers(ids({"11111111", "22222222", "11111111", "33333333", "44444444"}));
    f.club.addLink(kMe.toStdString(), "33333333");
    f.signIn(kMe);
    f.openWindow();
    // Names as the user typed them before fetching, so every page is filled with them.
    f.form->Text1->setText(e2e::awkwardName(0) + e2e::awkwardName(2));
    f.form->Text2->setText(e2e::awkwardName(1) + e2e::awkwardName(3));
    ASSERT_TRUE(f.fetchList());
    EXPECT_EQ(f.listEntries(), QStringList({"11111111", "22222222", "33333333", "44444444"}));
    EXPECT_TRUE(f.form->GlossButton1->Enabled());

    f.click(f.form->GlossButton1);
    EXPECT_EQ(f.form->GlossButton1->Caption(), app::kStopCaption);
    ASSERT_TRUE(testing_support::waitUntil([&] { return !f.boxes.empty(); }, 60000));
    testing_support::pause(1500); // nothing more may follow

    EXPECT_EQ(f.submittedIds(), QStringList({"11111111", "22222222", "44444444"}));
    for (const democlub::Submission& s : f.club.submissions()) {
        EXPECT_EQ(QString::fromStdString(s.relationTo), f.form->Text1->text());
        EXPECT_EQ(QString::fromStdString(s.relationFrom), f.form->Text2->text());
        EXPECT_EQ(QString::fromStdString(s.content), app::requestMessage());
        EXPECT_EQ(QString::fromStdString(s.member), kMe);
    }
    ASSERT_EQ(f.boxes.size(), 1u);
    EXPECT_EQ(f.boxes[0].request.text, QStringLiteral("모두 신청했어요!"));
    EXPECT_EQ(f.boxes[0].request.title, app::Form1::kTitle);
    EXPECT_EQ(f.boxes[0].request.icon, platform::MessageIcon::None);
    // The end message comes with the advance that follows the last submission, about a second later.
    const qint64 afterLast = f.boxes[0].atMs - f.club.submissions().back().timeMs;
    EXPECT_GT(afterLast, 300);
    EXPECT_LT(afterLast, 3000);
    EXPECT_EQ(f.form->GlossButton1->Caption(), app::kStartCaption);
    EXPECT_FALSE(f.form->Timer2->isActive());
    EXPECT_FALSE(f.form->Timer3->isActive());
}

TEST(RequestRunEndToEnd, StopDuringTheAdvanceSecondLeavesTheSubmittedMemberSelected)
{
    MainWindowFixture f;
    f.club.setBoardMembers(ids({"11111111", "22222222", "33333333"}));
    f.openWindow();
    ASSERT_TRUE(f.fetchList());
    ASSERT_TRUE(f.startRunAndWaitForSubmissions(1));
    // The second before the next member starts once the club's answer is in.
    ASSERT_TRUE(testing_support::waitUntil([&] { return f.form->Timer3->isActive(); }, 15000));
    f.click(f.form->GlossButton1);
    const std::size_t visits = f.club.visits().size();

    testing_support::pause(3000);
    EXPECT_EQ(f.form->List1->ListIndex(), 0);
    EXPECT_EQ(f.submittedIds(), QStringList({"11111111"}));
    EXPECT_EQ(f.club.visits().size(), visits); // no further page was opened
    EXPECT_TRUE(f.boxes.empty());
    EXPECT_EQ(f.form->GlossButton1->Caption(), app::kStartCaption);
}

TEST(RequestRunEndToEnd, UsersChoicesDuringARunTakeEffect)
{
    MainWindowFixture f;
    f.club.setBoardMembers(ids({"11111111", "22222222", "33333333", "44444444"}));
    f.openWindow();
    ASSERT_TRUE(f.fetchList());
    ASSERT_TRUE(f.startRunAndWaitForSubmissions(1));
    // A new name applies to the pages filled in from now on.
    f.form->Text1->setText(QStringLiteral("새 이름"));

    // While the second member waits for its check, the user picks the third: the run goes on from there.
    ASSERT_TRUE(testing_support::waitUntil([&] { return !f.club.visits().empty() && f.club.visits().back().tid == "22222222"; }, 15000));
    QListWidget* list = f.form->List1;
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(2)).center());
    ASSERT_TRUE(testing_support::waitUntil([&] { return !f.boxes.empty(); }, 30000));

    EXPECT_EQ(f.submittedIds(), QStringList({"11111111", "33333333", "44444444"}));
    const auto submissions = f.club.submissions();
    EXPECT_EQ(QString::fromStdString(submissions[0].relationTo), QStringLiteral("파롬"));
    EXPECT_EQ(QString::fromStdString(submissions[1].relationTo), QStringLiteral("새 이름"));
}

TEST(RequestRunEndToEnd, ListFetchedDuringARunNeverSendsALinkedMembersNameChangeForm)
{
    // The first member is linked: its page carries the form that changes the names of an existing
    // 일촌, which must never be sent. The list is fetched again while the run checks that member.
    app::TimerIntervals t = e2e::quickIntervals();
    t.harvest = std::chrono::milliseconds(2000); // several check ticks come while the list is fetched
    MainWindowFixture f(t);
    f.club.setBoardMembers(ids({"11111111", "22222222", "33333333"}));
    f.club.addLink(kMe.toStdString(), "11111111");
    f.signIn(kMe);
    f.openWindow();
    ASSERT_TRUE(f.fetchList());
    f.click(f.form->GlossButton1);
    f.click(f.form->Command1);
    EXPECT_EQ(f.form->GlossButton1->Caption(), app::kStopCaption);
    EXPECT_FALSE(f.form->GlossButton1->Enabled());

    // The run goes on from the new list's first member once it is in, and ends.
    ASSERT_TRUE(testing_support::waitUntil([&] { return !f.boxes.empty(); }, 60000));
    EXPECT_EQ(f.submittedIds(), QStringList({"22222222", "33333333"}));
    EXPECT_EQ(f.boxes[0].request.text, QStringLiteral("모두 신청했어요!"));
    EXPECT_TRUE(f.form->GlossButton1->Enabled());
}

TEST(RequestRunEndToEnd, RunGoesOnWhileTheWindowIsMinimised)
{
    MainWindowFixture f(e2e::quickIntervals());
    f.club.setBoardMembers(ids({"11111111", "22222222", "33333333"}));
    f.openWindow();
    ASSERT_TRUE(f.fetchList());
    f.form->showMinimized();
    ASSERT_TRUE(f.runUntilABox());
    EXPECT_EQ(f.submittedIds(), QStringList({"11111111", "22222222", "33333333"}));
}

TEST(RequestRunEndToEnd, LongNamesReachTheClubWhole)
{
    MainWindowFixture f(e2e::quickIntervals());
    f.club.setBoardMembers(ids({"11111111"}));
    f.openWindow();
    // Far more than the 8 KiB a form body may hold by the HTTP library's default.
    f.form->Text1->setText(QString(2000, QChar(u'파')));
    f.form->Text2->setText(QString(2000, QChar(u'롬')));
    ASSERT_TRUE(f.fetchList());
    ASSERT_TRUE(f.runUntilABox());
    ASSERT_EQ(f.club.submissions().size(), 1u);
    EXPECT_EQ(QString::fromStdString(f.club.submissions()[0].relationTo), f.form->Text1->text());
    EXPECT_EQ(QString::fromStdString(f.club.submissions()[0].relationFrom), f.form->Text2->text());
}

TEST(RequestRunEndToEnd, MemberIdsThatLookLikeQuerySyntaxReachTheClubUnchanged)
{
    MainWindowFixture f;
    // Eight characters each, as the board gives them.
    const std::vector<std::string> odd = {"a&b=c#d%", "%41%20+x", "가나다 라?마바"};
    f.club.setBoardMembers(odd);
    f.openWindow();
    ASSERT_TRUE(f.fetchList());
    f.click(f.form->GlossButton1);
    ASSERT_TRUE(testing_support::waitUntil([&] { return !f.boxes.empty(); }, 60000));

    ASSERT_EQ(f.club.submissions().size(), odd.size());
    for (std::size_t i = 0; i < odd.size(); ++i) {
        EXPECT_EQ(f.club.submissions()[i].tid, odd[i]);
    }
    for (const democlub::Visit& v : f.club.visits())
        EXPECT_NE(std::find(odd.begin(), odd.end(), v.tid), odd.end()) << v.tid;
}

} // namespace
