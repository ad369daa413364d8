#include "platform/web/curl_transfer.h"

#include "platform/web/content_codings.h"
#include "platform/web/decompression.h"
#include "platform/web/retry_after.h"
#include "platform/web/text_decoding.h"

#include <QDateTime>

namespace platform::web {
namespace {

FetchResult failure(FetchResult::Outcome outcome, QString error, long status = 0, QByteArray body = {})
{
    FetchResult r;
    r.outcome = outcome;
    r.error = std::move(error);
    r.httpStatus = status;
    r.body = std::move(body);
    return r;
}

// Only a failure to make any connection means the site cannot be reached; an answer that breaks
// off or makes no sense came from a site that is there.
FetchResult::Outcome outcomeOf(CURLcode code)
{
    switch (code) {
    case CURLE_COULDNT_CONNECT:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
        return FetchResult::Outcome::Refused;
    case CURLE_OPERATION_TIMEDOUT:
        return FetchResult::Outcome::TimedOut;
    case CURLE_FILESIZE_EXCEEDED:
        return FetchResult::Outcome::TooLarge;
    default:
        return FetchResult::Outcome::Failed;
    }
}

// The values of every line of a header in the final answer, in order.
QList<QByteArray> headerValues(CURL* handle, const char* name)
{
    QList<QByteArray> values;
    struct curl_header* header = nullptr;
    if (curl_easy_header(handle, name, 0, CURLH_HEADER, -1, &header) != CURLHE_OK || !header)
        return values;
    const std::size_t amount = header->amount;
    for (std::size_t i = 0; i < amount; ++i) {
        if (curl_easy_header(handle, name, i, CURLH_HEADER, -1, &header) == CURLHE_OK && header)
            values << QByteArray(header->value);
    }
    return values;
}

// Whether a 206 answer's Content-Range ("bytes 0-<size - 1>/<size>") says its body is the whole page.
bool coversWholeBody(const QList<QByteArray>& contentRange, qsizetype bodySize)
{
    if (contentRange.size() != 1)
        return false;
    const QByteArray range = contentRange.front().trimmed();
    if (!range.toLower().startsWith("bytes "))
        return false;
    const QByteArray span = range.mid(6).trimmed();
    const qsizetype dash = span.indexOf('-');
    const qsizetype slash = span.indexOf('/');
    if (dash <= 0 || slash < dash)
        return false;
    bool firstOk = false, lastOk = false, sizeOk = false;
    const qlonglong first = span.left(dash).toLongLong(&firstOk);
    const qlonglong last = span.mid(dash + 1, slash - dash - 1).toLongLong(&lastOk);
    const qlonglong size = span.mid(slash + 1).toLongLong(&sizeOk);
    return firstOk && lastOk && sizeOk && first == 0 && size == bodySize && last == bodySize - 1;
}

} // namespace

CurlTransfer::CurlTransfer(TransferRequest request)
    : m_request(std::move(request))
{
}

CurlTransfer::~CurlTransfer()
{
    if (m_handle)
        curl_easy_cleanup(m_handle);
}

std::size_t CurlTransfer::onBody(char* data, std::size_t size, std::size_t count, void* self)
{
    auto* t = static_cast<CurlTransfer*>(self);
    const std::size_t n = size * count;
    if (static_cast<std::size_t>(t->m_body.size()) + n > t->m_request.limits.maxBodyBytes) {
        t->m_overCap = true;
        return 0; // stops the transfer
    }
    t->m_body.append(data, static_cast<qsizetype>(n));
    return n;
}

std::optional<FetchResult> CurlTransfer::setUp()
{
    m_handle = curl_easy_init();
    if (!m_handle)
        return failure(FetchResult::Outcome::Failed, QStringLiteral("the HTTP client could not start"));
    CURL* h = m_handle;
    const FetchLimits& limits = m_request.limits;
    const QByteArray url = m_request.address.toUtf8();
    const QByteArray agent = m_request.userAgent.toUtf8();

    const char* refused = nullptr;
    const auto set = [&](CURLoption option, auto value, const char* name) {
        if (!refused && curl_easy_setopt(h, option, value) != CURLE_OK)
            refused = name;
    };
    // The client copies every string it is given.
    set(CURLOPT_URL, url.constData(), "URL");
    // Only web addresses: a pane's address may also be about:, data: or file:, which the fetcher must not read.
    set(CURLOPT_PROTOCOLS_STR, "http,https", "PROTOCOLS_STR");
    set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https", "REDIR_PROTOCOLS_STR");
    set(CURLOPT_FOLLOWLOCATION, 1L, "FOLLOWLOCATION");
    set(CURLOPT_MAXREDIRS, limits.maxRedirects, "MAXREDIRS");
    set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.connectTimeout.count()), "CONNECTTIMEOUT_MS");
    set(CURLOPT_TIMEOUT_MS, static_cast<long>(limits.totalTimeout.count()), "TIMEOUT_MS");
    set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBodyBytes), "MAXFILESIZE_LARGE");
    set(CURLOPT_NOSIGNAL, 1L, "NOSIGNAL");
    set(CURLOPT_USERAGENT, agent.constData(), "USERAGENT");
    // No compression is asked for, and the client undoes none: it would take a compressed body cut
    // before its end for a whole one. A body that comes compressed all the same is undone in finish(),
    // as the panes undo it.
    set(CURLOPT_HTTP_CONTENT_DECODING, 0L, "HTTP_CONTENT_DECODING");
    set(CURLOPT_WRITEFUNCTION, &CurlTransfer::onBody, "WRITEFUNCTION");
    set(CURLOPT_WRITEDATA, static_cast<void*>(this), "WRITEDATA");
    set(CURLOPT_ERRORBUFFER, m_errorText, "ERRORBUFFER");
    // The client's cookie engine matches domain, path, secure flag and expiry on every hop of redirects.
    set(CURLOPT_COOKIEFILE, "", "COOKIEFILE");
    for (const QByteArray& line : m_request.cookieLines)
        set(CURLOPT_COOKIELIST, line.constData(), "COOKIELIST");
    if (refused)
        return failure(FetchResult::Outcome::Failed, QStringLiteral("the HTTP client refused the option %1").arg(QLatin1String(refused)));
    return std::nullopt;
}

