/*
 * Serves registered pages over HTTP from a loopback server on a free port. Each connection buffers
 * its bytes until the end of the headers, then answer looks the path up and writes a 404 at once
 * or a 200 after the page's delay, closing the connection either way. Every 200 is added to the
 * log and passed to onLog.
 */
#include "tests/support/browser_test_site.h"

#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

#include <utility>

namespace testing_support {

TestSite::TestSite()
{
    // Port 0 lets the system pick a free port, which url reads back.
    m_server.listen(QHostAddress::LocalHost, 0);
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            auto* request = new QByteArray;
            // The buffer belongs to no object, so it is deleted along with the socket.
            connect(socket, &QObject::destroyed, [request] { delete request; });
            connect(socket, &QTcpSocket::readyRead, this, [this, socket, request] {
                request->append(socket->readAll());
                // Only the headers are awaited; any body is ignored, and std::exchange empties the
                // buffer so the next request starts fresh.
                if (request->contains("\r\n\r\n"))
                    answer(socket, std::exchange(*request, {}));
            });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

void TestSite::page(const QString& path, const QByteArray& body, const QByteArray& contentType, int delayMs)
{
    m_pages.insert(path, {body, contentType, delayMs});
}

QString TestSite::url(const QString& path) const
{
    return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path);
}

void TestSite::answer(QTcpSocket* socket, const QByteArray& request)
{
    const QList<QByteArray> requestLine = request.left(request.indexOf("\r\n")).split(' ');
    // QUrl::path drops a query, so "/a.html?x=1" finds "/a.html"; a request line without a target
    // gives an empty path and a 404.
    const QString path = requestLine.size() >= 2 ? QUrl(QString::fromLatin1(requestLine[1])).path() : QString();
    const auto found = m_pages.constFind(path);
    if (found == m_pages.constEnd()) {
        socket->write("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        socket->disconnectFromHost();
        return;
    }
    // A copy, so pages registered or replaced before the timer fires do not change this answer.
    const Page page = *found;
    // Held back on a timer of the socket's own: a request the browser gives up is never answered.
    QTimer::singleShot(page.delayMs, socket, [this, socket, path, page] {
        // A connection already closed is skipped and leaves nothing in the log.
        if (socket->state() != QAbstractSocket::ConnectedState)
            return;
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: " + page.contentType + "\r\nContent-Length: "
                      + QByteArray::number(page.body.size()) + "\r\nCache-Control: no-store\r\nConnection: close\r\n\r\n"
                      + page.body);
        socket->disconnectFromHost();
        const QString entry = QStringLiteral("served ") + path;
        m_log << entry;
        if (onLog)
            onLog(entry);
    });
}

QByteArray tinyGif()
{
    return QByteArray::fromBase64("R0lGODlhAQABAIAAAAAAAP///yH5BAEAAAAALAAAAAABAAEAAAIBRAA7");
}

} // namespace testing_support
