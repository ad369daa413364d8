/*
 * Keeps one entry per member in first-handled order, plus a hash from member to entry index so
 * that a repeat replaces its entry in place. Counts are recounted from the entries on each call,
 * and details turns them into the Korean text for the boxes.
 */
#include "app/request_run/run_summary.h"

#include "app/request_run/shown_id.h"

#include <algorithm>

namespace app {

// The run record stores these words, and membersSentSince finds sent members by matching the
// "sent" word, so a changed word no longer matches lines already written.
QString outcomeName(MemberOutcome outcome)
{
    switch (outcome) {
    case MemberOutcome::Sent: return QStringLiteral("sent");
    case MemberOutcome::Skipped: return QStringLiteral("already-linked");
    case MemberOutcome::NoForm: return QStringLiteral("no-form");
    case MemberOutcome::Failed: return QStringLiteral("failed");
    case MemberOutcome::Unreachable: return QStringLiteral("unreachable");
    case MemberOutcome::Unconfirmed: return QStringLiteral("unconfirmed");
    case MemberOutcome::AlreadySent: return QStringLiteral("already-sent");
    }
    return {};
}

void RunSummary::add(const QString& member, MemberOutcome outcome, const QString& reason)
{
    Entry entry{member, outcome, reason};
    // A member seen before keeps its first position and only its outcome and reason change, so the
    // details list stays in first-handled order.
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

std::optional<MemberOutcome> RunSummary::outcomeOf(const QString& member) const
{
    const auto found = m_byMember.constFind(member);
    if (found == m_byMember.constEnd())
        return std::nullopt;
    return m_entries[*found].outcome;
}

int RunSummary::count(MemberOutcome outcome) const
{
    return static_cast<int>(std::count_if(m_entries.begin(), m_entries.end(), [&](const Entry& e) { return e.outcome == outcome; }));
}

int RunSummary::notSent() const
{
    // Everything handled that is not one of the three kept outcomes: 10 handled with 6 sent, 2
    // skipped and 1 already sent gives 1.
    return handled() - sent() - skipped() - alreadySent();
}

QString RunSummary::details() const
{
    QString text = QStringLiteral("보냄: %1명\n이미 일촌이라 건너뜀: %2명\n보내지 못함: %3명").arg(sent()).arg(skipped()).arg(notSent());
    if (alreadySent() > 0)
        text += QStringLiteral("\n전에 신청해서 건너뜀: %1명").arg(alreadySent());
    if (notSent() == 0)
        return text;
    text += QStringLiteral("\n\n보내지 못한 회원:");
    for (const Entry& e : m_entries) {
        // These are the same three outcomes notSent leaves out, so the members listed here number
        // notSent().
        if (e.outcome != MemberOutcome::Sent && e.outcome != MemberOutcome::Skipped && e.outcome != MemberOutcome::AlreadySent)
            text += QStringLiteral("\n") + shownId(e.member) + QStringLiteral(" — ") + e.reason;
    }
    return text;
}

} // namespace app
