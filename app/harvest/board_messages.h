#pragma once
// Why the member list came out empty, as the box after the harvest says it.
#include <QString>

namespace app {

// The board page could not be had: it answered an error status, or the club could not be reached.
QString boardFailedMessage(long httpStatus, bool unreachable);
// The board showed the club's sign-in page.
QString boardSignInMessage();
// The board was read but named no member.
QString boardWithoutMembersMessage();

} // namespace app
