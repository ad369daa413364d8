#include "platform/web/about_scheme.h"

#include <QBuffer>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>

namespace platform::web {
namespace {

const QByteArray kScheme = "sorivan-about";

class AboutSchemeHandler : public QWebEngineUrlSchemeHandler {
public:
    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;

    void requestStarted(QWebEngineUrlRequestJob* job) override
    {
        auto* buffer = new QBuffer(job);
        buffer->setData(aboutDocumentHtml(job->requestUrl()).toUtf8());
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

QUrl aboutDocumentAddress(const QString& html)
{
    // Every character outside the unreserved set is percent-encoded, so the HTML comes back unchanged.
    return QUrl::fromEncoded(kScheme + ':' + QUrl::toPercentEncoding(html));
}

bool isAboutAddress(const QUrl& url)
{
    return url.scheme().toLatin1() == kScheme;
}

QString aboutDocumentHtml(const QUrl& url)
{
    return QUrl::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
}

} // namespace platform::web
