#pragma once
// Waiting on browser panes in tests: script results and completed loads, with a time limit.
#include "platform/web/web_pane.h"

#include <QString>
#include <QStringList>

namespace testing_support {

// The result of a script in the pane as JSON text ("" when it failed or took longer than timeoutMs).
QString evaluateNow(platform::web::WebPane& pane, const QString& functionSource, const QStringList& arguments = {},
                    int timeoutMs = 10000);

// The text of the pane's document body, "" when there is none.
QString bodyText(platform::web::WebPane& pane);

// Waits until the pane has finished loading and its body text contains the text; false after the limit.
bool waitForBodyText(platform::web::WebPane& pane, const QString& text, int timeoutMs = 15000);

} // namespace testing_support
