#pragma once
// The client's connection under a request, for answers the HTTP library cannot give: closing it
// without a word, and noticing that the client went away before its answer.
#include <string>

namespace democlub {

class Connection {
public:
    // The socket of the connection between these two ends, found among the process's open files;
    // an unknown one when it has gone.
    Connection(const std::string& peerAddress, int peerPort, int localPort);

    bool known() const { return m_socket >= 0; }
    // The client has closed its side (or the connection is gone).
    bool clientGone() const;
    // Closes the connection without an answer, as a server that fell over mid-request.
    void drop() const;

private:
    int m_socket = -1;
};

} // namespace democlub
