#pragma once
// The boxes the request run shows: its end message, why it did not start, and why it stopped on its
// own; and the reasons, in the details, why a member was not sent.
#include "app/request_run/request_run.h"

namespace app {

// "모두 신청했어요!" when every member was sent or skipped, else how many were not sent.
RunMessage endMessage(const RunSummary& summary);
// Start was pressed with no member to send to.
RunMessage noOneToSendMessage();
// The club could not be reached from the member at this list index on.
RunMessage unreachableStopMessage(int index, const QString& member, const RunSummary& summary);
// Members in a row showed a request page without the form; the last one's page was saved there.
RunMessage noFormStopMessage(int index, const QString& member, const QString& savedPage, const RunSummary& summary);
// The club showed its sign-in page at this member.
RunMessage signedOutStopMessage(int index, const QString& member, const RunSummary& summary);
// The club asked to wait until then, once too often or for too long.
RunMessage slowDownStopMessage(int index, const QString& member, const QDateTime& until, const RunSummary& summary);

// Why a member with this outcome was not sent, for the details ("" for one that was).
QString reasonNotSent(MemberOutcome outcome, long httpStatus, const QString& detail);
// A time as the boxes and the window show it.
QString shownTime(const QDateTime& time);

} // namespace app
