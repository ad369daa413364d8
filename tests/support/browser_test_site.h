#pragma once
// A small web site on 127.0.0.1 for the browser tests: fixed pages by path, each of which may be held back
// for a while as a slow server would, and a log of every answer sent, in order.
#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTcpServer>

#include <functional>

namespace testing_support {

class TestSite : public QObject {
public:
    TestSite();

    // Serves body with this content type at path ("/page.html"), delayMs after the request has arrived.
    void page(const QString& path, const QByteArray& body, const QByteArray& contentType = "text/html; charset=utf-8",
              int delayMs = 0);
    QString url(const QString& path) const;

    // "served <path>" for every answer written, in order; other paths (a favicon, say) get 404 unlogged.
    const QStringList& log() const { return m_log; }
    // Called with each entry as it is logged, so that a test can interleave its own.
    std::function<void(const QString&)> onLog;
    int servedCount(const QString& path) const { return m_log.count(QStringLiteral("served ") + path); }

private:
    struct Page {
        QByteArray body;
        QByteArray contentType;
        int delayMs = 0;
    };
    void answer(class QTcpSocket* socket, const QByteArray& request);

    QTcpServer m_server;
    QHash<QString, Page> m_pages;
    QStringList m_log;
};

// One small GIF image.
QByteArray tinyGif();

} // namespace testing_support
