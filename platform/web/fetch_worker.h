#pragma once
// The page fetcher's own thread: it runs every transfer side by side in one libcurl multi handle
// and can be woken at any moment, so a new transfer starts, and a cancelled one or the whole worker
// stops, without waiting for the network.
#include "platform/web/curl_transfer.h"

#include <curl/curl.h>

#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace platform::web {

class FetchWorker {
public:
    // Called on the worker's thread with every finished transfer.
    using Deliver = std::function<void(quint64 id, FetchResult result)>;

    explicit FetchWorker(Deliver deliver);
    // Abandons the transfers under way and joins the thread; nothing is delivered after it returns.
    ~FetchWorker();
    FetchWorker(const FetchWorker&) = delete;
    FetchWorker& operator=(const FetchWorker&) = delete;

    void start(TransferRequest request);
    void cancel(quint64 id);

private:
    void run();

    Deliver m_deliver;
    CURLM* m_multi = nullptr;
    std::mutex m_mutex; // guards the three below
    std::vector<TransferRequest> m_incoming;
    std::vector<quint64> m_cancelled;
    bool m_stopping = false;
    std::thread m_thread;
};

} // namespace platform::web
