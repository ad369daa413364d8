#pragma once
// The page fetcher: an HTTP GET that sees a page as the browser panes see it, without ever holding
// the thread that asks for it. Transfers run on a thread of the fetcher's own; results come back
// through the event loop of the thread the fetcher lives on.
#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>

namespace platform::web {

class CookieJar;
class FetchWorker;

struct FetchLimits {
    std::chrono::milliseconds connectTimeout{5000};
    std::chrono::milliseconds totalTimeout{15000};
    std::size_t maxBodyBytes = 8 * 1024 * 1024;
    long maxRedirects = 10;
};

struct FetchResult {
    enum class Outcome {
        Ok,        // a final 2xx answer whose whole body arrived (it may be empty)
        Refused,   // no connection could be made (refused, unknown host)
        TimedOut,  // the connection or the whole transfer took too long
        HttpError, // the final answer was no whole page: not 2xx (an error, a redirect that leads nowhere),
                   // or a 206 with only part of one
        TooLarge,  // the body is larger than the cap
        Failed,    // anything else: not a web address, a broken answer, a cut body, or one in a coding
                   // the panes do not undo
    };
    Outcome outcome = Outcome::Failed;
    QString text;        // the decoded body when Ok, else empty
    QByteArray body;     // the body's bytes, uncompressed when Ok (also for a failure that got one), to look at
    QString encoding;    // what the text was decoded from
    QString address;     // where the answer finally came from, after redirects
    long httpStatus = 0; // the last status seen, 0 when none
    QString error;       // a short description of the failure, for the record and tests
    // How long the final answer's Retry-After asked to wait, counted from its arrival.
    std::optional<std::chrono::milliseconds> retryAfter;

    bool ok() const { return outcome == Outcome::Ok; }
    // The site could not be reached at all, as opposed to a page that answered badly.
    bool unreachable() const { return outcome == Outcome::Refused || outcome == Outcome::TimedOut; }
};

// A QObject so that a window can hold it by name like its other controls.
class PageFetcher : public QObject {
    Q_OBJECT
public:
    using Done = std::function<void(const FetchResult&)>;
    using FetchId = quint64;

    // Cookies come from the panes' profile; the User-Agent is the panes' own.
    PageFetcher(const CookieJar& cookies, QString userAgent, FetchLimits limits = {}, QObject* parent = nullptr);
    // Ends the transfers under way at once; their callbacks never run.
    ~PageFetcher() override;

    // Starts a GET and returns at once. When the transfer has ended, `done` runs on this object's
    // thread: it follows redirects, sends the cookies that match each address, and undoes the body's
    // codings and decodes its text as the panes would. `done` never runs once `context` (this fetcher
    // when null) has been destroyed or the fetch cancelled.
    FetchId openUrl(const QString& address, QObject* context, Done done);
    void cancel(FetchId id);
    // Transfers started and not yet delivered or cancelled.
    std::size_t pendingCount() const { return m_pending.size(); }

private:
    struct Pending {
        QPointer<QObject> context;
        Done done;
    };
    void deliver(FetchId id, const FetchResult& result);

    const CookieJar& m_cookies;
    QString m_userAgent;
    FetchLimits m_limits;
    FetchId m_nextId = 1;
    std::unordered_map<FetchId, Pending> m_pending;
    std::unique_ptr<FetchWorker> m_worker; // started with the first transfer
};

} // namespace platform::web
