// The main window's controls: names, containers, positions, captions and settings of its design.
#include "tests/support/wait.h"
#include "app/main_window/form1.h"
#include "app/main_window/list_box.h"
#include "app/main_window/text_buffer.h"
#include "controls/glossbutton/gloss_button_p.h"
#include "platform/web/page_fetcher.h"
#include "platform/web/web_pane.h"

#include <QAction>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QTest>
#include <QTextDocument>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using app::Form1;

// One control's expected place: the object name of its parent and its design rectangle in twips.
// The test turns each value into pixels by dividing by 15, which is 1440 twips per inch at 96
// pixels per inch.
struct Placement {
    const char* name;
    const char* container;
    // Every value in the table is a multiple of 15, so the division is exact. For Command1, (120,
    // 240, 3495, 615) becomes QRect(8, 16, 233, 41). A value that is not a multiple of 15 would be
    // truncated by the integer division.
    int left, top, width, height; // twips, as designed
};

// Every placed control, with its design position in twips.
const Placement kPlacements[] = {
    {"Picture2", "client", 120, 120, 4815, 6255},
    {"w2", "Picture2", -360, -360, 5895, 7455},
    {"Frame1", "client", 5040, 120, 3735, 6255},
    {"Command1", "Frame1", 120, 240, 3495, 615},
    {"Label3", "Frame1", 120, 960, 1440, 180},
    {"GlossButton1", "Frame1", 1800, 960, 1815, 735},
    {"Text2", "Frame1", 120, 1200, 1455, 285},
    {"Text1", "Frame1", 120, 1560, 1455, 285},
    {"Label1", "Frame1", 240, 1920, 1275, 180},
    {"List1", "Frame1", 120, 2160, 1575, 3180},
    {"ad1", "Frame1", 1800, 1800, 1800, 3600},
    {"Label2", "Frame1", 120, 5520, 2850, 540},
    {"Picture1", "client", 9720, 4320, 4095, 3375},
    {"r1", "Picture1", 0, 120, 2295, 2415},
    {"w1", "Picture1", 0, 0, 3255, 3375},
};

// Each test gets a fresh window that has been constructed only, with Form_Load never called. These
// tests therefore see the state the constructor alone leaves.
class Form1Layout : public ::testing::Test {
protected:
    // The same settings factory that the other tests call with closedPort(); here it is given a
    // fixed argument.
    Form1 form{app::Settings::forLocalClub(9)};
};

TEST_F(Form1Layout, EveryControlSitsInItsContainerAtItsDesignPosition)
{
    // Entries are checked in table order, and SCOPED_TRACE puts the control's name on every
    // failure inside the loop.
    for (const Placement& p : kPlacements) {
        SCOPED_TRACE(p.name);
        // findChild searches all descendants by object name, so a control nested in Frame1 or
        // Picture1 is found from the window.
        auto* w = form.findChild<QWidget*>(QString::fromLatin1(p.name));
        // A fatal assertion here ends the whole test at the first missing control, before it can
        // be dereferenced.
        ASSERT_NE(w, nullptr);
        ASSERT_NE(w->parentWidget(), nullptr);
        // Only the parent's object name is compared, so "client" must be the object name of the
        // central widget.
        EXPECT_EQ(w->parentWidget()->objectName(), QString::fromLatin1(p.container));
        // Geometry is relative to the parent. w2 becomes QRect(-24, -24, 393, 497) inside
        // Picture2's 321×417, so it overhangs its frame by 24 pixels left and top, 48 right and 56
        // bottom.
        EXPECT_EQ(w->geometry(), QRect(p.left / 15, p.top / 15, p.width / 15, p.height / 15));
    }
    // The non-visual controls exist by name where the design puts them.
    for (const char* timer : {"Timer1", "Timer2", "Timer3"})
        EXPECT_EQ(form.findChild<QTimer*>(QString::fromLatin1(timer))->parent(), form.Frame1);
    // Timers and the page fetcher are not widgets, so only their QObject parent is checked, not a
    // geometry.
    EXPECT_EQ(form.findChild<platform::web::PageFetcher*>(QStringLiteral("Inet1"))->parent(), form.Picture1);
}

