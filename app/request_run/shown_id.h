#pragma once
// A member ID as a box shows it. IDs come from the club's board and may hold anything: characters
// that would break a line, turn text around or vanish are shown as \uXXXX, so the box says exactly
// what the ID is and nothing else.
#include <QString>

namespace app {

QString shownId(const QString& member);

} // namespace app
