/*
 * Runs scripts in a web pane and spins the event loop until their JSON result arrives or time runs
 * out. bodyText builds on evaluateNow, and waitForBodyText polls bodyText until the pane has
 * stopped loading and the text shows.
 */
#include "tests/support/wait.h"
#include "tests/support/browser_pane_helpers.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

#include <memory>

namespace testing_support {

QString evaluateNow(platform::web::WebPane& pane, const QString& functionSource, const QStringList& arguments, int timeoutMs)
{
    // Shared so that a callback arriving after the wait has given up writes into storage that
    // still exists.
    auto result = std::make_shared<std::optional<QString>>();
    pane.evaluate(functionSource, arguments, [result](const QString& json) { *result = json; });
    (void)testing_support::waitUntil([&] { return result->has_value(); }, timeoutMs);
    return result->value_or(QString());
}

QString bodyText(platform::web::WebPane& pane)
{
    const QString json = evaluateNow(pane, QStringLiteral("function () { return document.body ? document.body.innerText : ''; }"));
    // Wrapping the result in brackets lets a bare JSON string parse, since QJsonDocument holds
    // only an array or an object.
    const QJsonDocument doc = QJsonDocument::fromJson(("[" + json + "]").toUtf8());
    return doc.isArray() && !doc.array().isEmpty() ? doc.array().first().toString() : QString();
}

bool waitForBodyText(platform::web::WebPane& pane, const QString& text, int timeoutMs)
{
    return testing_support::waitUntil([&] { return !pane.isLoading() && bodyText(pane).contains(text); }, timeoutMs);
}

} // namespace testing_support
