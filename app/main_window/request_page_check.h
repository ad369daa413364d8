#pragma once
// The request run's look at one member's request page: the request pane is made to show that page,
// the page's text is fetched, and the pane's completed document is probed for the form and the
// already-linked phrase. The verdict comes once both are in, so the run never decides on a page that
// has not loaded or that belongs to another member, and never waits on the network to get it.
#include "app/request_run/request_run.h"

#include <QObject>
#include <QTimer>

#include <chrono>
#include <functional>
#include <optional>

namespace platform::web {
class PageFetcher;
class WebPane;
struct FetchResult;
}

namespace app {

class RequestPageCheck : public QObject {
    Q_OBJECT
public:
    using AddressOf = std::function<QString(const QString& member)>;

    // A page the pane has not loaded within loadLimit counts as failed.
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
    // pane still shows it and it still lacks the already-linked phrase.
    void submit(const QString& member, const FormValues& values, RunWorld::SubmitDone done);

private:
    struct Document {
        QString href;
        bool hasForm = false;
        bool linked = false;
    };

    void probe();
    void onProbed(quint64 generation, const QString& json);
    void onFetched(const platform::web::FetchResult& result);
    void onDeadline();
    bool isMemberPage(const QString& href) const;
    void decideIfReady();
    void finish(PageCheck check);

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
    bool m_fetched = false; // the fetch got the page, without the phrase
    QByteArray m_fetchedBody;
    QString m_fetchedAddress;
    std::optional<Document> m_document;
    bool m_navigated = false;
    bool m_overdue = false;

    QString m_readyMember; // the member and document the last Ready verdict was about
    QString m_readyHref;
};

} // namespace app
