#pragma once
// democlub's HTTP server on 127.0.0.1: the club site, its records and its fault pages, served from
// background threads. The club's state and settings are those of Club, callable while it runs.
#include "tools/democlub/club.h"
#include "tools/democlub/stop_signal.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace httplib {
class Server;
}

namespace democlub {

class Server : public Club {
public:
    Server();
    ~Server();
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    // Listens on 127.0.0.1:port (0 picks a free port) and returns the bound port, or 0 when the port
    // cannot be bound. Starting a running server returns its port.
    int start(int port = 0);
    // Closes the port, cuts short stalls and delays in progress and joins every thread.
    void stop();

    bool isRunning() const;
    int port() const;
    // "http://127.0.0.1:PORT"
    std::string baseUrl() const;
    // Full address of the board list page of the current club.
    std::string boardUrl() const;
    // Full address of the friend-request page of a member, the ID percent-encoded.
    std::string requestPageUrl(std::string_view memberId) const;

private:
    mutable std::mutex m_lifecycle;
    std::unique_ptr<httplib::Server> m_http;
    std::thread m_thread;
    std::atomic<int> m_port{0};
    StopSignal m_stop;
};

} // namespace democlub
