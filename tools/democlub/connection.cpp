/*
 * Finds the socket under an HTTP request by scanning the process's open descriptors for the one
 * whose IPv4 ends match the local port and the peer's address and port. It then uses that socket
 * directly: a zero-wait poll tells whether the client hung up, and shutdown cuts the connection
 * with no answer. When nothing matches, clientGone reports the client as gone and drop does
 * nothing.
 */
#include "tools/democlub/connection.h"

#include <arpa/inet.h>
#include <dirent.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <cstdlib>

namespace democlub {
namespace {

// Only the local port is compared, not the local address; descriptors that are not connected IPv4
// sockets fail a check and are skipped.
bool isEnd(int socket, int localPort, const in_addr& peer, int peerPort)
{
    sockaddr_in local{};
    socklen_t length = sizeof local;
    if (getsockname(socket, reinterpret_cast<sockaddr*>(&local), &length) != 0 || local.sin_family != AF_INET
        || ntohs(local.sin_port) != localPort)
        return false;
    sockaddr_in remote{};
    length = sizeof remote;
    return getpeername(socket, reinterpret_cast<sockaddr*>(&remote), &length) == 0 && remote.sin_family == AF_INET
        && ntohs(remote.sin_port) == peerPort && remote.sin_addr.s_addr == peer.s_addr;
}

} // namespace

Connection::Connection(const std::string& peerAddress, int peerPort, int localPort)
{
    in_addr peer{};
    if (inet_pton(AF_INET, peerAddress.c_str(), &peer) != 1)
        return;
    // A connected socket's two ends name it uniquely while it is open.
    DIR* folder = opendir("/proc/self/fd");
    if (!folder)
        return;
    while (const dirent* entry = readdir(folder)) {
        char* end = nullptr;
        const long fd = std::strtol(entry->d_name, &end, 10);
        // Names that are not all digits, such as "." and "..", are skipped, as is the directory's
        // own descriptor.
        if (end != entry->d_name && *end == '\0' && fd != dirfd(folder) && isEnd(static_cast<int>(fd), localPort, peer, peerPort)) {
            m_socket = static_cast<int>(fd);
            break;
        }
    }
    closedir(folder);
}

bool Connection::clientGone() const
{
    if (m_socket < 0)
        return true;
    pollfd p{m_socket, POLLIN | POLLRDHUP, 0};
    if (poll(&p, 1, 0) <= 0)
        return false;
    if (p.revents & (POLLRDHUP | POLLHUP | POLLERR))
        return true;
    char byte = 0;
    // A peek that reads zero bytes is an orderly end of stream; pending data or an error counts as
    // still connected, and MSG_PEEK leaves any data for the reader.
    return recv(m_socket, &byte, 1, MSG_PEEK | MSG_DONTWAIT) == 0;
}

void Connection::drop() const
{
    if (m_socket >= 0)
        shutdown(m_socket, SHUT_RDWR);
}

} // namespace democlub
