#pragma once
// "about:" documents: a pane given "about:" + HTML shows that HTML from an address that carries the
// HTML itself (sorivan-about:<HTML>), so that a link to the page itself (an empty href) loads it again
// and counts as a completed navigation, as the old browser control did. The handler keeps no state, so
// every copy of it, in the program or in a control library, serves every such address.
#include <QString>
#include <QUrl>

class QWebEngineProfile;

namespace platform::web {

// Must run before the QApplication exists.
void registerAboutScheme();
// Serves the "about:" documents of this profile's panes (once per profile).
void installAboutScheme(QWebEngineProfile* profile);

// The address that shows this HTML, and back.
QUrl aboutDocumentAddress(const QString& html);
bool isAboutAddress(const QUrl& url);
QString aboutDocumentHtml(const QUrl& url);

} // namespace platform::web
