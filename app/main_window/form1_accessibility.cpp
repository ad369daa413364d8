// What a screen reader is told of the window: every control named for what it is, in the window's
// language, and only what can be seen.
#include "app/main_window/form1.h"
#include "app/main_window/list_box.h"
#include "platform/accessibility/accessible_application.h"
#include "platform/accessibility/seen_children_accessible.h"
#include "platform/web/web_pane.h"

#include <QGroupBox>
#include <QLineEdit>

namespace app {

void Form1::describeForScreenReaders()
{
    platform::installAccessibleApplication();
    // The upper box is the name the user gives themself, the lower one the name they give the member.
    Text2->setAccessibleName(QStringLiteral("내 일촌명"));
    Text1->setAccessibleName(QStringLiteral("상대 일촌명"));
    List1->setAccessibleName(QStringLiteral("회원 목록"));
    w2->setAccessibleName(QStringLiteral("일촌 신청 화면"));
    ad1->setAccessibleName(QStringLiteral("광고"));
    if (ee1)
        ee1->setAccessibleName(QStringLiteral("광고 배너"));
    // The working panes lie outside the window; of the advertising pane and the banner, the start-up
    // draw hides one, or leaves the banner over the pane.
    platform::exposeOnlySeenChildren(*centralWidget());
    platform::exposeOnlySeenChildren(*Frame1);
}

} // namespace app
