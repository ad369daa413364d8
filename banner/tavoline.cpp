#include "banner/tavoline.h"

#include "banner/page_texts.h"
#include "platform/accessibility/seen_children_accessible.h"
#include "platform/pixels/colour.h"
#include "platform/web/web_pane.h"

#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QShowEvent>

#include <cmath>

namespace tavoline {
namespace {

constexpr int kTwipsPerPixel = 15;

int pixels(double twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); }

QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(pixels(left), pixels(top), pixels(width), pixels(height));
}

QColor systemColour(platform::OleColor colour)
{
    return platform::toQColor(platform::translateColour(colour).value_or(0));
}

bool onlySpaces(const QString& text)
{
    for (QChar c : text) {
        if (c != QLatin1Char(' '))
            return false;
    }
    return true;
}

} // namespace

Tavoline::Tavoline(QWidget* parent)
    : QWidget(parent), picAni(new QFrame(this)), webAni(new platform::web::WebPane(picAni))
{
    resize(pixels(4800), pixels(3600));

    const std::array<const char*, 3> texts = {"Tavoline 움직이는 배너", "GIF 그림을 보여 주고, 누르면 알려 주는 컨트롤",
                                              "주소는 GifFilePath로 정해 주세요"};
    const std::array<int, 3> tops = {150, 420, 690};
    const std::array<int, 3> widths = {2625, 3615, 2625};
    for (std::size_t i = 0; i < m_aboutLabels.size(); ++i) {
        m_aboutLabels[i] = new QLabel(QString::fromUtf8(texts[i]), this);
        m_aboutLabels[i]->setGeometry(twipsRect(150, tops[i], widths[i], 225));
    }
    QFont titleFont(QStringLiteral("굴림"), 9);
    titleFont.setBold(true);
    m_aboutLabels[0]->setFont(titleFont);

    picAni->setGeometry(twipsRect(1830, 1830, 525, 480));
    picAni->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    QPalette palette = picAni->palette();
    palette.setColor(QPalette::Window, systemColour(0x80000005));
    palette.setColor(QPalette::WindowText, systemColour(0x80000008));
    picAni->setPalette(palette);
    picAni->setAutoFillBackground(true);
    picAni->hide();
    picAni->raise(); // over the about labels once it is shown

    webAni->setGeometry(twipsRect(660, 870, 1680, 1620));
    // The about labels are covered once the image shows, and the image is hidden until then: a screen
    // reader gets only what shows.
    platform::exposeOnlySeenChildren(*this);
    platform::exposeOnlySeenChildren(*picAni);
    webAni->setAccessibleName(QStringLiteral("움직이는 배너"));
    connect(webAni, &platform::web::WebPane::NavigateComplete2, this, [this] { webAni_NavigateComplete2(); });
}

float Tavoline::ScaleWidth() const { return static_cast<float>(width() * kTwipsPerPixel); }

float Tavoline::ScaleHeight() const { return static_cast<float>(height() * kTwipsPerPixel); }

void Tavoline::setGifFilePath(const QString& inPath)
{
    // A failure while building or starting the image page falls back to the blank page, which still reports clicks.
    try {
        if (!onlySpaces(inPath)) {
            webAni->Navigate(imagePage(ScaleWidth(), ScaleHeight(), inPath));
            picAni->show();
            return;
        }
    } catch (...) {
    }
    webAni->Navigate(blankPage());
    picAni->show();
}

void Tavoline::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A window restored from the task bar sends spontaneous show events: that is no showing by the host.
    if (event->spontaneous())
        return;
    picAni->setGeometry(0, 0, width(), height());
    picAni->setFrameStyle(QFrame::NoFrame);
    // The pane starts 30 twips above and left of the visible area and reaches 1000 twips beyond it; picAni clips it.
    webAni->setGeometry(pixels(-30), pixels(-30), pixels(ScaleWidth() + 1000), pixels(ScaleHeight() + 1000));
    IgnoreNextNavigate = true;
}

void Tavoline::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (!event->spontaneous())
        picAni->hide();
}

void Tavoline::webAni_NavigateComplete2()
{
    // The host's handler may delete the control.
    const QPointer<Tavoline> alive(this);
    if (!IgnoreNextNavigate)
        emit Click();
    if (alive)
        IgnoreNextNavigate = false;
}

} // namespace tavoline
