#pragma once
// The addresses and club identifier the main window works with. Paths and query keys are fixed here;
// hosts and values are settings, built in at build time (tests make their own).
#include <QString>
#include <QUrl>

namespace app {

struct Settings {
    QString clubHost;        // host of the club pages, may carry a port ("club.example:8080")
    QString mainHost;        // host of the friend-request page
    QString clubId;          // a number
    QString blogUrl;         // the maker's blog
    QString adPageUrl;       // the advertising page shown in ad1
    QString adLandingUrl;    // the advertiser's landing page; its query key "ad" carries the affiliate code
    QString bannerImageUrl;  // the animated GIF of the banner

    // The values this build was made with.
    static Settings builtIn();
    // Every address on one loopback port, as the demo club serves them.
    static Settings forLocalClub(quint16 port);

    QString boardListAddress() const;
    // The friend-request page of a member; the ID is percent-encoded so that it cannot change the query.
    QString friendRequestAddress(const QString& memberId) const;
    QString clubHomeAddress() const;
};

} // namespace app
