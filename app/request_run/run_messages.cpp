/*
 * Builds the texts of the modal boxes the request run shows: its end message, its stop messages,
 * and the per-member reason that goes into the summary. The stop messages share stoppedAt, which
 * names the one-based position and shown ID. They also share warning, which attaches
 * summary.details() and marks the box as a warning.
 */
#include "app/request_run/run_messages.h"

#include "app/request_run/request_message.h"
#include "app/request_run/shown_id.h"

namespace app {
namespace {

QString stoppedAt(int index, const QString& member)
{
    // The zero-based list index is shown one-based, so index 4 reads as the fifth member; the
    // trailing newline separates it from the next sentence.
    return QStringLiteral("멈춘 곳: %1번째 회원 %2\n").arg(index + 1).arg(shownId(member));
}

RunMessage warning(QString text, const RunSummary& summary)
{
    // Every stop box carries the summary's details behind its details button.
    return RunMessage{std::move(text), summary.details(), true};
}

} // namespace

QString shownTime(const QDateTime& time)
{
    // Converts to local time first, so the wait shown in the slow-down box is in the person's own
    // clock.
    return time.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

RunMessage endMessage(const RunSummary& summary)
{
    // When the summary counts no handled member, the end box is the same warning as for an empty
    // list.
    if (summary.handled() == 0)
        return noOneToSendMessage();
    RunMessage m;
    m.details = summary.details();
    // If every handled member was sent or skipped, only the fixed end text is shown, with no
    // counts and no warning flag.
    if (summary.everyoneSentOrSkipped()) {
        m.text = kEndMessage;
        return m;
    }
    m.text = QStringLiteral("일촌 신청을 마쳤어요.\n보냄 %1명, 이미 일촌 %2명, 보내지 못함 %3명")
                 .arg(summary.sent())
                 .arg(summary.skipped())
                 .arg(summary.notSent());
    // The line about members skipped for an earlier request is added only when there were any.
    if (summary.alreadySent() > 0)
        m.text += QStringLiteral("\n전에 신청한 회원 %1명은 건너뛰었어요.").arg(summary.alreadySent());
    return m;
}

RunMessage noOneToSendMessage()
{
    // No summary is involved, so this box has no details.
    return RunMessage{QStringLiteral("일촌 신청을 보낼 회원이 없어요.\n'목록 가져오기'로 게시판의 회원 목록을 먼저 가져오세요."), {},
                      true};
}

RunMessage unreachableStopMessage(int index, const QString& member, const RunSummary& summary)
{
    return warning(QStringLiteral("클럽에 연결할 수 없어서 자동 신청을 멈췄어요.\n\n") + stoppedAt(index, member)
                       + QStringLiteral("클럽에 다시 연결되면 '자동 시작'을 누르세요. 그 회원부터 이어서 신청해요."),
                   summary);
}

RunMessage noFormStopMessage(int index, const QString& member, const QString& savedPage, const RunSummary& summary)
{
    // The count in the text comes from kNoFormInARow, so it always matches the threshold that
    // stops the run.
    QString text = QStringLiteral("신청 페이지에 일촌 신청 양식이 %1번 연속으로 없어서 자동 신청을 멈췄어요. "
                                  "클럽 사이트가 바뀌었을 수 있어요.\n\n")
                       .arg(RequestRun::kNoFormInARow)
        + stoppedAt(index, member);
    // The saved-page line appears only when record returned a place; an empty string leaves it
    // out.
    if (!savedPage.isEmpty())
        text += QStringLiteral("받은 페이지: %1\n").arg(savedPage);
    text += QStringLiteral("계속하려면 '자동 시작'을 누르세요. 그 회원부터 이어서 진행해요.");
    return warning(std::move(text), summary);
}

RunMessage signedOutStopMessage(int index, const QString& member, const RunSummary& summary)
{
    return warning(QStringLiteral("클럽에서 로그인이 풀려서 자동 신청을 멈췄어요.\n\n") + stoppedAt(index, member)
                       + QStringLiteral("왼쪽 창에서 클럽에 다시 로그인한 뒤 '자동 시작'을 누르세요. 그 회원부터 이어서 신청해요."),
                   summary);
}

RunMessage slowDownStopMessage(int index, const QString& member, const QDateTime& until, const RunSummary& summary)
{
    return warning(QStringLiteral("클럽이 신청을 잠시 쉬어 달라고 해서 자동 신청을 멈췄어요.\n\n") + stoppedAt(index, member)
                       + QStringLiteral("%1 이후에 '자동 시작'을 누르세요. 그 회원부터 이어서 신청해요.").arg(shownTime(until)),
                   summary);
}

QString reasonNotSent(MemberOutcome outcome, long httpStatus, const QString& detail)
{
    switch (outcome) {
    case MemberOutcome::NoForm:
        return QStringLiteral("신청 양식이 없는 페이지");
    case MemberOutcome::Failed:
        // A status of 300 or more wins over the detail: a 404 reads as HTTP 404 whatever the
        // detail says. Status 0 falls through to the detail, or to the fixed page-not-received
        // text when the detail is empty.
        if (httpStatus >= 300)
            return QStringLiteral("오류 페이지 (HTTP %1)").arg(httpStatus);
        return detail.isEmpty() ? QStringLiteral("페이지를 받지 못함") : QStringLiteral("보내지 못함 (%1)").arg(detail);
    case MemberOutcome::Unreachable:
        return QStringLiteral("클럽에 연결할 수 없음");
    case MemberOutcome::Unconfirmed:
        return QStringLiteral("클럽의 응답을 받지 못함: 신청이 갔을 수도 있어서 다시 보내지 않아요");
    // Outcomes where nothing failed give an empty reason.
    case MemberOutcome::Sent:
    case MemberOutcome::Skipped:
    case MemberOutcome::AlreadySent:
        break;
    }
    return {};
}

} // namespace app
