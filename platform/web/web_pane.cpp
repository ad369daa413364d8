#include "platform/web/web_pane.h"

#include "platform/web/about_scheme.h"
#include "platform/web/browser_profile.h"
#include "platform/web/js_literal.h"
#include "platform/web/web_pane_accessible.h"
#include "platform/desktop/url_opener.h"

#include <QApplication>
#include <QAuthenticator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QRandomGenerator>
#include <QResizeEvent>
#include <QTimer>
#include <QWebEngineLoadingInfo>
#include <QWebEngineNewWindowRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include <functional>

namespace platform::web {
namespace {

// Chromium's "net::ERR_ABORTED": the navigation gave way to another one (or was stopped).
constexpr int kAborted = -3;
// Chromium's "net::ERR_FAILED", for a failure the engine gave no code of its own.
constexpr int kFailed = -2;

// A secret of this pane, by which it tells its own reports from whatever the page writes to the console.
QString newMark()
{
    quint32 words[4];
    QRandomGenerator::system()->fillRange(words);
    QString mark = QStringLiteral("sorivan-");
    for (const quint32 word : words)
        mark += QString::number(word, 16).rightJustified(8, QLatin1Char('0'));
    return mark;
}

// Runs, out of the page's sight, whenever a document (of the page or of one of its frames) has been put in
// place, before anything of it has loaded: it reports that document through the console.
QWebEngineScript documentPlacedReport(const QString& mark)
{
    QWebEngineScript script;
    script.setName(QStringLiteral("sorivan-document-placed"));
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(QWebEngineScript::ApplicationWorld);
    script.setRunsOnSubFrames(true);
    script.setSourceCode(QStringLiteral("console.log(%1 + (window === window.top ? ' main ' : ' frame ') + location.href);")
                             .arg(jsStringLiteral(mark)));
    return script;
}

// A link or script that asks for a new window opens the system's browser, as the old control did; only when
// the person clicked for it, so that a page cannot open windows there by itself. The opener takes web
// addresses only.
void openInSystemBrowser(const QWebEngineNewWindowRequest& request)
{
    if (request.isUserInitiated())
        platform::openInSystemBrowser(request.requestedUrl());
}

} // namespace

// The pane's page: swallows the page's own dialogs while Silent, and hears of every document put in place.
class PanePage : public QWebEnginePage {
public:
    PanePage(QWebEngineProfile* profile, QObject* parent)
        : QWebEnginePage(profile, parent)
    {
        connect(this, &QWebEnginePage::authenticationRequired, this, [this](const QUrl&, QAuthenticator* auth) {
            if (silent)
                *auth = QAuthenticator(); // cancels the request instead of asking
        });
    }

    bool silent = false;
    QString mark;
    std::function<void(bool mainFrame, const QUrl& url)> documentPlaced;

protected:
    void javaScriptAlert(const QUrl& origin, const QString& msg) override
    {
        if (!silent)
            QWebEnginePage::javaScriptAlert(origin, msg);
    }

    bool javaScriptConfirm(const QUrl& origin, const QString& msg) override
    {
        // A swallowed box counts as cancelled.
        return silent ? false : QWebEnginePage::javaScriptConfirm(origin, msg);
    }

    bool javaScriptPrompt(const QUrl& origin, const QString& msg, const QString& defaultValue, QString* result) override
    {
        return silent ? false : QWebEnginePage::javaScriptPrompt(origin, msg, defaultValue, result);
    }

    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString& message, int, const QString&) override
    {
        // Page messages are the page's business; they are neither shown nor logged. Ours: "<mark> main|frame <url>".
        if (mark.isEmpty() || !documentPlaced || !message.startsWith(mark + QLatin1Char(' ')))
            return;
        const QString rest = message.mid(mark.size() + 1);
        const qsizetype space = rest.indexOf(QLatin1Char(' '));
        if (space > 0)
            documentPlaced(rest.left(space) == QLatin1String("main"), QUrl(rest.mid(space + 1)));
    }
};

