#pragma once
// The request run's look at one member's request page: the request pane is made to show that page,
// the page's text is fetched, and the pane's document is probed for the form, the already-linked
// phrase and a sign-in form. The verdict comes once both are in, so the run never decides on a page
// that has not been parsed or that is not the member's own, and never waits on the network to get it.
// A submission is followed to its answer in the pane: only that answer says whether the club took it.
#include "app/request_run/request_run.h"
#include "platform/web/web_pane.h"

#include <QObject>
#include <QTimer>

#include <chrono>
#include <functional>
#include <optional>

namespace platform::web {
class PageFetcher;
struct FetchResult;
}

namespace app {

class RequestPageCheck : public QObject {
    Q_OBJECT
public:
    using AddressOf = std::function<QString(const QString& member)>;

    // A page the pane has not loaded within loadLimit counts as failed, and a submission without an
    // answer by then as unconfirmed.
    RequestPageCheck(platform::web::WebPane& pane, platform::web::PageFetcher& fetcher, AddressOf addressOf,
                     std::chrono::milliseconds loadLimit, QObject* parent = nullptr);
    ~RequestPageCheck() override;

    void start(const QString& member, RunWorld::CheckDone done);
    void cancel();
    bool active() const { return static_cast<bool>(m_done); }

    struct FormValues {
        QString relationTo;
        QString relationFrom;
        QString content;
    };
    // Submits the form of the document last found ready for this member, with these values, if the
    // pane still shows it and it still lacks the already-linked phrase; `done` comes with the answer.
    void submit(const QString& member, const FormValues& values, RunWorld::SubmitDone done);
    // A submission waits for its answer: the pane must not be taken elsewhere meanwhile, or the
    // request would be cut off.
    bool submissionPending() const { return static_cast<bool>(m_submitDone); }

signals:
    // A submission's wait is over, whatever its answer.
    void submissionSettled();

private:
    struct Document {
        QString href;
        bool hasForm = false;
    };

    void probe();
    void onProbed(quint64 generation, const QString& json);
    void onFetched(const platform::web::FetchResult& result);
    void onDeadline();
    void decideIfReady();
    void finish(PageCheck check);

    void runSubmitScript();
    void onSubmitScript(quint64 submission, bool submitted);
    void onLoadEnded(const platform::web::LoadOutcome& outcome);
    void answerCame();
    void onAnswerProbed(quint64 submission, const QString& json);
    void finishSubmit(SubmitResult result);

    platform::web::WebPane& m_pane;
    platform::web::PageFetcher& m_fetcher;
    AddressOf m_addressOf;
    QTimer m_deadline;
    QTimer m_look;

    quint64 m_generation = 0; // answers from an earlier check are dropped
    RunWorld::CheckDone m_done;
    QString m_member;
    QString m_address;
    quint64 m_fetch = 0;
    bool m_fetched = false; // the fetch got the member's own page, without the phrase
    QByteArray m_fetchedBody;
    std::optional<Document> m_document;
    bool m_navigated = false;
    bool m_overdue = false;

    QString m_readyMember; // the member and document the last Ready verdict was about
    QString m_readyHref;

    // The submission under way: its answer is the first navigation of the pane that ends after it.
    quint64 m_submission = 0;
    RunWorld::SubmitDone m_submitDone;
    QStringList m_submitArguments;
    bool m_stoppingLoad = false; // the checked page's own load (its images) is being stopped first
    quint64 m_navigationsBefore = 0;
    bool m_submitted = false; // the page's script sent the form
    std::optional<platform::web::LoadOutcome> m_answer;
    QTimer m_answerDeadline;
};

} // namespace app
