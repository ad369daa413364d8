#include "app/request_run/run_messages.h"

#include "app/request_run/request_message.h"

namespace app {

RunMessage endMessage(const RunSummary& summary)
{
    RunMessage m;
    m.details = summary.details();
    if (summary.everyoneSentOrSkipped()) {
        m.text = kEndMessage;
        return m;
    }
    m.text = QStringLiteral("일촌 신청을 마쳤어요.\n보냄 %1명, 이미 일촌 %2명, 보내지 못함 %3명")
                 .arg(summary.sent())
                 .arg(summary.skipped())
                 .arg(summary.notSent());
    return m;
}

RunMessage unreachableStopMessage(int index, const QString& member, const RunSummary& summary)
{
    RunMessage m;
    m.warning = true;
    m.details = summary.details();
    m.text = QStringLiteral("클럽에 연결할 수 없어서 자동 신청을 멈췄어요.\n\n멈춘 곳: %1번째 회원 %2\n"
                            "클럽에 다시 연결되면 '자동 시작'을 누르세요. 그 회원부터 이어서 신청해요.")
                 .arg(index + 1)
                 .arg(member);
    return m;
}

RunMessage noFormStopMessage(int index, const QString& member, const QString& savedPage, const RunSummary& summary)
{
    RunMessage m;
    m.warning = true;
    m.details = summary.details();
    m.text = QStringLiteral("신청 페이지에 일촌 신청 양식이 %1번 연속으로 없어서 자동 신청을 멈췄어요. "
                            "클럽 사이트가 바뀌었을 수 있어요.\n\n멈춘 곳: %2번째 회원 %3\n")
                 .arg(RequestRun::kNoFormInARow)
                 .arg(index + 1)
                 .arg(member);
    if (!savedPage.isEmpty())
        m.text += QStringLiteral("받은 페이지: %1\n").arg(savedPage);
    m.text += QStringLiteral("계속하려면 '자동 시작'을 누르세요. 그 회원부터 이어서 진행해요.");
    return m;
}

} // namespace app
