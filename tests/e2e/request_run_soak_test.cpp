// A long run with short timer intervals over 200 members, some linked, with the club answering
// slowly and failing now and then: every unlinked member whose page did not fail is asked exactly
// once, in list order, and the end message names the others.
#include "tests/support/wait.h"
#include "app/main_window/list_box.h"
#include "controls/glossbutton/gloss_button.h"
#include "tests/e2e/e2e_fixture.h"

#include <QTest>

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(RequestRunSoak, EveryUnlinkedMemberOnceInOrderDespiteASlowAndFlakyClub)
{
    app::TimerIntervals quick;
    quick.harvest = std::chrono::milliseconds(300);
    quick.check = std::chrono::milliseconds(400);
    quick.advance = std::chrono::milliseconds(250);
    e2e::MainWindowFixture f(quick);

    const QString me = QStringLiteral("20071234");
    std::vector<std::string> members;
    QStringList unlinked;
    for (int i = 0; i < 200; ++i) {
        const std::string id = std::to_string(30000000 + i * 37);
        members.push_back(id);
        if (i % 9 == 4)
            f.club.addLink(me.toStdString(), id);
        else
            unlinked << QString::fromStdString(id);
    }
    f.club.setBoardMembers(members);
    f.signIn(me);
    f.openWindow();
    ASSERT_TRUE(f.fetchList());
    ASSERT_EQ(f.form->List1->ListCount(), 200);

    f.club.setResponseDelayMs(40);
    f.club.setFailEveryNthRequestPage(13);
    f.click(f.form->GlossButton1);
    ASSERT_TRUE(testing_support::waitUntil([&] { return !f.boxes.empty() || f.form->GlossButton1->Caption() == QStringLiteral("자동 시작"); },
                                600000));
    testing_support::pause(1000);

    // A member whose page failed is passed over and named; every other unlinked member is asked
    // exactly once, in list order, and the box counts both.
    QStringList failed;
    for (const auto& [member, outcome] : f.recordedOutcomes()) {
        if (outcome == QStringLiteral("failed"))
            failed << member;
    }
    QStringList expected = unlinked;
    for (const QString& member : failed)
        expected.removeOne(member);
    EXPECT_EQ(f.submittedIds(), expected);
    std::set<std::string> answered500;
    for (const democlub::Visit& v : f.club.visits()) {
        if (v.status == 500)
            answered500.insert(v.tid);
    }
    EXPECT_GT(answered500.size(), 10u); // the club did fail now and then
    for (const QString& member : failed)
        EXPECT_TRUE(answered500.count(member.toStdString())) << member.toStdString();
    ASSERT_EQ(f.boxes.size(), 1u);
    const platform::MessageBoxRequest& box = f.boxes[0].request;
    if (failed.isEmpty()) {
        EXPECT_EQ(box.text, QStringLiteral("모두 신청했어요!"));
    } else {
        EXPECT_TRUE(box.text.contains(QStringLiteral("보내지 못함 %1명").arg(failed.size()))) << box.text.toStdString();
        for (const QString& member : failed)
            EXPECT_TRUE(box.details.contains(member));
    }
}

} // namespace
