#pragma once
// What the run learns about one member: the verdict of a check of the member's request page, what
// became of a submission, and the outcome that is recorded for the member.
#include <QByteArray>
#include <QString>

#include <chrono>
#include <optional>

namespace app {

struct PageCheck {
    enum class Verdict {
        Unreachable,   // the club could not be reached (no connection, or no answer in time)
        Failed,        // the page answered an error, broke off, moved elsewhere or did not load in time
        AlreadyLinked, // the page shows the already-linked phrase
        NoForm,        // the page loaded without the request form
        SignedOut,     // the club showed its sign-in page instead
        SlowDown,      // the club asked to be asked again later (429 or 503 with Retry-After)
        Ready,         // the page loaded with the form and without the phrase: the request may go
    };
    Verdict verdict = Verdict::Failed;
    QString detail;  // what went wrong, in a few words, for the record ("the server answered 404")
    long httpStatus = 0;
    QByteArray page; // the page as fetched, kept so that a failure can be looked at afterwards
    std::optional<std::chrono::milliseconds> retryAfter; // how long the club asked to wait
};

// What became of a submitted request form, as its answer in the request pane showed.
struct SubmitResult {
    enum class Kind {
        NotSent,     // the page had changed under the check: nothing went
        Sent,        // the club answered with a page (2xx) that is not its sign-in page
        Failed,      // the club answered with an error: it did not take the request
        SlowDown,    // the club answered 429 or 503: it did not take it and asks to be asked later
        SignedOut,   // the answer was the club's sign-in page
        Unconfirmed, // no answer in time, or the connection broke: the request may have arrived
    };
    Kind kind = Kind::NotSent;
    QString detail;
    long httpStatus = 0;
    QByteArray page; // the answer's page, for an error
};

enum class MemberOutcome {
    Sent,        // the club took the request
    Skipped,     // already linked: nothing was sent
    NoForm,      // the page had no request form: passed over
    Failed,      // the page could not be had, or the club turned the request away: passed over
    Unreachable, // the club could not be reached: the run stopped at this member
    Unconfirmed, // the request went but its answer never came: it may have arrived, and is not sent again
    AlreadySent, // a request went to this member before: skipped, nothing was sent
};

// The name of an outcome in the run record.
QString outcomeName(MemberOutcome outcome);

} // namespace app