WebPane::WebPane(QWidget* parent)
    : QWidget(parent)
    , m_view(new QWebEngineView(this))
    , m_page(new PanePage(sharedProfile(), this))
{
    // A failed load leaves the pane blank instead of showing the engine's own error page.
    m_page->settings()->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
    m_view->setPage(m_page);
    m_view->setGeometry(rect());
    m_page->mark = newMark();
    m_page->documentPlaced = [this](bool mainFrame, const QUrl& url) { onDocumentPlaced(mainFrame, url); };
    m_page->scripts().insert(documentPlacedReport(m_page->mark));
    connect(m_page, &QWebEnginePage::loadingChanged, this, &WebPane::onLoadingChanged);
    connect(m_page, &QWebEnginePage::newWindowRequested, this, &openInSystemBrowser);
    exposePageWhileFocused(*this);
}

WebPane::~WebPane()
{
    // The engine answers pending scripts while the page is deleted; their callbacks belong to a
    // pane, and often a window, that is already going, so they are dropped.
    *m_alive = false;
    // Focus moves while the view goes; the pane's accessibility must not hear of it then.
    if (auto* application = qobject_cast<QApplication*>(QCoreApplication::instance()))
        disconnect(application, &QApplication::focusChanged, this, nullptr);
    // The page must go before the view that shows it.
    m_view->setPage(nullptr);
    delete m_page;
}

void WebPane::resizeEvent(QResizeEvent* e)
{
    m_view->setGeometry(QRect(QPoint(0, 0), e->size()));
    QWidget::resizeEvent(e);
}

void WebPane::Navigate(const QString& address)
{
    // A write waiting for the blank document is moot once the pane goes elsewhere.
    m_pendingWrites.clear();
    m_loading = true;
    if (address.startsWith(u"about:", Qt::CaseInsensitive) && address.compare(u"about:blank", Qt::CaseInsensitive) != 0) {
        m_page->setUrl(aboutDocumentAddress(address.mid(6)));
        return;
    }
    m_page->setUrl(QUrl(address, QUrl::TolerantMode));
}

void WebPane::Navigate2(const QString& address)
{
    Navigate(address);
}

void WebPane::Stop()
{
    m_page->triggerAction(QWebEnginePage::Stop);
}

QString WebPane::LocationURL() const
{
    return addressOf(m_page->url());
}

QString WebPane::addressOf(const QUrl& url)
{
    if (isAboutAddress(url))
        return QStringLiteral("about:") + aboutDocumentHtml(url);
    return url.toString(QUrl::FullyEncoded);
}

void WebPane::setSilent(bool silent)
{
    m_page->silent = silent;
}

bool WebPane::Silent() const
{
    return m_page->silent;
}

bool WebPane::isLoading() const
{
    return m_loading;
}

bool WebPane::loadSucceeded() const
{
    return m_loadSucceeded;
}

void WebPane::raiseLater(void (WebPane::*event)(const QString&), const QString& address)
{
    QMetaObject::invokeMethod(this, [this, event, address] { emit(this->*event)(address); }, Qt::QueuedConnection);
}

void WebPane::onDocumentPlaced(bool mainFrame, const QUrl& url)
{
    // The engine's own page for a failed load stands for no document: the failure itself is reported.
    if (url.scheme() == QLatin1String("chrome-error"))
        return;
    if (mainFrame)
        m_documentPlaced = true;
    raiseLater(&WebPane::NavigateComplete2, addressOf(url));
}

void WebPane::onLoadingChanged(const QWebEngineLoadingInfo& info)
{
    if (info.status() == QWebEngineLoadingInfo::LoadStartedStatus) {
        m_loading = true;
        m_documentPlaced = false;
        ++m_navigations;
        return;
    }
    // A navigation that gave way to another one ends while the other is under way.
    const bool aborted = info.status() == QWebEngineLoadingInfo::LoadFailedStatus && info.errorCode() == kAborted;
    LoadOutcome outcome;
    outcome.navigation = m_navigations;
    outcome.succeeded = info.status() == QWebEngineLoadingInfo::LoadSucceededStatus;
    outcome.replaced = aborted;
    if (!outcome.succeeded && !aborted) {
        if (info.errorDomain() == QWebEngineLoadingInfo::HttpStatusCodeDomain)
            outcome.httpStatus = info.errorCode();
        else
            outcome.networkError = info.errorCode() ? info.errorCode() : kFailed;
    }
    outcome.address = addressOf(info.url());
    QMetaObject::invokeMethod(this, [this, outcome] { emit LoadEnded(outcome); }, Qt::QueuedConnection);
    m_loading = aborted && m_page->isLoading();
    // An answer with an error status (404, 500) counts as a failed load, as it does for the engine.
    m_loadSucceeded = info.status() == QWebEngineLoadingInfo::LoadSucceededStatus;
    // A write asked for while the blank document was still loading goes to that document now.
    for (const QString& html : std::exchange(m_pendingWrites, {}))
        writeNow(html);
    // A navigation that failed before any document came completes all the same (the old control showed
    // its error page); one that gave way to another navigation does not.
    const bool failed = info.status() == QWebEngineLoadingInfo::LoadFailedStatus && info.errorCode() != kAborted;
    if (failed && !m_documentPlaced)
        raiseLater(&WebPane::NavigateComplete2, addressOf(info.url()));
    raiseLater(&WebPane::DocumentComplete, LocationURL());
}

