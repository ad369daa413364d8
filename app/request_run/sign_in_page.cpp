/*
 * Matches an input tag whose type is password, quoted or not, in any letter case.
 */
#include "app/request_run/sign_in_page.h"

#include <QRegularExpression>

namespace app {

bool isSignInPage(QStringView html)
{
    static const QRegularExpression password(QStringLiteral(R"(<input\b[^>]*\btype\s*=\s*["']?password\b)"),
                                             QRegularExpression::CaseInsensitiveOption);
    return password.match(html.toString()).hasMatch();
}

} // namespace app
