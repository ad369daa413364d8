#pragma once
// How the program knows the club's sign-in page when it is shown one instead of the page it asked for.
#include <QStringView>

namespace app {

// A page with a password field is a sign-in page.
bool isSignInPage(QStringView html);

} // namespace app
