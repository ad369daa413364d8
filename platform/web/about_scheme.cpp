#include "platform/web/about_scheme.h"

#include <QBuffer>
#include <QHash>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>

namespace platform::web {
namespace {

const QByteArray kScheme = "sorivan-about";

QHash<QString, QString>& documents()
{
    static QHash<QString, QString> docs;
    return docs;
}

class AboutSchemeHandler : public QWebEngineUrlSchemeHandler {
public:
    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;

    void requestStarted(QWebEngineUrlRequestJob* job) override
    {
        const auto it = documents().constFind(job->requestUrl().path());
        if (it == documents().constEnd()) {
            job->fail(QWebEngineUrlRequestJob::UrlNotFound);
            return;
        }
        auto* buffer = new QBuffer(job);
        buffer->setData(it->toUtf8());
        buffer->open(QIODevice::ReadOnly);
        job->reply("text/html;charset=utf-8", buffer);
    }
};

} // namespace

void registerAboutScheme()
{
    if (QWebEngineUrlScheme::schemeByName(kScheme).name() == kScheme)
        return;
    QWebEngineUrlScheme scheme(kScheme);
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Path);
    // Not secure and not local: like the old about: pages, it may show images from web addresses.
    scheme.setFlags(QWebEngineUrlScheme::CorsEnabled);
    QWebEngineUrlScheme::registerScheme(scheme);
}

void installAboutScheme(QWebEngineProfile* profile)
{
    if (!profile->urlSchemeHandler(kScheme))
        profile->installUrlSchemeHandler(kScheme, new AboutSchemeHandler(profile));
}

QUrl newAboutAddress()
{
    static int next = 0;
    return QUrl(QString::fromLatin1(kScheme) + QStringLiteral(":pane%1").arg(++next));
}

void setAboutDocument(const QUrl& address, const QString& html)
{
    documents().insert(address.path(), html);
}

void forgetAboutDocument(const QUrl& address)
{
    documents().remove(address.path());
}

bool isAboutAddress(const QUrl& url)
{
    return url.scheme().toLatin1() == kScheme;
}

} // namespace platform::web
