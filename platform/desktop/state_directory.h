#pragma once
// Where the program keeps what it writes for the user to look at later: the XDG state directory.
#include <QString>

namespace platform {

// $XDG_STATE_HOME/<program> when that is an absolute path, else ~/.local/state/<program>.
QString userStateDirectory(const QString& program);

} // namespace platform
