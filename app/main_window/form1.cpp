#include "app/main_window/form1.h"

#include "app/main_window/list_box.h"
#include "app/main_window/stored_button_settings.h"
#include "app/main_window/text_buffer.h"
#include "app/main_window/twips.h"
#include "app/main_window/request_page_check.h"
#include "app/request_run/request_run.h"
#include "app/request_run/run_record.h"
#include "controls/glossbutton/gloss_button_p.h"
#include "platform/desktop/fonts.h"
#include "platform/web/browser_profile.h"
#include "platform/web/page_fetcher.h"
#include "platform/web/web_pane.h"

#include <QAction>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>

namespace app {
namespace {

// The window's client area: 8865 x 6465 twips.
constexpr int kClientWidth = 591;
constexpr int kClientHeight = 431;

// The container of the buttons is Frame1, whose BackColor is the system button-face colour.
constexpr platform::OleColor kFrameBackColor = 0x8000000F;

QFont gulimBold()
{
    QFont f(QStringLiteral("굴림"), 9);
    f.setBold(true);
    return f;
}

template <typename W>
W* place(W* widget, const char* name, const QRect& geometry)
{
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(geometry);
    return widget;
}

QTimer* makeTimer(QObject* parent, const char* name, std::chrono::milliseconds interval)
{
    auto* timer = new QTimer(parent);
    timer->setObjectName(QString::fromLatin1(name));
    timer->setInterval(interval);
    timer->setSingleShot(false);
    return timer;
}

} // namespace

const QString Form1::kTitle = QStringLiteral("파롬 일촌 맺기 프로그램");

const QString Form1::kWelcomePage = QStringLiteral(
    "<br><br><br><br><center><b>안녕하세요~</b><br><br>아직 부족한점이 많지만<br>이용해주셔셔 감사드립니다.<br><br>"
    "프로그램 오작동 및 에러는<br> 댓글이나 쪽지로 알려주세요.<br><br><br>다른 펠모 일촌맺기 프로그램 문의는<br>"
    "블로그로 연락부탁드려요.<br><br><br><b><font color='Blue'>제작 : 토비락's<br>프로그래밍 블로그<br>");

Form1::Form1(Settings settings, TimerIntervals intervals, QWidget* parent)
    : QMainWindow(parent)
    , m_settings(std::move(settings))
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(kTitle);
    setWindowIcon(QIcon(QStringLiteral(":/sorivan/resources/sorivan.png")));
    // A fixed single border: no maximize button, no resizing.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    platform::installFontSubstitutions();
    setFont(QFont(QStringLiteral("굴림"), 9));

    createMenu();
    createControls(intervals);
    createRequestRun(intervals.pageLoadLimit);
    loadButtons();
    createBanner();
    describeForScreenReaders();

    const int height = kClientHeight + menuBar()->sizeHint().height();
    setFixedSize(kClientWidth, height);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        move(available.center() - QPoint(kClientWidth / 2, height / 2));
    }
}

Form1::~Form1()
{
    // The window closes after the host part of this object has gone: the buttons must not ask it anything then.
    endHosting();
    // Nothing may answer into a window whose members are going: its controls' events are cut off,
    // the timers stop, and the run, its check and the fetcher's transfers end before the rest goes.
    for (QObject* child : findChildren<QObject*>())
        child->disconnect(this);
    for (QTimer* timer : {Timer1, Timer2, Timer3})
        timer->stop();
    m_run.reset();
    delete m_requestPage;
    m_requestPage = nullptr;
    delete Inet1;
    Inet1 = nullptr;
}

QString Form1::welcomePage() const
{
    return kWelcomePage + m_settings.blogUrl + QStringLiteral("</b></font></center>");
}

void Form1::createMenu()
{
    FFC = new QAction(QStringLiteral("파롬 클럽"), this);
    FFC->setObjectName(QStringLiteral("FFC"));
    Blog = new QAction(QStringLiteral("제작자 블로그"), this);
    Blog->setObjectName(QStringLiteral("Blog"));
    menuBar()->addAction(FFC);
    menuBar()->addAction(Blog);
    connect(FFC, &QAction::triggered, this, [this] { FFC_Click(); });
    connect(Blog, &QAction::triggered, this, [this] { Blog_Click(); });
}

