#pragma once
// The page fetcher: a blocking HTTP GET that sees a page as the browser panes see it.
#include <QObject>
#include <QString>

#include <chrono>
#include <cstddef>

namespace platform::web {

class CookieJar;

struct FetchLimits {
    std::chrono::milliseconds connectTimeout{5000};
    std::chrono::milliseconds totalTimeout{15000};
    std::size_t maxBodyBytes = 8 * 1024 * 1024;
    long maxRedirects = 10;
};

struct FetchResult {
    enum class Outcome {
        Ok,            // the whole body arrived and was decoded (it may be empty)
        Refused,       // no connection could be made (refused, unknown host, bad address)
        TimedOut,      // the connection or the whole transfer took too long
        HttpError,     // the server answered with status 400 or above
        TooLarge,      // the body is larger than the cap
        Undecodable,   // the body is not valid text in its charset
        Failed,        // any other transfer failure
    };
    Outcome outcome = Outcome::Failed;
    QString text;        // the decoded body when Ok, else empty
    long httpStatus = 0; // the last status seen, 0 when none
    QString error;       // a short description of the failure, for logs and tests

    bool ok() const { return outcome == Outcome::Ok; }
};

// A QObject so that a window can hold it by name like its other controls.
class PageFetcher : public QObject {
    Q_OBJECT
public:
    // Cookies come from the panes' profile; the User-Agent is the panes' own.
    PageFetcher(const CookieJar& cookies, QString userAgent, FetchLimits limits = {}, QObject* parent = nullptr);

    // Returns when the transfer has ended: follows redirects, sends the matching cookies, decodes the
    // body by its charset (the Content-Type header, then a <meta> of the page, else UTF-8).
    FetchResult openUrl(const QString& address) const;

private:
    const CookieJar& m_cookies;
    QString m_userAgent;
    FetchLimits m_limits;
};

} // namespace platform::web
