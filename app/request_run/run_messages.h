#pragma once
// The boxes the request run shows: the end message, and the two reasons it stops on its own.
#include "app/request_run/request_run.h"

namespace app {

// "모두 신청했어요!" when every member was sent or skipped, else how many were not sent.
RunMessage endMessage(const RunSummary& summary);
// The club could not be reached at the member at this list index.
RunMessage unreachableStopMessage(int index, const QString& member, const RunSummary& summary);
// Members in a row showed a request page without the form; the last one's page was saved there.
RunMessage noFormStopMessage(int index, const QString& member, const QString& savedPage, const RunSummary& summary);

} // namespace app
