#include "tools/democlub/server.h"

#include "tools/democlub/form_data.h"
#include "tools/democlub/http_helpers.h"
#include "tools/democlub/routes.h"

#include <httplib.h>

#include <netinet/in.h>
#include <sys/socket.h>

namespace democlub {

namespace {

constexpr const char* kHost = "127.0.0.1";
// Enough workers that browsers' kept-alive connections and a few stalls do not starve the rest.
constexpr std::size_t kWorkers = 32;

void configure(httplib::Server& http, Club& club, StopSignal& stop)
{
    http.new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
    // An idle kept-alive connection holds its worker this long, and so delays stop() at most this long.
    http.set_keep_alive_timeout(1);
    http.set_payload_max_length(kMaxRequestBody);
    // SO_REUSEADDR only: a second democlub must not share a port that one already listens on.
    http.set_socket_options([](socket_t sock) {
        int yes = 1;
        setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    http.set_error_handler(httplib::Server::HandlerWithResponse([](const httplib::Request&, httplib::Response& res) {
        if (res.body.empty() && res.status == 404)
            sendStatus(res, 404, "Not Found");
        return httplib::Server::HandlerResponse::Handled;
    }));
    http.set_exception_handler([](const httplib::Request&, httplib::Response& res, std::exception_ptr) {
        sendStatus(res, 500, "Internal Server Error");
    });
    addSiteRoutes(http, club, stop);
    addRecordRoutes(http, club);
    addFaultRoutes(http, club, stop);
}

} // namespace

Server::Server() = default;

Server::~Server()
{
    stop();
}

int Server::start(int port)
{
    std::lock_guard lock(m_lifecycle);
    if (m_http)
        return m_port;
    if (port < 0 || port > 65535)
        return 0;
    auto http = std::make_unique<httplib::Server>();
    configure(*http, *this, m_stop);
    const int bound = port == 0 ? http->bind_to_any_port(kHost) : (http->bind_to_port(kHost, port) ? port : -1);
    if (bound <= 0)
        return 0;

    m_stop.reset();
    auto finished = std::make_shared<std::atomic<bool>>(false);
    m_thread = std::thread([server = http.get(), finished] {
        server->listen_after_bind();
        *finished = true;
    });
    // httplib ignores stop() until its accept loop runs, so do not hand back a server that cannot stop yet.
    while (!http->is_running() && !*finished)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    m_http = std::move(http);
    m_port = bound;
    return bound;
}

void Server::stop()
{
    std::lock_guard lock(m_lifecycle);
    if (!m_http)
        return;
    m_stop.raise();
    m_http->stop();
    if (m_thread.joinable())
        m_thread.join();
    m_http.reset();
    m_port = 0;
}

bool Server::isRunning() const
{
    std::lock_guard lock(m_lifecycle);
    return m_http != nullptr;
}

int Server::port() const
{
    return m_port;
}

std::string Server::baseUrl() const
{
    return std::string("http://") + kHost + ":" + std::to_string(m_port);
}

std::string Server::boardUrl() const
{
    return baseUrl() + boardTarget(clubId());
}

std::string Server::requestPageUrl(std::string_view memberId) const
{
    return baseUrl() + std::string(kRequestPagePath) + "?tid=" + percentEncode(memberId);
}

} // namespace democlub