// The window's title, fixed client size, icon and the two top-level menu commands.
TEST_F(Form1Layout, WindowIsAFixedClientAreaWithoutMaximize)
{
    EXPECT_EQ(form.windowTitle(), QStringLiteral("파롬 일촌 맺기 프로그램"));
    // The client area is 591×431. Picture1 starts at x = 9720 / 15 = 648, so it lies beyond the
    // right edge of the client area. Frame1 ends at 336 + 249 = 585.
    EXPECT_EQ(form.centralWidget()->size(), QSize(591, 431));
    // Equal minimum and maximum sizes are what make the window non-resizable.
    EXPECT_EQ(form.minimumSize(), form.maximumSize());
    EXPECT_FALSE(form.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    // actualSize never exceeds the size asked for, so the result equals 16×16 only when the icon
    // can supply an image that large.
    EXPECT_EQ(form.windowIcon().actualSize(QSize(16, 16)), QSize(16, 16));

    // Only the menu bar's own actions are read, which means both commands sit directly on the bar.
    const QList<QAction*> menu = form.menuBar()->actions();
    ASSERT_EQ(menu.size(), 2);
    EXPECT_EQ(menu[0]->objectName(), QStringLiteral("FFC"));
    EXPECT_EQ(menu[0]->text(), QStringLiteral("파롬 클럽"));
    EXPECT_EQ(menu[1]->objectName(), QStringLiteral("Blog"));
    EXPECT_EQ(menu[1]->text(), QStringLiteral("제작자 블로그"));
    // A null menu() means the first command is triggered directly rather than opening a submenu.
    EXPECT_EQ(menu[0]->menu(), nullptr);
}

TEST_F(Form1Layout, DesignTimeSettings)
{
    EXPECT_EQ(form.Label3->text(), QStringLiteral("［일촌명 지정］"));
    EXPECT_EQ(form.Label1->text(), QStringLiteral("［ 파 롬 ］"));
    // Label2 holds rich text, so it is converted to plain text before comparing. Markup changes
    // then do not matter, while line breaks still do.
    QTextDocument credit;
    credit.setHtml(form.Label2->text());
    EXPECT_EQ(credit.toPlainText(), QStringLiteral("제작 : 토비락's\n프로그래밍 블로그\nhttp://127.0.0.1:9/blog/"));
    // The caption colour comes from the label's palette, not from markup in its text.
    EXPECT_EQ(form.Label2->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_EQ(form.Text1->text(), QStringLiteral("파롬"));
    EXPECT_EQ(form.Text2->text(), QStringLiteral("파롬"));
    // The list is empty until a fetch fills it.
    EXPECT_EQ(form.List1->ListCount(), 0);
    EXPECT_TRUE(form.Frame1->title().isEmpty());
    EXPECT_TRUE(form.r1->Text().isEmpty());

    EXPECT_EQ(form.Command1->Caption(), QStringLiteral("목록 가져오기"));
    EXPECT_EQ(form.Command1->Style(), 0);
    EXPECT_EQ(form.Command1->PictureAlignment(), 2);
    // Asserted first, because the next line dereferences the picture.
    ASSERT_NE(controls::pictureObject(*form.Command1), nullptr);
    EXPECT_EQ(controls::pictureObject(*form.Command1)->type, platform::PictureType::Icon);
    EXPECT_TRUE(form.Command1->Enabled());
    EXPECT_EQ(form.GlossButton1->Caption(), QStringLiteral("자동 시작"));
    EXPECT_EQ(form.GlossButton1->Style(), 3);
    EXPECT_FALSE(form.GlossButton1->Enabled());
    // Both buttons carry the same font, colours and flags; only caption, style, picture and
    // enabled state differ between them.
    for (controls::GlossButton* b : {form.Command1, form.GlossButton1}) {
        EXPECT_EQ(b->Font().family(), QStringLiteral("Tahoma"));
        EXPECT_EQ(b->Font().pointSize(), 9);
        EXPECT_EQ(b->ColorButtonUp(), 0x00E99950u);
        EXPECT_EQ(b->ColorButtonDown(), 0x00E99950u);
        EXPECT_EQ(b->ColorButtonHover(), 0x00FFC090u);
        EXPECT_EQ(b->ColorBright(), 0x00FFEDB0u);
        EXPECT_EQ(b->IconHighLiteColor(), 0u);
        EXPECT_EQ(b->CaptionHighLiteColor(), 0u);
        EXPECT_FALSE(b->Checked());
        EXPECT_FALSE(b->DisplayHand());
        EXPECT_EQ(b->ColorScheme(), 0);
        EXPECT_EQ(b->BorderBrightness(), 0);
    }

    // Each timer is paired with its design interval in milliseconds.
    const struct {
        QTimer* timer;
        int interval;
    } timers[] = {{form.Timer1, 2000}, {form.Timer2, 1500}, {form.Timer3, 1000}};
    for (const auto& t : timers) {
        EXPECT_EQ(t.timer->interval(), t.interval);
        // None of the timers runs straight after construction; starting them is left to the run
        // and its commands.
        EXPECT_FALSE(t.timer->isActive());
    }
}

// The labels ask for a Korean design font, and the font actually used must be able to show Korean.
TEST_F(Form1Layout, DesignFontsResolveToFontsThatShowKorean)
{
    // Lists the installed families that declare support for the Korean writing system.
    const QStringList korean = QFontDatabase::families(QFontDatabase::Korean);
    for (QLabel* label : {form.Label1, form.Label2, form.Label3}) {
        EXPECT_EQ(label->font().family(), QStringLiteral("굴림"));
        EXPECT_EQ(label->font().pointSize(), 9);
        EXPECT_TRUE(label->font().bold());
        // QFontInfo reports the family the font really resolved to after substitution. The check
        // therefore passes on a system without the design family, as long as the substitute covers
        // Korean. The resolved family is printed when the check fails.
        EXPECT_TRUE(korean.contains(QFontInfo(label->font()).family())) << qPrintable(QFontInfo(label->font()).family());
    }
    // Frame1 is bold while List1, inside it, is not.
    EXPECT_TRUE(form.Frame1->font().bold());
    EXPECT_FALSE(form.List1->font().bold());
    // Korean captions in the buttons' Tahoma come out as glyphs, not boxes.
    const QFontMetrics tahoma(form.Command1->Font());
    // One Hangul syllable from Command1's caption stands in for the whole caption.
    EXPECT_TRUE(tahoma.inFont(QChar(u'목')));
}

// Checks that a container clips a child which overhangs it.
TEST_F(Form1Layout, ContainersClipTheirChildren)
{
    // The inline page has a red background and no margin, so every pixel w2 paints is pure red.
    form.w2->Navigate(QStringLiteral("about:<body style='margin:0;background:#ff0000'></body>"));
    form.show();
    // The window must be on screen before grab() shows real content.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // Waits up to 15 seconds for the page to finish loading.
    ASSERT_TRUE(testing_support::waitUntil([&] { return !form.w2->isLoading(); }, 15000));
    QImage shot;
    // w2 reaches past its frame on every side; only the frame's own rectangle shows it.
    const QPoint client = form.centralWidget()->mapTo(&form, QPoint(0, 0));
    const auto red = [&](int x, int y) { return shot.pixelColor(client + QPoint(x, y)) == QColor(255, 0, 0); };
    // Painting can lag behind the end of the load, so the window is grabbed again until a point
    // well inside Picture2 turns red, for up to 10 seconds.
    ASSERT_TRUE(testing_support::waitUntil([&] {
        shot = form.grab().toImage();
        return red(100, 100);
    }, 10000));
    // Picture2 covers client x 8 to 328 and y 8 to 424, which is 321 by 417 pixels starting at 8.
    // Each pair below is its edge and the pixel just outside that edge.
    EXPECT_TRUE(red(8, 8));      // Picture2's top-left pixel
    EXPECT_TRUE(red(328, 424));  // and its bottom-right one
    EXPECT_FALSE(red(7, 100));   // left of the frame
    EXPECT_FALSE(red(100, 7));   // above it
    // x = 332 lies between Picture2's right edge at 328 and Frame1 at 336. w2, which reaches to x
    // = 376, would paint red here if it were not clipped.
    EXPECT_FALSE(red(332, 100)); // right of it, where w2 would reach into Frame1
    EXPECT_FALSE(red(100, 427)); // below it
}

} // namespace
