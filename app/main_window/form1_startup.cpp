// Load and Activate: the panes are pointed at their pages and the welcome page is written.
#include "app/main_window/form1.h"
#include "app/main_window/list_box.h"
#include "app/main_window/swallow.h"
#include "platform/web/web_pane.h"

namespace app {

void Form1::Form_Load()
{
    swallowFailure([&] { advertisingStartUpFirst(); });
    swallowFailure([&] { w1->Navigate2(m_settings.boardListAddress()); });
    swallowFailure([&] { w2->Navigate2(QStringLiteral("about:blank")); });
    swallowFailure([&] { advertisingStartUpRest(); });
    // Written once the blank document exists (the pane holds the write until then).
    swallowFailure([&] { w2->documentWrite(welcomePage()); });
}

void Form1::Form_Activate()
{
    // With an empty list (as at start-up) the assignment fails and nothing happens.
    swallowFailure([&] { List1->setListIndex(0); });
}

} // namespace app
