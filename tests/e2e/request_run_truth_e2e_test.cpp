// The run record against what the club received, for a club that behaves as real ones do: answers a
// submission with an error, late, or not at all; keeps a request as it arrives or only once its answer
// went out; moves a request page elsewhere; signs the user out; asks to slow down; is slow on one
// member or on an image. Whatever it does, the record's `sent` lines are exactly the requests the
// club kept, no member is kept twice, and the box says what happened.
#include "tests/support/wait.h"
#include "app/main_window/list_box.h"
#include "app/request_run/request_message.h"
#include "app/request_run/run_record.h"
#include "controls/glossbutton/gloss_button.h"
#include "tests/e2e/e2e_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <gtest/gtest.h>

#include <functional>

namespace {

using e2e::MainWindowFixture;
using Outcomes = QList<QPair<QString, QString>>;

const QString kMe = QStringLiteral("20071234");
const std::string A = "11111111";
const std::string B = "22222222";
const std::string C = "33333333";

struct TruthCase {
    const char* name;
    bool realIntervals;
    std::function<void(democlub::Server&)> fault; // set once the list is in
    Outcomes outcomes;                            // the record's lines
    QStringList boxSays;                          // pieces of the box's text; empty: the end message
    bool waits = false;                           // the window says the run waits for the club
    std::chrono::milliseconds answerLimit{15000};
};

void PrintTo(const TruthCase& c, std::ostream* os)
{
    *os << c.name;
}

class ClubBehaviour : public ::testing::TestWithParam<TruthCase> {};

TEST_P(ClubBehaviour, TheRecordsSentLinesAreWhatTheClubKept)
{
    const TruthCase& c = GetParam();
    app::TimerIntervals t = c.realIntervals ? app::TimerIntervals{} : e2e::quickIntervals();
    t.pageLoadLimit = c.answerLimit;
    MainWindowFixture f(t);
    f.club.setBoardMembers({A, B, C});
    f.signIn(kMe);
    f.openWindow();
    ASSERT_TRUE(f.fetchList());
    c.fault(f.club);

    bool saidItWaits = false;
    f.click(f.form->GlossButton1);
    ASSERT_TRUE(testing_support::waitUntil([&] {
        saidItWaits = saidItWaits || f.form->windowTitle().contains(QStringLiteral("기다리는 중"));
        return !f.boxes.empty();
    }, 180000));
    testing_support::pause(2000); // a late answer or a second try would come now

    EXPECT_EQ(f.recordedOutcomes(), c.outcomes);
    // A request whose answer never came may or may not have been kept; every other kept one is `sent`.
    const QStringList unconfirmed = f.recorded(QStringLiteral("unconfirmed"));
    const QStringList kept = f.keptIds();
    QStringList keptAndConfirmed = kept;
    keptAndConfirmed.removeIf([&](const QString& id) { return unconfirmed.contains(id); });
    EXPECT_EQ(f.recorded(QStringLiteral("sent")), keptAndConfirmed);
    EXPECT_EQ(QSet<QString>(kept.begin(), kept.end()).size(), kept.size()) << "a member kept twice: " << kept.join(u' ').toStdString();
    ASSERT_EQ(f.boxes.size(), 1u);
    const QString& text = f.boxes[0].request.text;
    if (c.boxSays.isEmpty())
        EXPECT_EQ(text, app::kEndMessage);
    for (const QString& piece : c.boxSays)
        EXPECT_TRUE(text.contains(piece)) << "box: " << text.toStdString() << "\nmissing: " << piece.toStdString();
    EXPECT_EQ(saidItWaits, c.waits);
    EXPECT_EQ(f.form->windowTitle(), app::Form1::kTitle);
    EXPECT_EQ(f.form->GlossButton1->Caption(), app::kStartCaption);
}

democlub::SubmissionAnswer answered(int status, int delayMs = 0)
{
    democlub::SubmissionAnswer a;
    a.status = status;
    a.delayMs = delayMs;
    return a;
}

democlub::SubmissionAnswer dropped()
{
    democlub::SubmissionAnswer a;
    a.drop = true;
    return a;
}

democlub::SlowDown slowDown(int status, int seconds, int forMs, bool asDate = false)
{
    return democlub::SlowDown{status, seconds, asDate, forMs};
}

const Outcomes kAllSent{{"11111111", "sent"}, {"22222222", "sent"}, {"33333333", "sent"}};

INSTANTIATE_TEST_SUITE_P(
    Faults, ClubBehaviour,
    ::testing::Values(
        TruthCase{"SubmissionAnsweredWithAnError", false, [](auto& club) { club.setSubmissionAnswer(B, answered(500)); },
                  {{"11111111", "sent"}, {"22222222", "failed"}, {"33333333", "sent"}},
                  {"보냄 2명", "보내지 못함 1명"}},
        TruthCase{"DailyLimitReachedForEveryone", false, [](auto& club) { club.setSubmissionAnswer("", answered(403)); },
                  {{"11111111", "failed"}, {"22222222", "failed"}, {"33333333", "failed"}},
                  {"보냄 0명", "보내지 못함 3명"}},
        TruthCase{"SubmissionAnsweredWithTheSignInPage", false,
                  [](auto& club) {
                      democlub::SubmissionAnswer a;
                      a.signOut = true;
                      club.setSubmissionAnswer(B, a);
                  },
                  {{"11111111", "sent"}, {"22222222", "failed"}},
                  {"로그인", "2번째 회원 22222222", "자동 시작"}},
        TruthCase{"AnswerSlowerThanTheAdvanceKeptOnceAnswered", true,
                  [](auto& club) {
                      club.setKeepSubmissions(democlub::KeepSubmissions::OnceAnswered);
                      club.setSubmissionAnswer("", answered(200, 2500));
                  },
                  kAllSent, {}},
        TruthCase{"NoAnswerInTimeKeptOnArrival", false, [](auto& club) { club.setSubmissionAnswer(B, answered(200, 6000)); },
                  {{"11111111", "sent"}, {"22222222", "unconfirmed"}, {"33333333", "sent"}},
                  {"보냄 2명", "보내지 못함 1명"}, false, std::chrono::milliseconds(3000)},
        TruthCase{"ConnectionDroppedKeptOnArrival", false, [](auto& club) { club.setSubmissionAnswer(B, dropped()); },
                  {{"11111111", "sent"}, {"22222222", "unconfirmed"}, {"33333333", "sent"}},
                  {"보냄 2명", "보내지 못함 1명"}},
        TruthCase{"ConnectionDroppedKeptOnceAnswered", false,
                  [](auto& club) {
                      club.setKeepSubmissions(democlub::KeepSubmissions::OnceAnswered);
                      club.setSubmissionAnswer(B, dropped());
                  },
                  {{"11111111", "sent"}, {"22222222", "unconfirmed"}, {"33333333", "sent"}},
                  {"보냄 2명", "보내지 못함 1명"}},
        TruthCase{"PageMovedToAnotherMembersPage", false, [](auto& club) { club.setRequestPageRedirect(A, C); },
                  {{"11111111", "failed"}, {"22222222", "sent"}, {"33333333", "sent"}},
                  {"보냄 2명", "보내지 못함 1명"}},
        TruthCase{"PageMovedToAMemberNotOnTheList", false, [](auto& club) { club.setRequestPageRedirect(B, "99999999"); },
                  {{"11111111", "sent"}, {"22222222", "failed"}, {"33333333", "sent"}},
                  {"보냄 2명", "보내지 못함 1명"}},
        TruthCase{"SignedOutFromAMembersPageOn", false, [](auto& club) { club.setSignOutAt(B); },
                  {{"11111111", "sent"}, {"22222222", "failed"}},
                  {"로그인", "2번째 회원 22222222", "자동 시작"}},
        TruthCase{"AskedToSlowDownOnce", false, [](auto& club) { club.setSlowDownFrom(B, slowDown(429, 2, 2500)); },
                  kAllSent, {}, true},
        TruthCase{"AskedToSlowDownUntilADate", false, [](auto& club) { club.setSlowDownFrom(B, slowDown(503, 3, 2000, true)); },
                  kAllSent, {}, true},
        TruthCase{"AskedToSlowDownThreeTimesInARow", false, [](auto& club) { club.setSlowDownFrom(B, slowDown(429, 1, 60000)); },
                  {{"11111111", "sent"}, {"22222222", "failed"}},
                  {"쉬어 달라고", "2번째 회원 22222222", "이후에"}, true},
        TruthCase{"AskedToWaitLongerThanTenMinutes", false, [](auto& club) { club.setSlowDownFrom(B, slowDown(429, 900, 60000)); },
                  {{"11111111", "sent"}, {"22222222", "failed"}},
                  {"쉬어 달라고", "2번째 회원 22222222", "이후에"}},
        TruthCase{"SlowImageOnEveryRequestPage", false, [](auto& club) { club.setRequestPageImageDelayMs(20000); }, kAllSent, {}},
        TruthCase{"OneMemberTooSlowToAnswer", false,
                  [](auto& club) {
                      democlub::PageFault slow;
                      slow.delayMs = 20000;
                      club.setRequestPageFault(B, slow);
                  },
                  {{"11111111", "sent"}, {"22222222", "failed"}, {"33333333", "sent"}},
                  {"보냄 2명", "보내지 못함 1명"}}),
    [](const ::testing::TestParamInfo<TruthCase>& info) { return std::string(info.param.name); });

class RecordFolder : public ::testing::TestWithParam<bool> {};

// The box names the run record only when the record holds the run's lines.
TEST_P(RecordFolder, TheBoxNamesTheRecordOnlyWhenItWasWritten)
{
    const bool writable = GetParam();
    MainWindowFixture f(e2e::quickIntervals());
    const QString folder = app::RunRecord::defaultFolder();
    if (!writable) {
        // A file where the record's folder should be: nothing can be written there.
        QDir().mkpath(QFileInfo(folder).absolutePath());
        QFile blocker(folder);
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    f.club.setBoardMembers({A});
    f.openWindow();
    ASSERT_TRUE(f.fetchList());
    ASSERT_TRUE(f.runUntilABox(60000));
    EXPECT_EQ(f.submittedIds(), QStringList({"11111111"}));
    const QString& details = f.boxes[0].request.details;
    EXPECT_EQ(details.contains(QStringLiteral("requests.jsonl")), writable) << details.toStdString();
    EXPECT_EQ(details.contains(QStringLiteral("기록을 파일에 남기지 못했어요")), !writable) << details.toStdString();
    if (!writable)
        QFile::remove(folder);
}

INSTANTIATE_TEST_SUITE_P(Folders, RecordFolder, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return std::string(info.param ? "Writable" : "Blocked"); });

} // namespace
