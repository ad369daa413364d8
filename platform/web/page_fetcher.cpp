#include "platform/web/page_fetcher.h"

#include "platform/web/cookie_jar.h"
#include "platform/web/text_decoding.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace platform::web {
namespace {

void initialiseCurlOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct Transfer {
    QByteArray body;
    QByteArray contentType;
    std::size_t cap = 0;
    bool overCap = false;
};

std::size_t onBody(char* data, std::size_t size, std::size_t count, void* user)
{
    auto* t = static_cast<Transfer*>(user);
    const std::size_t n = size * count;
    if (t->body.size() + n > t->cap) {
        t->overCap = true;
        return 0; // stops the transfer
    }
    t->body.append(data, static_cast<qsizetype>(n));
    return n;
}

FetchResult failure(FetchResult::Outcome outcome, QString error, long status = 0)
{
    FetchResult r;
    r.outcome = outcome;
    r.error = std::move(error);
    r.httpStatus = status;
    return r;
}

FetchResult::Outcome outcomeOf(CURLcode code)
{
    switch (code) {
    case CURLE_COULDNT_CONNECT:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_URL_MALFORMAT:
    case CURLE_UNSUPPORTED_PROTOCOL:
        return FetchResult::Outcome::Refused;
    case CURLE_OPERATION_TIMEDOUT:
        return FetchResult::Outcome::TimedOut;
    case CURLE_FILESIZE_EXCEEDED:
        return FetchResult::Outcome::TooLarge;
    default:
        return FetchResult::Outcome::Failed;
    }
}

} // namespace

PageFetcher::PageFetcher(const CookieJar& cookies, QString userAgent, FetchLimits limits, QObject* parent)
    : QObject(parent)
    , m_cookies(cookies)
    , m_userAgent(std::move(userAgent))
    , m_limits(limits)
{
    initialiseCurlOnce();
}

FetchResult PageFetcher::openUrl(const QString& address) const
{
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl)
        return failure(FetchResult::Outcome::Failed, QStringLiteral("the HTTP client could not start"));
    CURL* h = curl.get();

    Transfer transfer;
    transfer.cap = m_limits.maxBodyBytes;
    char errorText[CURL_ERROR_SIZE] = {};
    const QByteArray url = address.toUtf8();
    const QByteArray agent = m_userAgent.toUtf8();

    curl_easy_setopt(h, CURLOPT_URL, url.constData());
    // Only web addresses: a pane's address may also be about:, data: or file:, which the fetcher must not read.
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(h, CURLOPT_MAXREDIRS, m_limits.maxRedirects);
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(m_limits.connectTimeout.count()));
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, static_cast<long>(m_limits.totalTimeout.count()));
    curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(m_limits.maxBodyBytes));
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_USERAGENT, agent.constData());
    curl_easy_setopt(h, CURLOPT_ACCEPT_ENCODING, ""); // whatever the client can decompress
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &onBody);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errorText);
    // The client's cookie engine matches domain, path, secure flag and expiry on every hop of redirects.
    curl_easy_setopt(h, CURLOPT_COOKIEFILE, "");
    for (const QByteArray& line : m_cookies.netscapeLines())
        curl_easy_setopt(h, CURLOPT_COOKIELIST, line.constData());

    const CURLcode code = curl_easy_perform(h);
    long status = 0;
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);

    if (transfer.overCap)
        return failure(FetchResult::Outcome::TooLarge, QStringLiteral("the page is larger than %1 bytes").arg(m_limits.maxBodyBytes), status);
    if (code != CURLE_OK)
        return failure(outcomeOf(code), QString::fromUtf8(*errorText ? errorText : curl_easy_strerror(code)), status);
    if (status >= 400)
        return failure(FetchResult::Outcome::HttpError, QStringLiteral("the server answered %1").arg(status), status);

    char* contentType = nullptr;
    curl_easy_getinfo(h, CURLINFO_CONTENT_TYPE, &contentType);
    const QString charset = charsetFromContentType(contentType ? QByteArray(contentType) : QByteArray());
    auto text = decodeBody(transfer.body, charset);
    if (!text)
        return failure(FetchResult::Outcome::Undecodable, QStringLiteral("the page is not valid text in its charset"), status);

    FetchResult result;
    result.outcome = FetchResult::Outcome::Ok;
    result.text = std::move(*text);
    result.httpStatus = status;
    return result;
}

} // namespace platform::web
