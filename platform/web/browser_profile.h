#pragma once
// The one browser profile all panes share, with the cookie jar that mirrors it for the page fetcher.
#include <QString>

class QWebEngineProfile;

namespace platform::web {

class CookieJar;

// The shared profile, made on first use (persistent, under the user's data directory).
QWebEngineProfile* sharedProfile();
// The cookies of the shared profile, kept up to date from its cookie store.
const CookieJar& sharedCookieJar();
// The User-Agent the panes send.
QString sharedUserAgent();

} // namespace platform::web
