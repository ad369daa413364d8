#pragma once
// What a run has done so far, member by member: the counts and the members it could not send to,
// for its end message and its stop messages.
#include "app/request_run/page_check.h"

#include <QHash>
#include <QString>

#include <optional>
#include <vector>

namespace app {

class RunSummary {
public:
    // A member's latest outcome replaces an earlier one (a member checked again after a stop).
    // `reason` says, in Korean like the program, why a member was not sent.
    void add(const QString& member, MemberOutcome outcome, const QString& reason = {});
    void clear();
    std::optional<MemberOutcome> outcomeOf(const QString& member) const;

    int handled() const { return static_cast<int>(m_entries.size()); }
    int sent() const { return count(MemberOutcome::Sent); }
    int skipped() const { return count(MemberOutcome::Skipped); }
    int alreadySent() const { return count(MemberOutcome::AlreadySent); }
    int notSent() const;
    // At least one member was handled, and each was sent or skipped.
    bool everyoneSentOrSkipped() const { return handled() > 0 && notSent() == 0; }

    // The counts and every member not sent with the reason, one per line, in Korean like the program.
    QString details() const;

private:
    struct Entry {
        QString member;
        MemberOutcome outcome;
        QString reason; // why it was not sent, for the details
    };
    int count(MemberOutcome outcome) const;

    std::vector<Entry> m_entries; // in the order the members were first handled
    QHash<QString, std::size_t> m_byMember;
};

} // namespace app
