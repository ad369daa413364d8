#pragma once
// Loopback ports for tests.
#include <QHostAddress>
#include <QTcpServer>

namespace testing_support {

// A loopback port with nothing listening on it (it was free a moment ago).
inline quint16 closedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

} // namespace testing_support
