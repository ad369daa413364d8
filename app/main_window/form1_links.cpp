// Links to the club, the blog and the advertiser, and the advertising area.
#include "app/links/advertising_draw.h"
#include "app/links/link_addresses.h"
#include "app/main_window/form1.h"
#include "app/main_window/swallow.h"
#include "app/main_window/twips.h"
#include "banner/tavoline_ids.h"
#include "platform/components/component_loader.h"
#include "platform/desktop/message_box.h"
#include "platform/desktop/messages.h"
#include "platform/desktop/url_opener.h"
#include "platform/web/web_pane.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QPointer>
#include <QStandardPaths>
#include <QUrl>

#include <functional>

namespace app {
namespace {

// The banner is bound late, by name: this relay gives its Click signal a slot to connect to.
class BannerClickRelay : public QObject {
    Q_OBJECT
public:
    BannerClickRelay(QObject* parent, std::function<void()> onClick) : QObject(parent), m_onClick(std::move(onClick)) {}

public slots:
    void click() { m_onClick(); }

private:
    std::function<void()> m_onClick;
};

// How to register the banner library, named as it lies beside this program: installed, or in its build tree.
QString bannerRegistrationHint()
{
    const QDir programs(QCoreApplication::applicationDirPath());
    const QString installed = QDir::cleanPath(programs.filePath(QStringLiteral(SORIVAN_BIN_TO_BANNER_LIBRARY)));
    if (QFileInfo(installed).isFile()) {
        // By name when the installation's regcomponent is the one on the PATH.
        const QString beside = programs.filePath(QStringLiteral("regcomponent"));
        const QString onPath = QStandardPaths::findExecutable(QStringLiteral("regcomponent"));
        const QString command = QFileInfo(onPath).canonicalFilePath() == QFileInfo(beside).canonicalFilePath()
                                    ? QStringLiteral("regcomponent") : beside;
        return QStringLiteral("register it for every user with (as root): %1 --system %2\n"
                              "  or for you alone with: %1 %2").arg(command, installed);
    }
    const QString built = QDir::cleanPath(programs.filePath(QStringLiteral("../banner/libtavoline.so")));
    const QString builtCommand = QDir::cleanPath(programs.filePath(QStringLiteral("../tools/regcomponent/regcomponent")));
    if (QFileInfo(built).isFile() && QFileInfo(builtCommand).isFile())
        return QStringLiteral("register it with: %1 %2").arg(builtCommand, built);
    return QStringLiteral("register the banner library with: regcomponent <path to libtavoline.so>");
}

bool offersBannerMembers(const QWidget& control)
{
    const QMetaObject* meta = control.metaObject();
    const QByteArray setter = QByteArray(tavoline::kGifFilePathSetter) + "(QString)";
    return meta->indexOfMethod(setter.constData()) >= 0
        && meta->indexOfSignal(tavoline::kClickSignature) >= 0;
}

// Opens an address in the system's own browser. When no browser can be started, a box shows the
// address so that the user can copy it; the window may be gone by the time the system gives up.
void openLink(Form1* window, const QString& address)
{
    platform::openInSystemBrowser(QUrl(address), [window = QPointer<Form1>(window), address] {
        platform::showMessageBox({window, Form1::kTitle,
                                  QStringLiteral("웹 브라우저를 열지 못했어요.\n"
                                                 "아래 주소를 복사해서 브라우저에서 열어 주세요.\n\n")
                                      + address,
                                  platform::MessageIcon::Exclamation});
    });
}

} // namespace

void Form1::createBanner()
{
    platform::components::ControlCreation created = platform::components::createControl(
        QLatin1String(tavoline::kClassId), QLatin1String(tavoline::kInterfaceId), Frame1);
    if (created.control && !offersBannerMembers(*created.control)) {
        delete created.control;
        created = {nullptr, QStringLiteral("the control registered as %1 lacks GifFilePath or Click").arg(QLatin1String(tavoline::kProgId))};
    }
    if (!created.control) {
        qCWarning(sorivanLog, "the banner cannot be shown, the advertising page takes its place: %s\n  %s",
                  qPrintable(created.error), qPrintable(bannerRegistrationHint()));
        return;
    }
    ee1 = created.control;
    ee1->setObjectName(QStringLiteral("ee1"));
    ee1->setGeometry(twipsRect(1800, 1800, 1800, 3600)); // over ad1 when both stay visible
    auto* relay = new BannerClickRelay(this, [this] { ee1_Click(); });
    connect(ee1, SIGNAL(Click()), relay, SLOT(click()));
}

void Form1::advertisingStartUpFirst()
{
    // The banner was created with the window; when that failed, its place is the advertising pane's.
    if (!ee1)
        return;
    QMetaObject::invokeMethod(ee1, tavoline::kGifFilePathSetter, Qt::DirectConnection,
                              Q_ARG(QString, m_settings.bannerImageUrl));
}

void Form1::setAdvertisingRandom(std::function<double()> draw)
{
    m_advertisingRandom = std::move(draw);
}

void Form1::advertisingStartUpRest()
{
    swallowFailure([&] { ad1->Navigate2(m_settings.adPageUrl); });
    double r = 0;
    if (m_advertisingRandom) {
        r = m_advertisingRandom();
    } else {
        links::AdvertisingRandom random;
        random.reseedFromClock();
        r = random.next();
    }
    const links::AdvertisingVisibility visibility = links::visibilityForDraw(links::advertisingDraw(r));
    // Without a banner the advertising pane stays, whatever the draw.
    if (!ee1)
        return;
    if (visibility.banner)
        ee1->setVisible(*visibility.banner);
    if (visibility.pane)
        ad1->setVisible(*visibility.pane);
}

void Form1::FFC_Click()
{
    openLink(this, links::clubHomeLink(m_settings));
}

void Form1::Blog_Click()
{
    openLink(this, links::blogLink(m_settings));
}

void Form1::ee1_Click()
{
    // The banner raises Click by itself once when its page loads while it has never been shown: that
    // happens only when the draw hid it, and a hidden banner opens nothing.
    if (ee1 && !ee1->isHidden())
        openLink(this, links::bannerLandingLink(m_settings));
}

void Form1::ad1_NavigateComplete2()
{
    swallowFailure([&] { ad1->setBodyScroll(QStringLiteral("no")); });
    swallowFailure([&] { ad1->setBodyStyleBorder(0); });
}

} // namespace app

#include "form1_links.moc"
