#include "app/main_window/request_page_check.h"

#include "app/request_run/request_message.h"
#include "platform/web/page_fetcher.h"
#include "platform/web/web_pane.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QUrl>

namespace app {
namespace {

// What the pane's document is, as one snapshot: its address, whether it has finished loading, and
// whether it holds the form and the phrase.
const QString kProbe = QStringLiteral(
    "function (formName, phrase, toField, fromField, contentField) {"
    "  var root = document.documentElement;"
    "  var form = document.forms.namedItem(formName);"
    "  var fields = !!form && [toField, fromField, contentField].every(function (n) { return !!form.elements.namedItem(n); });"
    "  return { href: location.href, complete: document.readyState === 'complete', form: fields,"
    "           linked: !!root && root.outerHTML.indexOf(phrase) >= 0 };"
    "}");

// Sends the form only from the document that was checked, and only while it lacks the phrase; the
// fields are written again first, so the request never goes without the names whatever became of
// the filling-in when the page completed.
const QString kSubmit = QStringLiteral(
    "function (href, formName, phrase, toField, to, fromField, from, contentField, content) {"
    "  if (location.href !== href) return false;"
    "  if (document.documentElement.outerHTML.indexOf(phrase) >= 0) return false;"
    "  var form = document.forms.namedItem(formName);"
    "  if (!form) return false;"
    "  var fields = [[toField, to], [fromField, from], [contentField, content]];"
    "  for (var i = 0; i < fields.length; ++i) {"
    "    var field = form.elements.namedItem(fields[i][0]);"
    "    if (!field) return false;"
    "    field.value = fields[i][1];"
    "  }"
    "  HTMLFormElement.prototype.submit.call(form);"
    "  return true;"
    "}");

// While a check waits for the pane, it looks at the document this often as well as at each completed
// load, so that no look lost in a change of document leaves it waiting.
constexpr std::chrono::milliseconds kLookInterval{250};

bool sameAddress(const QString& a, const QString& b)
{
    return a == b || QUrl(a) == QUrl(b);
}

} // namespace

RequestPageCheck::RequestPageCheck(platform::web::WebPane& pane, platform::web::PageFetcher& fetcher, AddressOf addressOf,
                                   std::chrono::milliseconds loadLimit, QObject* parent)
    : QObject(parent)
    , m_pane(pane)
    , m_fetcher(fetcher)
    , m_addressOf(std::move(addressOf))
{
    m_deadline.setSingleShot(true);
    m_deadline.setInterval(loadLimit);
    connect(&m_deadline, &QTimer::timeout, this, &RequestPageCheck::onDeadline);
    m_look.setInterval(kLookInterval);
    connect(&m_look, &QTimer::timeout, this, [this] {
        if (active() && !m_document)
            probe();
    });
    connect(&pane, &platform::web::WebPane::DocumentComplete, this, [this] {
        if (active())
            probe();
    });
}

RequestPageCheck::~RequestPageCheck()
{
    cancel();
}

void RequestPageCheck::start(const QString& member, RunWorld::CheckDone done)
{
    cancel();
    ++m_generation;
    m_done = std::move(done);
    m_member = member;
    m_address = m_addressOf(member);
    m_fetched = false;
    m_fetchedBody.clear();
    m_fetchedAddress.clear();
    m_document.reset();
    m_navigated = false;
    m_overdue = false;
    m_deadline.start();
    m_look.start();
    m_fetch = m_fetcher.openUrl(m_address, this, [this](const platform::web::FetchResult& r) { onFetched(r); });
    // A page that finished loading before the check is looked at now; one still loading, when it completes.
    if (!m_pane.isLoading())
        probe();
}

void RequestPageCheck::cancel()
{
    ++m_generation;
    m_done = {};
    m_deadline.stop();
    m_look.stop();
    if (m_fetch) {
        m_fetcher.cancel(m_fetch);
        m_fetch = 0;
    }
}

void RequestPageCheck::probe()
{
    QPointer<RequestPageCheck> self(this);
    const quint64 generation = m_generation;
    const QStringList arguments{kRequestForm, kAlreadyLinkedPhrase, kRelationToField, kRelationFromField, kContentField};
    m_pane.evaluate(kProbe, arguments, [self, generation](const QString& json) {
        if (self)
            self->onProbed(generation, json);
    });
}

bool RequestPageCheck::isMemberPage(const QString& href) const
{
    // The fetch followed the same redirects as the pane, so either address is the member's page.
    return sameAddress(href, m_address) || (!m_fetchedAddress.isEmpty() && sameAddress(href, m_fetchedAddress));
}

void RequestPageCheck::onProbed(quint64 generation, const QString& json)
{
    if (generation != m_generation || !active())
        return;
    const QJsonObject o = QJsonDocument::fromJson(json.toUtf8()).object();
    if (o.isEmpty())
        return; // no document to look at yet: its completion brings another look
    const QString href = o.value(QStringLiteral("href")).toString();
    if (m_pane.isLoading())
        return; // its completion brings the next look
    const bool failed = !m_pane.loadSucceeded();
    if (!isMemberPage(href) || failed) {
        // The pane shows something else (the answer to a submission, a page the user opened) or its
        // load failed while the fetch got the page: the member's page is loaded again, once, and its
        // completion brings the next look. Not before the fetch has said where the page redirects to.
        if (!m_fetched)
            return;
        if (!m_navigated) {
            m_navigated = true;
            m_pane.Navigate(m_address);
        } else if (failed) {
            finish({PageCheck::Verdict::Failed, QStringLiteral("the request pane could not load the page"), 0, m_fetchedBody});
        }
        return;
    }
    if (!o.value(QStringLiteral("complete")).toBool())
        return;
    m_document = Document{href, o.value(QStringLiteral("form")).toBool(), o.value(QStringLiteral("linked")).toBool()};
    decideIfReady();
}

void RequestPageCheck::onFetched(const platform::web::FetchResult& result)
{
    m_fetch = 0;
    if (!active())
        return;
    m_fetchedAddress = result.address;
    if (result.unreachable()) {
        finish({PageCheck::Verdict::Unreachable, result.error, result.httpStatus, {}});
        return;
    }
    if (!result.ok()) {
        finish({PageCheck::Verdict::Failed, result.error, result.httpStatus, result.body});
        return;
    }
    // Skipping sends nothing, so the fetched text alone may decide it.
    if (result.text.contains(kAlreadyLinkedPhrase)) {
        finish({PageCheck::Verdict::AlreadyLinked, {}, result.httpStatus, {}});
        return;
    }
    m_fetched = true;
    m_fetchedBody = result.body;
    if (m_overdue && !m_document) {
        onDeadline();
        return;
    }
    // The pane may have shown the page under its redirected address, which is known only now.
    if (!m_document && !m_pane.isLoading())
        probe();
    decideIfReady();
}

void RequestPageCheck::onDeadline()
{
    m_overdue = true;
    // Without the text the fetch decides: its own time limits end it.
    if (!active() || !m_fetched || m_document)
        return;
    finish({PageCheck::Verdict::Failed,
            QStringLiteral("the request pane did not finish loading the page within %1 s").arg(m_deadline.interval() / 1000),
            0, m_fetchedBody});
}

void RequestPageCheck::decideIfReady()
{
    if (!m_fetched || !m_document)
        return;
    if (m_document->linked) {
        finish({PageCheck::Verdict::AlreadyLinked, {}, 0, {}});
        return;
    }
    if (!m_document->hasForm) {
        finish({PageCheck::Verdict::NoForm, QStringLiteral("the page has no request form"), 0, m_fetchedBody});
        return;
    }
    m_readyMember = m_member;
    m_readyHref = m_document->href;
    finish({PageCheck::Verdict::Ready, {}, 0, {}});
}

void RequestPageCheck::finish(PageCheck check)
{
    RunWorld::CheckDone done = std::move(m_done);
    cancel();
    // The run may start another check or a submission from here.
    if (done)
        done(check);
}

void RequestPageCheck::submit(const QString& member, const FormValues& values, RunWorld::SubmitDone done)
{
    if (member != m_readyMember || m_readyHref.isEmpty()) {
        done(false);
        return;
    }
    const QString href = std::exchange(m_readyHref, QString());
    QPointer<RequestPageCheck> self(this);
    const QStringList arguments{href,           kRequestForm,       kAlreadyLinkedPhrase, kRelationToField, values.relationTo,
                                kRelationFromField, values.relationFrom, kContentField,      values.content};
    m_pane.evaluate(kSubmit, arguments, [self, done = std::move(done)](const QString& json) {
        if (self)
            done(json == u"true");
    });
}

} // namespace app
