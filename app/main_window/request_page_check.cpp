#include "app/main_window/request_page_check.h"

#include "app/request_run/request_message.h"
#include "app/request_run/sign_in_page.h"
#include "platform/web/page_fetcher.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QUrl>

namespace app {
namespace {

// What the pane's document is, as one snapshot: its address, how far it is parsed, and whether it
// holds the form, the phrase and a password field (a sign-in page).
const QString kProbe = QStringLiteral(
    "function (formName, phrase, toField, fromField, contentField) {"
    "  var root = document.documentElement;"
    "  var form = document.forms.namedItem(formName);"
    "  var fields = !!form && [toField, fromField, contentField].every(function (n) { return !!form.elements.namedItem(n); });"
    "  return { href: location.href, state: document.readyState, form: fields,"
    "           linked: !!root && root.outerHTML.indexOf(phrase) >= 0,"
    "           password: !!document.querySelector('input[type=password]') };"
    "}");

// Sends the form only from the document that was checked, and only while it lacks the phrase and is
// no sign-in page; the fields are written again first, so the request never goes without the names
// whatever became of the filling-in when the page completed.
const QString kSubmit = QStringLiteral(
    "function (href, formName, phrase, toField, to, fromField, from, contentField, content) {"
    "  if (location.href !== href) return false;"
    "  if (document.documentElement.outerHTML.indexOf(phrase) >= 0) return false;"
    "  if (document.querySelector('input[type=password]')) return false;"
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

// The answer to a submission: where it is, whether it is a sign-in page, and the page itself.
const QString kAnswer = QStringLiteral(
    "function () {"
    "  var root = document.documentElement;"
    "  return { href: location.href, password: !!document.querySelector('input[type=password]'),"
    "           html: root ? root.outerHTML : '' };"
    "}");

// While a check waits for the pane, it looks at the document this often as well as at each completed
// load, so that it decides as soon as the document is parsed, without waiting for its images.
constexpr std::chrono::milliseconds kLookInterval{250};

bool sameAddress(const QString& a, const QString& b)
{
    return a == b || QUrl(a) == QUrl(b);
}

bool asksToSlowDown(long status)
{
    return status == 429 || status == 503;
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
    m_answerDeadline.setSingleShot(true);
    m_answerDeadline.setInterval(loadLimit);
    connect(&m_answerDeadline, &QTimer::timeout, this, [this] {
        // A form that never went (its page's load would not stop) is not sent; one that went may have arrived.
        if (m_stoppingLoad)
            finishSubmit({SubmitResult::Kind::NotSent});
        else
            finishSubmit({SubmitResult::Kind::Unconfirmed,
                          QStringLiteral("no answer from the club within %1 s").arg(m_answerDeadline.interval() / 1000)});
    });
    connect(&pane, &platform::web::WebPane::LoadEnded, this, &RequestPageCheck::onLoadEnded);
}

RequestPageCheck::~RequestPageCheck()
{
    cancel();
    m_submitDone = {};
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
    m_document.reset();
    m_navigated = false;
    m_overdue = false;
    m_deadline.start();
    m_look.start();
    m_fetch = m_fetcher.openUrl(m_address, this, [this](const platform::web::FetchResult& r) { onFetched(r); });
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

void RequestPageCheck::onProbed(quint64 generation, const QString& json)
{
    if (generation != m_generation || !active() || m_document)
        return;
    const QJsonObject o = QJsonDocument::fromJson(json.toUtf8()).object();
    if (o.isEmpty())
        return; // no document to look at yet: its completion brings another look
    // A navigation that has not yet put its document in place is about to replace this one.
    if (m_pane.newDocumentPending())
        return;
    const QString href = o.value(QStringLiteral("href")).toString();
    const bool own = sameAddress(href, m_address);
    const bool parsed = o.value(QStringLiteral("state")).toString() != u"loading";
    const bool signIn = o.value(QStringLiteral("password")).toBool();
    const bool loadFailed = !m_pane.isLoading() && !m_pane.loadSucceeded();

    if (own && parsed && !loadFailed) {
        // The document is there once parsed: its images do not count.
        if (signIn) {
            finish({PageCheck::Verdict::SignedOut, QStringLiteral("the club showed its sign-in page"), 0, m_fetchedBody});
            return;
        }
        if (o.value(QStringLiteral("linked")).toBool()) {
            finish({PageCheck::Verdict::AlreadyLinked, {}, 0, {}});
            return;
        }
        if (o.value(QStringLiteral("form")).toBool()) {
            m_document = Document{href, true};
            decideIfReady();
            return;
        }
        // Without the form, the page is judged once its load is over: an error answer is no page.
        if (m_pane.isLoading())
            return;
        m_document = Document{href, false};
        decideIfReady();
        return;
    }
    if (m_pane.isLoading())
        return; // its completion brings the next look
    // The pane shows something else (the answer to a submission, a page the user opened, a page its
    // load could not get) while the fetch got the member's page: the member's page is loaded again,
    // once, and its completion brings the next look. Not before the fetch has said where the page is.
    if (!m_fetched)
        return;
    if (!m_navigated) {
        m_navigated = true;
        m_pane.Navigate(m_address);
        return;
    }
    if (own)
        finish({PageCheck::Verdict::Failed, QStringLiteral("the request pane could not load the page"), 0, m_fetchedBody});
    else if (signIn)
        finish({PageCheck::Verdict::SignedOut, QStringLiteral("the request page led to the club's sign-in page"), 0, m_fetchedBody});
    else
        finish({PageCheck::Verdict::Failed, QStringLiteral("the page moved to %1").arg(href), 0, m_fetchedBody});
}

void RequestPageCheck::onFetched(const platform::web::FetchResult& result)
{
    m_fetch = 0;
    if (!active())
        return;
    if (result.unreachable()) {
        finish({PageCheck::Verdict::Unreachable, result.error, result.httpStatus, {}});
        return;
    }
    if (!result.ok()) {
        if (asksToSlowDown(result.httpStatus) && result.retryAfter) {
            PageCheck check{PageCheck::Verdict::SlowDown, QStringLiteral("the club asked to wait (HTTP %1)").arg(result.httpStatus),
                            result.httpStatus, result.body};
            check.retryAfter = result.retryAfter;
            finish(std::move(check));
            return;
        }
        finish({PageCheck::Verdict::Failed, result.error, result.httpStatus, result.body});
        return;
    }
    // Only the member's own page counts: a page the request was sent on to belongs to someone else.
    const bool own = sameAddress(result.address, m_address);
    if (isSignInPage(result.text)) {
        finish({PageCheck::Verdict::SignedOut,
                own ? QStringLiteral("the club showed its sign-in page")
                    : QStringLiteral("the request page led to the club's sign-in page at %1").arg(result.address),
                result.httpStatus, result.body});
        return;
    }
    if (!own) {
        finish({PageCheck::Verdict::Failed, QStringLiteral("the page moved to %1").arg(result.address), result.httpStatus, result.body});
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
    if (!m_document)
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
            QStringLiteral("the request pane did not load the page within %1 s").arg(m_deadline.interval() / 1000), 0,
            m_fetchedBody});
}

void RequestPageCheck::decideIfReady()
{
    if (!m_fetched || !m_document)
        return;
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
    if (member != m_readyMember || m_readyHref.isEmpty() || submissionPending()) {
        done({SubmitResult::Kind::NotSent});
        return;
    }
    const QString href = std::exchange(m_readyHref, QString());
    ++m_submission;
    m_submitDone = std::move(done);
    m_submitted = false;
    m_answer.reset();
    m_answerDeadline.start();
    m_submitArguments = QStringList{href,           kRequestForm,       kAlreadyLinkedPhrase, kRelationToField, values.relationTo,
                                    kRelationFromField, values.relationFrom, kContentField,      values.content};
    // A page still fetching its images is stopped first: the engine reports no load of its own for a
    // navigation that starts while another load is under way, and the answer must be one.
    if (m_pane.isLoading()) {
        m_stoppingLoad = true;
        m_pane.Stop();
        return;
    }
    runSubmitScript();
}

void RequestPageCheck::runSubmitScript()
{
    m_stoppingLoad = false;
    m_navigationsBefore = m_pane.navigationsStarted();
    QPointer<RequestPageCheck> self(this);
    const quint64 submission = m_submission;
    m_pane.evaluate(kSubmit, m_submitArguments, [self, submission](const QString& json) {
        if (self)
            self->onSubmitScript(submission, json == u"true");
    });
}

void RequestPageCheck::onSubmitScript(quint64 submission, bool submitted)
{
    if (submission != m_submission || !submissionPending())
        return;
    if (!submitted) {
        finishSubmit({SubmitResult::Kind::NotSent});
        return;
    }
    m_submitted = true;
    if (m_answer)
        answerCame();
}

void RequestPageCheck::onLoadEnded(const platform::web::LoadOutcome& outcome)
{
    if (!submissionPending())
        return;
    if (m_stoppingLoad) {
        if (!m_pane.isLoading())
            runSubmitScript();
        return;
    }
    // The answer is the first navigation started after the form was sent that ends for good.
    if (m_answer || outcome.navigation <= m_navigationsBefore)
        return;
    if (outcome.replaced && m_pane.isLoading())
        return;
    m_answer = outcome;
    if (m_submitted)
        answerCame();
}

void RequestPageCheck::answerCame()
{
    const platform::web::LoadOutcome& answer = *m_answer;
    if (answer.replaced) {
        finishSubmit({SubmitResult::Kind::Unconfirmed, QStringLiteral("the answer's page was stopped before it came")});
        return;
    }
    if (answer.networkError) {
        finishSubmit({SubmitResult::Kind::Unconfirmed,
                      QStringLiteral("the connection broke before the club answered (error %1)").arg(answer.networkError)});
        return;
    }
    // The answer's document says whether it is the sign-in page, and is kept for an error.
    QPointer<RequestPageCheck> self(this);
    const quint64 submission = m_submission;
    m_pane.evaluate(kAnswer, {}, [self, submission](const QString& json) {
        if (self)
            self->onAnswerProbed(submission, json);
    });
}

void RequestPageCheck::onAnswerProbed(quint64 submission, const QString& json)
{
    if (submission != m_submission || !submissionPending() || !m_answer)
        return;
    const platform::web::LoadOutcome answer = *m_answer;
    const QJsonObject o = QJsonDocument::fromJson(json.toUtf8()).object();
    const QByteArray page = o.value(QStringLiteral("html")).toString().toUtf8();
    if (o.value(QStringLiteral("password")).toBool()) {
        finishSubmit({SubmitResult::Kind::SignedOut, QStringLiteral("the club answered with its sign-in page at %1").arg(answer.address),
                      answer.httpStatus, page});
        return;
    }
    if (answer.succeeded) {
        finishSubmit({SubmitResult::Kind::Sent});
        return;
    }
    const auto kind = asksToSlowDown(answer.httpStatus) ? SubmitResult::Kind::SlowDown : SubmitResult::Kind::Failed;
    finishSubmit({kind, QStringLiteral("the club answered %1").arg(answer.httpStatus), answer.httpStatus, page});
}

void RequestPageCheck::finishSubmit(SubmitResult result)
{
    RunWorld::SubmitDone done = std::exchange(m_submitDone, {});
    m_answerDeadline.stop();
    m_stoppingLoad = false;
    m_answer.reset();
    ++m_submission;
    if (!done)
        return;
    QPointer<RequestPageCheck> self(this);
    done(result);
    if (self)
        emit submissionSettled();
}

} // namespace app