void WebPane::documentWrite(const QString& html)
{
    if (m_loading) {
        m_pendingWrites << html;
        return;
    }
    writeNow(html);
}

void WebPane::writeNow(const QString& html)
{
    runSteps(QStringLiteral("function (html) { document.open(); document.write(html); document.close(); }"), {html});
}

void WebPane::setFormFieldValue(const QString& formName, const QString& fieldName, const QString& value)
{
    runSteps(QStringLiteral(
                 "function (formName, fieldName, value) {"
                 "  var form = document.forms.namedItem(formName) || document.getElementsByName(formName)[0]"
                 "             || document.getElementById(formName);"
                 "  var field = form.elements ? form.elements.namedItem(fieldName) : null;"
                 "  if (!field) field = form.querySelector('[name=\"' + CSS.escape(fieldName) + '\"]');"
                 "  field.value = value;"
                 "}"),
             {formName, fieldName, value});
}

void WebPane::submitForm(const QString& formName)
{
    // The prototype's submit, since a field named "submit" would hide the form's own method.
    runSteps(QStringLiteral(
                 "function (formName) {"
                 "  var form = document.forms.namedItem(formName) || document.getElementsByName(formName)[0];"
                 "  HTMLFormElement.prototype.submit.call(form);"
                 "}"),
             {formName});
}

void WebPane::setBodyScroll(const QString& value)
{
    runSteps(QStringLiteral(
                 "function (value) {"
                 "  var body = document.body;"
                 "  body.setAttribute('scroll', value);"
                 "  var hidden = value.toLowerCase() === 'no';"
                 "  body.style.overflow = hidden ? 'hidden' : '';"
                 "  document.documentElement.style.overflow = hidden ? 'hidden' : '';"
                 "}"),
             {value});
}

void WebPane::setBodyStyleBorder(int value)
{
    runSteps(QStringLiteral("function (value) { document.body.style.border = Number(value); }"), {QString::number(value)});
}

QString WebPane::scriptCall(const QString& functionSource, const QStringList& arguments)
{
    QStringList literals;
    literals.reserve(arguments.size());
    for (const QString& a : arguments)
        literals << jsStringLiteral(a);
    return QStringLiteral("(") + functionSource + QStringLiteral(")(") + literals.join(u',') + QStringLiteral(")");
}

void WebPane::runSteps(const QString& functionSource, const QStringList& arguments)
{
    // A failing step leaves the page as it was: the exception stays inside the script.
    const QString script = QStringLiteral("(function () { try { ") + scriptCall(functionSource, arguments)
        + QStringLiteral("; } catch (e) {} })();");
    m_page->runJavaScript(script, QWebEngineScript::ApplicationWorld);
}

void WebPane::evaluate(const QString& functionSource, const QStringList& arguments, std::function<void(const QString&)> callback)
{
    const QString script = QStringLiteral("(function () { try { return ") + scriptCall(functionSource, arguments)
        + QStringLiteral("; } catch (e) { return undefined; } })();");
    m_page->runJavaScript(script, QWebEngineScript::ApplicationWorld, [alive = m_alive, callback = std::move(callback)](const QVariant& v) {
        if (!*alive || !callback)
            return;
        if (!v.isValid()) {
            callback(QString());
            return;
        }
        // Any value as JSON text: wrapped in an array to serialise it, then unwrapped.
        const QByteArray wrapped = QJsonDocument(QJsonArray{QJsonValue::fromVariant(v)}).toJson(QJsonDocument::Compact);
        callback(QString::fromUtf8(wrapped.mid(1).chopped(1)));
    });
}

QWebEngineView* WebPane::view() const
{
    return m_view;
}

} // namespace platform::web
