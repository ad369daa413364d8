/*
 * Drives every page transfer from one background thread around a single libcurl multi handle.
 * start and cancel only queue an entry under the mutex and wake the thread. Each round of run
 * takes both queues, drops cancelled transfers, adds new ones, advances them all and passes each
 * finished result to the deliver callback. Stopping, waking and joining the thread all come before
 * the multi handle is freed.
 */
#include "platform/web/fetch_worker.h"

#include <algorithm>
#include <map>
#include <memory>

namespace platform::web {
namespace {

void initialiseCurlOnce()
{
    static std::once_flag once;
    // call_once makes libcurl's process-wide setup run once, even if workers are built on several
    // threads at the same time.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

FetchResult clientFailure()
{
    FetchResult r;
    r.outcome = FetchResult::Outcome::Failed;
    r.error = QStringLiteral("the HTTP client could not start the transfer");
    return r;
}

} // namespace

FetchWorker::FetchWorker(Deliver deliver)
    : m_deliver(std::move(deliver))
{
    initialiseCurlOnce();
    // This may be null; the thread is still started, and run then returns at once.
    m_multi = curl_multi_init();
    m_thread = std::thread([this] { run(); });
}

FetchWorker::~FetchWorker()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    if (m_multi)
        curl_multi_wakeup(m_multi);
    // The join comes before the cleanup because the thread uses the multi handle until run
    // returns.
    m_thread.join();
    if (m_multi)
        curl_multi_cleanup(m_multi);
}

void FetchWorker::start(TransferRequest request)
{
    if (!m_multi) {
        // Without a multi handle, the failure is delivered at once on the calling thread, not the
        // worker's.
        m_deliver(request.id, clientFailure());
        return;
    }
    {
        std::lock_guard lock(m_mutex);
        m_incoming.push_back(std::move(request));
    }
    curl_multi_wakeup(m_multi);
}

void FetchWorker::cancel(quint64 id)
{
    {
        std::lock_guard lock(m_mutex);
        m_cancelled.push_back(id);
    }
    if (m_multi)
        curl_multi_wakeup(m_multi);
}

void FetchWorker::run()
{
    if (!m_multi)
        return;
    std::map<CURL*, std::unique_ptr<CurlTransfer>> active;
    const auto drop = [&](auto it) {
        curl_multi_remove_handle(m_multi, it->first);
        return active.erase(it);
    };

    for (;;) {
        std::vector<TransferRequest> incoming;
        std::vector<quint64> cancelled;
        {
            std::lock_guard lock(m_mutex);
            if (m_stopping)
                break;
            incoming.swap(m_incoming);
            cancelled.swap(m_cancelled);
        }
        for (quint64 id : cancelled) {
            const auto found = std::find_if(active.begin(), active.end(), [id](const auto& a) { return a.second->id() == id; });
            if (found != active.end())
                drop(found);
            // The id is also removed from this round's new requests, so a transfer cancelled
            // before the thread woke never starts. A cancelled transfer is never delivered.
            std::erase_if(incoming, [id](const TransferRequest& r) { return r.id == id; });
        }
        for (TransferRequest& request : incoming) {
            auto transfer = std::make_unique<CurlTransfer>(std::move(request));
            std::optional<FetchResult> refused = transfer->setUp();
            if (!refused && curl_multi_add_handle(m_multi, transfer->handle()) != CURLM_OK)
                refused = clientFailure();
            if (refused) {
                // A request that fails its setup or cannot join the multi handle is answered at
                // once and never becomes active.
                m_deliver(transfer->id(), std::move(*refused));
                continue;
            }
            CURL* handle = transfer->handle();
            active.emplace(handle, std::move(transfer));
        }

        int running = 0;
        curl_multi_perform(m_multi, &running);
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(m_multi, &queued)) {
            if (message->msg != CURLMSG_DONE)
                continue;
            const auto found = active.find(message->easy_handle);
            if (found == active.end())
                continue;
            const CURLcode code = message->data.result;
            FetchResult result = found->second->finish(code);
            // The id is read before drop, because drop destroys the transfer.
            const quint64 id = found->second->id();
            drop(found);
            m_deliver(id, std::move(result));
        }
        // Sleeps until a socket is ready, a timer of the client is due or start/cancel/stop wakes it.
        curl_multi_poll(m_multi, nullptr, 0, 1000, nullptr);
    }

    // Transfers still running at stop, and requests queued after the last round, are never
    // delivered.
    for (auto it = active.begin(); it != active.end();)
        it = drop(it);
}

} // namespace platform::web
