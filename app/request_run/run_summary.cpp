#include "app/request_run/run_summary.h"

#include <algorithm>

namespace app {
namespace {

QString reasonFor(MemberOutcome outcome, const PageCheck& check)
{
    switch (outcome) {
    case MemberOutcome::NoForm:
        return QStringLiteral("신청 양식이 없는 페이지");
    case MemberOutcome::Failed:
        if (check.httpStatus >= 300)
            return QStringLiteral("오류 페이지 (HTTP %1)").arg(check.httpStatus);
        return QStringLiteral("페이지를 받지 못함");
    case MemberOutcome::Unreachable:
        return QStringLiteral("클럽에 연결할 수 없음");
    case MemberOutcome::Sent:
    case MemberOutcome::Skipped:
        break;
    }
    return {};
}

} // namespace

QString outcomeName(MemberOutcome outcome)
{
    switch (outcome) {
    case MemberOutcome::Sent: return QStringLiteral("sent");
    case MemberOutcome::Skipped: return QStringLiteral("already-linked");
    case MemberOutcome::NoForm: return QStringLiteral("no-form");
    case MemberOutcome::Failed: return QStringLiteral("failed");
    case MemberOutcome::Unreachable: return QStringLiteral("unreachable");
    }
    return {};
}

void RunSummary::add(const QString& member, MemberOutcome outcome, const PageCheck& check)
{
    Entry entry{member, outcome, reasonFor(outcome, check)};
    if (const auto found = m_byMember.constFind(member); found != m_byMember.constEnd()) {
        m_entries[*found] = std::move(entry);
        return;
    }
    m_byMember.insert(member, m_entries.size());
    m_entries.push_back(std::move(entry));
}

void RunSummary::clear()
{
    m_entries.clear();
    m_byMember.clear();
}

int RunSummary::count(MemberOutcome outcome) const
{
    return static_cast<int>(std::count_if(m_entries.begin(), m_entries.end(), [&](const Entry& e) { return e.outcome == outcome; }));
}

int RunSummary::notSent() const
{
    return static_cast<int>(m_entries.size()) - sent() - skipped();
}

QString RunSummary::details() const
{
    QString text = QStringLiteral("보냄: %1명\n이미 일촌이라 건너뜀: %2명\n보내지 못함: %3명").arg(sent()).arg(skipped()).arg(notSent());
    if (notSent() == 0)
        return text;
    text += QStringLiteral("\n\n보내지 못한 회원:");
    for (const Entry& e : m_entries) {
        if (e.outcome != MemberOutcome::Sent && e.outcome != MemberOutcome::Skipped)
            text += QStringLiteral("\n") + e.member + QStringLiteral(" — ") + e.reason;
    }
    return text;
}

} // namespace app
