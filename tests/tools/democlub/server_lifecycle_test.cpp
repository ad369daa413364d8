// Starting and stopping: free ports, loopback only, and a stop that does not wait for stalled answers.
#include "democlub_fixture.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <future>
#include <thread>

namespace democlub_test {
namespace {

using namespace std::chrono_literals;

// Whether a TCP connection to address:port is accepted.
bool connects(const char* address, int port)
{
    // The socket is closed whether or not the connection succeeded.
    const int sock = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in target{};
    target.sin_family = AF_INET;
    // The port must be in network byte order.
    target.sin_port = htons(static_cast<std::uint16_t>(port));
    ::inet_pton(AF_INET, address, &target.sin_addr);
    const bool ok = ::connect(sock, reinterpret_cast<sockaddr*>(&target), sizeof target) == 0;
    ::close(sock);
    return ok;
}

TEST(DemoclubServer, PortZeroPicksDistinctFreePortsAndRestartWorks)
{
    democlub::Server first;
    democlub::Server second;
    const int a = first.start(0);
    const int b = second.start(0);
    ASSERT_GT(a, 0);
    ASSERT_GT(b, 0);
    EXPECT_NE(a, b);
    // Starting a server that is already running keeps its port and does not bind again.
    EXPECT_EQ(first.start(0), a) << "starting a running server keeps its port";
    EXPECT_EQ(first.baseUrl(), "http://127.0.0.1:" + std::to_string(a));

    first.stop();
    EXPECT_FALSE(first.isRunning());
    // After stop, nothing accepts connections on the old port.
    EXPECT_FALSE(connects("127.0.0.1", a));
    // The same object can be started again after stop and then serves pages.
    const int again = first.start(0);
    ASSERT_GT(again, 0);
    httplib::Client client("127.0.0.1", again);
    auto response = client.Get("/blog/");
    ASSERT_TRUE(response);
    EXPECT_EQ(response->status, 200);
}

TEST(DemoclubServer, ListensOnlyOn127001)
{
    democlub::Server server;
    const int port = server.start(0);
    ASSERT_GT(port, 0);
    EXPECT_TRUE(connects("127.0.0.1", port));
    EXPECT_FALSE(connects("127.0.0.2", port)) << "bound beyond 127.0.0.1";
}

TEST(DemoclubServer, ABusyPortIsNotShared)
{
    democlub::Server first;
    democlub::Server second;
    const int port = first.start(0);
    ASSERT_GT(port, 0);
    // start returns 0 when the port is taken, and the server is left not running.
    EXPECT_EQ(second.start(port), 0);
    EXPECT_FALSE(second.isRunning());
}

// One way of stalling an answer: how the server is set up, the request that stalls, and how to see
// that the server has it.
struct StallCase {
    const char* name;
    std::function<void(democlub::Server&)> setUp;
    std::function<httplib::Result(httplib::Client&)> request;
    // Whether the server has the request in hand; empty when nothing shows it.
    std::function<bool(const democlub::Server&)> arrived;
};

class StopWhileStalled : public ::testing::TestWithParam<StallCase> {};

TEST_P(StopWhileStalled, StopCutsTheWaitShort)
{
    democlub::Server server;
    GetParam().setUp(server);
    const int port = server.start(0);
    ASSERT_GT(port, 0);

    // The read timeout is 700 s, longer than the 600 s stall, so only the stop can end the wait
    // before the 60 s bounds below run out.
    auto answered = std::async(std::launch::async, [&] {
        httplib::Client client("127.0.0.1", port);
        client.set_read_timeout(700, 0);
        return GetParam().request(client);
    });
    const auto& arrived = GetParam().arrived;
    // The test waits up to 3000 × 10 ms = 30 s for the request to arrive. The plain stall shows
    // nothing, so it just waits 300 ms.
    if (arrived) {
        for (int i = 0; i < 3000 && !arrived(server); ++i)
            std::this_thread::sleep_for(10ms);
    } else {
        std::this_thread::sleep_for(300ms);
    }

    // The wait is ten minutes: a stop that waited for it would never finish within this bound.
    auto stopped = std::async(std::launch::async, [&] { server.stop(); });
    ASSERT_EQ(stopped.wait_for(60s), std::future_status::ready) << "stop() waited for the stalled answer";
    ASSERT_EQ(answered.wait_for(60s), std::future_status::ready);
    const httplib::Result result = answered.get();
    // Status 503 is checked only where the row can show that the request had arrived.
    if (arrived && arrived(server)) { // the request was in hand: its wait ended in a refusal, not an answer
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, 503);
    }
}

// The plain stall asks the server itself to wait. The other two delay the page and the submission
// for 600000 ms, which is ten minutes.
INSTANTIATE_TEST_SUITE_P(
    Waits, StopWhileStalled,
    ::testing::Values(
        StallCase{"Stall", [](democlub::Server&) {},
                  [](httplib::Client& c) { return c.Get("/test/stall?ms=600000"); },
                  nullptr},
        StallCase{"DelayedRequestPage", [](democlub::Server& s) { s.setResponseDelayMs(600000); },
                  [](httplib::Client& c) { return c.Get("/main2/ui/contact_pop.asp?tid=1"); },
                  [](const democlub::Server& s) { return !s.visits().empty(); }},
        StallCase{"DelayedSubmission", [](democlub::Server& s) { s.setResponseDelayMs(600000); },
                  [](httplib::Client& c) {
                      return c.Post("/main2/ui/contact_ok.asp", "tid=1", "application/x-www-form-urlencoded");
                  },
                  [](const democlub::Server& s) { return !s.submissions().empty(); }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace democlub_test
