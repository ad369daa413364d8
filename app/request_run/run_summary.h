#pragma once
// What a run has done so far, member by member: the counts and the members it could not send to,
// for its end message and its stop messages.
#include "app/request_run/page_check.h"

#include <QHash>
#include <QString>

#include <vector>

namespace app {

class RunSummary {
public:
    // A member's latest outcome replaces an earlier one (a member checked again after a stop).
    void add(const QString& member, MemberOutcome outcome, const PageCheck& check);
    void clear();

    int sent() const { return count(MemberOutcome::Sent); }
    int skipped() const { return count(MemberOutcome::Skipped); }
    int notSent() const;
    bool everyoneSentOrSkipped() const { return notSent() == 0; }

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
