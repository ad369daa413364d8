#pragma once
// One GET as the page fetcher makes it with libcurl: the handle's options, the body's cap, and the
// reading of the finished transfer into a FetchResult.
#include "platform/web/page_fetcher.h"

#include <curl/curl.h>

#include <optional>
#include <vector>

namespace platform::web {

struct TransferRequest {
    quint64 id = 0;
    QString address;
    QString userAgent;
    std::vector<QByteArray> cookieLines; // Netscape cookie-file lines, matched by the client per hop
    FetchLimits limits;
};

class CurlTransfer {
public:
    explicit CurlTransfer(TransferRequest request);
    ~CurlTransfer();
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    // Prepares the handle; the failure when the client cannot start or refuses an option, since a
    // transfer without its limits, cookies or protocol restriction must not run.
    std::optional<FetchResult> setUp();

    quint64 id() const { return m_request.id; }
    CURL* handle() const { return m_handle; }

    // What the finished transfer amounts to.
    FetchResult finish(CURLcode code);

private:
    FetchResult finishAs(CURLcode code, long status);
    static std::size_t onBody(char* data, std::size_t size, std::size_t count, void* self);

    TransferRequest m_request;
    CURL* m_handle = nullptr;
    QByteArray m_body;
    bool m_overCap = false;
    char m_errorText[CURL_ERROR_SIZE] = {};
};

} // namespace platform::web
