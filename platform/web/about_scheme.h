#pragma once
// "about:" documents: a pane given "about:" + HTML shows that HTML from an address of its own
// (sorivan-about:pane<N>), so that a link to the page itself (an empty href) loads it again and
// counts as a completed navigation, as the old browser control did.
#include <QString>
#include <QUrl>

class QWebEngineProfile;

namespace platform::web {

// Must run before the QApplication exists.
void registerAboutScheme();
// Serves the documents of this profile's panes.
void installAboutScheme(QWebEngineProfile* profile);

// A new address for a pane's "about:" documents.
QUrl newAboutAddress();
// Sets the HTML that the address serves from now on.
void setAboutDocument(const QUrl& address, const QString& html);
void forgetAboutDocument(const QUrl& address);
bool isAboutAddress(const QUrl& url);

} // namespace platform::web