void Form1::createControls(const TimerIntervals& intervals)
{
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(kClientWidth, kClientHeight);
    setCentralWidget(client);

    Picture2 = place(new QFrame(client), "Picture2", twipsRect(120, 120, 4815, 6255));
    w2 = place(new platform::web::WebPane(Picture2), "w2", twipsRect(-360, -360, 5895, 7455));

    Frame1 = place(new QGroupBox(client), "Frame1", twipsRect(5040, 120, 3735, 6255));
    Frame1->setFont(gulimBold());
    QFont plain = font();
    plain.setBold(false); // explicit, so that Frame1's bold does not pass down

    Command1 = place(new controls::GlossButton(*this, Frame1), "Command1", twipsRect(120, 240, 3495, 615));
    Label3 = place(new QLabel(QStringLiteral("［일촌명 지정］"), Frame1), "Label3", twipsRect(120, 960, 1440, 180));
    GlossButton1 = place(new controls::GlossButton(*this, Frame1), "GlossButton1", twipsRect(1800, 960, 1815, 735));
    Text2 = place(new QLineEdit(QStringLiteral("파롬"), Frame1), "Text2", twipsRect(120, 1200, 1455, 285));
    Text1 = place(new QLineEdit(QStringLiteral("파롬"), Frame1), "Text1", twipsRect(120, 1560, 1455, 285));
    Label1 = place(new QLabel(QStringLiteral("［ 파 롬 ］"), Frame1), "Label1", twipsRect(240, 1920, 1275, 180));
    List1 = place(new ListBox(Frame1), "List1", twipsRect(120, 2160, 1575, 3180));
    ad1 = place(new platform::web::WebPane(Frame1), "ad1", twipsRect(1800, 1800, 1800, 3600));
    // Three lines in 540 twips: lines 12 pixels apart, as the design's 9-point Gulim sets them.
    Label2 = place(new QLabel(QStringLiteral("<p style='margin:0; line-height:12px; -qt-line-height-type:fixed'>제작 : 토비락's<br>프로그래밍 블로그<br>")
                                  + m_settings.blogUrl.toHtmlEscaped() + QStringLiteral("</p>"),
                              Frame1),
                   "Label2", twipsRect(120, 5520, 2850, 540));
    Label2->setTextFormat(Qt::RichText);
    for (QWidget* w : {static_cast<QWidget*>(Text1), static_cast<QWidget*>(Text2), static_cast<QWidget*>(List1)})
        w->setFont(plain);
    for (QLabel* label : {Label1, Label2, Label3}) {
        label->setFont(gulimBold());
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    QPalette blue = Label2->palette();
    blue.setColor(QPalette::WindowText, QColor(0, 0, 255));
    Label2->setPalette(blue);
    Timer1 = makeTimer(Frame1, "Timer1", intervals.harvest);
    Timer2 = makeTimer(Frame1, "Timer2", intervals.check);
    Timer3 = makeTimer(Frame1, "Timer3", intervals.advance);

    // Lies right of the client area: it and its contents are never seen.
    Picture1 = place(new QFrame(client), "Picture1", twipsRect(9720, 4320, 4095, 3375));
    r1 = place(new TextBuffer(Picture1), "r1", twipsRect(0, 120, 2295, 2415));
    Inet1 = new platform::web::PageFetcher(platform::web::sharedCookieJar(), platform::web::sharedUserAgent(), {}, Picture1);
    Inet1->setObjectName(QStringLiteral("Inet1"));
    w1 = place(new platform::web::WebPane(Picture1), "w1", twipsRect(0, 0, 3255, 3375));

    connect(Command1, &controls::GlossButton::Click, this, [this] { Command1_Click(); });
    connect(GlossButton1, &controls::GlossButton::Click, this, [this] { GlossButton1_Click(); });
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    connect(Timer2, &QTimer::timeout, this, [this] { Timer2_Timer(); });
    connect(Timer3, &QTimer::timeout, this, [this] { Timer3_Timer(); });
    connect(List1, &ListBox::Click, this, [this] { List1_Click(); });
    connect(w2, &platform::web::WebPane::DocumentComplete, this, [this] { w2_DocumentComplete(); });
    connect(ad1, &platform::web::WebPane::NavigateComplete2, this, [this] { ad1_NavigateComplete2(); });
    // The new document may have no body yet when its navigation completes: it is styled again once
    // loaded, so every page shown in ad1 is without scroll bars and border.
    connect(ad1, &platform::web::WebPane::DocumentComplete, this, [this] { ad1_NavigateComplete2(); });
}

void Form1::loadButtons()
{
    controls::UserControl_ReadProperties(*Command1, storedCommand1Settings());
    controls::UserControl_ReadProperties(*GlossButton1, storedGlossButton1Settings());
}

void Form1::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    // The window is the program's only form, so it is activated once, when it first appears.
    if (!m_activated && !e->spontaneous()) {
        m_activated = true;
        QTimer::singleShot(0, this, [this] { Form_Activate(); });
    }
}

bool Form1::ambientUserMode() const
{
    return true;
}

QFont Form1::ambientFont() const
{
    return font();
}

QString Form1::extenderName(const QWidget& control) const
{
    return control.objectName();
}

void Form1::propertyChanged(QWidget&, const QString&)
{
    // A running form saves nothing.
}

std::optional<platform::OleColor> Form1::containerBackColor(const QWidget&) const
{
    return kFrameBackColor;
}

} // namespace app