FetchResult CurlTransfer::finish(CURLcode code)
{
    CURL* h = m_handle;
    long status = 0;
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
    char* effective = nullptr;
    curl_easy_getinfo(h, CURLINFO_EFFECTIVE_URL, &effective);
    FetchResult result = finishAs(code, status);
    result.address = effective ? QString::fromUtf8(effective) : m_request.address;
    struct curl_header* retryAfter = nullptr;
    if (code == CURLE_OK && curl_easy_header(h, "Retry-After", 0, CURLH_HEADER, -1, &retryAfter) == CURLHE_OK && retryAfter)
        result.retryAfter = retryAfterDelay(retryAfter->value, QDateTime::currentDateTimeUtc());
    return result;
}

FetchResult CurlTransfer::finishAs(CURLcode code, long status)
{
    CURL* h = m_handle;

    if (m_overCap)
        return failure(FetchResult::Outcome::TooLarge,
                       QStringLiteral("the page is larger than %1 bytes").arg(m_request.limits.maxBodyBytes), status);
    if (code != CURLE_OK)
        return failure(outcomeOf(code), QString::fromUtf8(*m_errorText ? m_errorText : curl_easy_strerror(code)), status,
                       std::move(m_body));
    // A redirect without a target, a bare interim answer or "not modified" is no page either.
    if (status < 200 || status > 299)
        return failure(FetchResult::Outcome::HttpError, QStringLiteral("the server answered %1").arg(status), status,
                       std::move(m_body));

    // Answers the panes would not show as a whole page are no page here either.
    const QList<QByteArray> transferCodings = headerValues(h, "Transfer-Encoding");
    long version = 0;
    curl_easy_getinfo(h, CURLINFO_HTTP_VERSION, &version);
    if (!transferCodings.isEmpty() && (version == CURL_HTTP_VERSION_1_0 || !onlyChunkedTransfer(transferCodings)))
        return failure(FetchResult::Outcome::Failed, QStringLiteral("the page came with the transfer coding \"%1\", which the browser does not undo")
                                                         .arg(QString::fromLatin1(transferCodings.join(", "))),
                       status, std::move(m_body));
    if (status == 206 && !coversWholeBody(headerValues(h, "Content-Range"), m_body.size()))
        return failure(FetchResult::Outcome::HttpError, QStringLiteral("the server answered 206 with only part of the page"), status,
                       std::move(m_body));
    const QList<QByteArray> contentCodingNames = headerValues(h, "Content-Encoding");
    const std::optional<std::vector<ContentCoding>> codings = contentCodings(contentCodingNames);
    if (!codings)
        return failure(FetchResult::Outcome::Failed, QStringLiteral("the page came in the coding \"%1\", which the browser does not undo")
                                                         .arg(QString::fromLatin1(contentCodingNames.join(", "))),
                       status, std::move(m_body));
    Decompressed plain = undoContentCodings(m_body, *codings, m_request.limits.maxBodyBytes);
    if (plain.outcome != Decompressed::Outcome::Ok)
        return failure(plain.outcome == Decompressed::Outcome::TooLarge ? FetchResult::Outcome::TooLarge : FetchResult::Outcome::Failed,
                       plain.error, status, std::move(m_body));

    char* contentType = nullptr;
    curl_easy_getinfo(h, CURLINFO_CONTENT_TYPE, &contentType);
    DecodedPage page = decodeBody(plain.body, contentType ? QByteArrayView(contentType) : QByteArrayView());
    FetchResult result;
    result.outcome = FetchResult::Outcome::Ok;
    result.text = std::move(page.text);
    result.encoding = std::move(page.encoding);
    result.body = std::move(plain.body);
    result.httpStatus = status;
    return result;
}

} // namespace platform::web
