#include "platform/web/page_fetcher.h"

#include "platform/web/cookie_jar.h"
#include "platform/web/fetch_worker.h"

namespace platform::web {

PageFetcher::PageFetcher(const CookieJar& cookies, QString userAgent, FetchLimits limits, QObject* parent)
    : QObject(parent)
    , m_cookies(cookies)
    , m_userAgent(std::move(userAgent))
    , m_limits(limits)
{
}

PageFetcher::~PageFetcher()
{
    // The worker is joined before this object goes, so it can never post to a destroyed fetcher;
    // results it posted already are dropped with this object's pending events.
    m_worker.reset();
}

PageFetcher::FetchId PageFetcher::openUrl(const QString& address, QObject* context, Done done)
{
    if (!m_worker) {
        m_worker = std::make_unique<FetchWorker>([this](quint64 id, FetchResult result) {
            QMetaObject::invokeMethod(this, [this, id, result = std::move(result)] { deliver(id, result); }, Qt::QueuedConnection);
        });
    }
    const FetchId id = m_nextId++;
    m_pending.emplace(id, Pending{context ? context : this, std::move(done)});
    // The cookies are read here, on the thread the profile reports them to.
    m_worker->start(TransferRequest{id, address, m_userAgent, m_cookies.netscapeLines(), m_limits});
    return id;
}

void PageFetcher::cancel(FetchId id)
{
    if (m_pending.erase(id) && m_worker)
        m_worker->cancel(id);
}

void PageFetcher::deliver(FetchId id, const FetchResult& result)
{
    const auto found = m_pending.find(id);
    if (found == m_pending.end())
        return;
    Pending pending = std::move(found->second);
    m_pending.erase(found);
    if (pending.done && pending.context)
        pending.done(result);
}

} // namespace platform::web
