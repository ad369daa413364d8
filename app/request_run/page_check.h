#pragma once
// What the run learns about one member: the verdict of a check of the member's request page, and
// the outcome that is recorded for the member.
#include <QByteArray>
#include <QString>

namespace app {

struct PageCheck {
    enum class Verdict {
        Unreachable,   // the club could not be reached (no connection, or no answer in time)
        Failed,        // the page answered an error, broke off, or did not load in the pane in time
        AlreadyLinked, // the page shows the already-linked phrase
        NoForm,        // the page loaded without the request form
        Ready,         // the page loaded with the form and without the phrase: the request may go
    };
    Verdict verdict = Verdict::Failed;
    QString detail;  // what went wrong, in a few words, for the record ("the server answered 404")
    long httpStatus = 0;
    QByteArray page; // the page as fetched, kept so that a failure can be looked at afterwards
};

enum class MemberOutcome {
    Sent,        // the request form was submitted
    Skipped,     // already linked: nothing was sent
    NoForm,      // the page had no request form: passed over
    Failed,      // the page could not be had: passed over
    Unreachable, // the club could not be reached: the run stopped at this member
};

// The name of an outcome in the run record.
QString outcomeName(MemberOutcome outcome);

} // namespace app
