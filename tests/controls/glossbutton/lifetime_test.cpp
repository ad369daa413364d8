// A container may delete a button from inside any event the button raises, and a form that is also the
// host may be closed while it still shows a focused button. Neither may lead the button to touch itself,
// its window or its host again: the sanitizer build reports any such touch, and an optimised build may hide
// the call into a half-destroyed host (it then goes to the host's own code, which counts it).
#include "controls/glossbutton/gloss_button_p.h"
#include "tests/support/recording_host.h"

#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace {

using controls::GlossButton;
using testing_support::RecordingHost;

// A shown, active 300 x 200 window with a text box and a running 120 x 40 button at (50, 40) that holds
// the focus; the pointer rests outside the button.
class ShownButton {
public:
    ShownButton()
    {
        form.resize(300, 200);
        other.setGeometry(0, 0, 40, 20);
        button->setGeometry(50, 40, 120, 40);
        controls::UserControl_ReadProperties(*button, platform::PropertyBag{});
        button->setFocus();
        form.show();
        form.activateWindow();
        active = QTest::qWaitForWindowActive(&form);
        moveInForm(10, 150);
    }

    QWindow* window() { return form.windowHandle(); }
    // A point in the button's coordinates, in the window's.
    static QPoint at(int x, int y) { return QPoint(50 + x, 40 + y); }
    void moveInForm(int x, int y) { QTest::mouseMove(window(), QPoint(x, y)); }

    // The container's handler of the event: notes it, then deletes the button.
    void deleteOnEvent()
    {
        raised << QStringLiteral("handler");
        delete button;
    }

    RecordingHost host;
    QWidget form;
    QLineEdit other{&form};
    GlossButton* button = new GlossButton(host, &form);
    QPointer<GlossButton> watch{button};
    QStringList raised;
    bool active = false;
};

struct DeletingCase {
    const char* name;
    // Connects the event to ShownButton::deleteOnEvent.
    std::function<void(ShownButton&)> connect;
    // The input that raises it.
    std::function<void(ShownButton&)> act;
};

void PrintTo(const DeletingCase& c, std::ostream* out)
{
    *out << c.name;
}

class HandlerDeletesTheButton : public ::testing::TestWithParam<DeletingCase> {};

TEST_P(HandlerDeletesTheButton, AndTheWindowGoesOnWorking)
{
    const DeletingCase& c = GetParam();
    ShownButton s;
    ASSERT_TRUE(s.active);
    c.connect(s);
    c.act(s);
    EXPECT_TRUE(s.watch.isNull());
    EXPECT_EQ(s.raised, QStringList{QStringLiteral("handler")});

    // The window, the text box and the event loop carry on where the button was.
    s.moveInForm(80, 50);
    QTest::mouseClick(s.window(), Qt::LeftButton, {}, QPoint(80, 50));
    QTest::mouseClick(s.window(), Qt::LeftButton, {}, QPoint(10, 10));
    QTest::keyClicks(&s.other, QStringLiteral("ok"));
    QCoreApplication::processEvents();
    EXPECT_EQ(s.other.text(), QStringLiteral("ok"));
}

using Mouse = std::int16_t&;
const auto onMouseDown = [](ShownButton& s) {
    QObject::connect(s.button, &GlossButton::MouseDown, [&s](Mouse, Mouse, float&, float&) { s.deleteOnEvent(); });
};
const auto onMouseMove = [](ShownButton& s) {
    QObject::connect(s.button, &GlossButton::MouseMove, [&s](Mouse, Mouse, float&, float&) { s.deleteOnEvent(); });
};
const auto onMouseUp = [](ShownButton& s) {
    QObject::connect(s.button, &GlossButton::MouseUp, [&s](Mouse, Mouse, float&, float&) { s.deleteOnEvent(); });
};
const auto click = [](ShownButton& s) { QTest::mouseClick(s.window(), Qt::LeftButton, {}, ShownButton::at(10, 5)); };

INSTANTIATE_TEST_SUITE_P(
    Lifetime, HandlerDeletesTheButton,
    ::testing::Values(
        DeletingCase{"MouseDown", onMouseDown, click},
        DeletingCase{"MouseMove", onMouseMove, [](ShownButton& s) { QTest::mouseMove(s.window(), ShownButton::at(10, 5)); }},
        DeletingCase{"MouseUpByTheMouse", onMouseUp, click},
        DeletingCase{"MouseUpByEnter", onMouseUp,
                     [](ShownButton& s) {
                         QTest::keyPress(s.window(), Qt::Key_Return);
                         QTest::keyRelease(s.window(), Qt::Key_Return);
                     }},
        DeletingCase{"Click",
                     [](ShownButton& s) { QObject::connect(s.button, &GlossButton::Click, [&s] { s.deleteOnEvent(); }); }, click},
        DeletingCase{"DblClick",
                     [](ShownButton& s) { QObject::connect(s.button, &GlossButton::DblClick, [&s] { s.deleteOnEvent(); }); },
                     [](ShownButton& s) { QTest::mouseDClick(s.window(), Qt::LeftButton, {}, ShownButton::at(10, 5)); }},
        DeletingCase{"MouseEnter",
                     [](ShownButton& s) { QObject::connect(s.button, &GlossButton::MouseEnter, [&s] { s.deleteOnEvent(); }); },
                     [](ShownButton& s) { QTest::mouseMove(s.window(), ShownButton::at(10, 5)); }},
        DeletingCase{"MouseLeave",
                     [](ShownButton& s) { QObject::connect(s.button, &GlossButton::MouseLeave, [&s] { s.deleteOnEvent(); }); },
                     [](ShownButton& s) {
                         QTest::mouseMove(s.window(), ShownButton::at(10, 5));
                         s.moveInForm(10, 150);
                     }}),
    [](const ::testing::TestParamInfo<DeletingCase>& info) { return std::string(info.param.name); });

// Counts what reaches a host whose destructor has begun. Kept outside the host, which is gone by then.
int g_callsAfterTheHostWent = 0;
bool g_hostGoing = false;

// A form that is also the host of its controls, as the program's main window is: its host part is destroyed
// before its window part hides the window.
class HostForm : public QWidget, public platform::ControlHost {
public:
    ~HostForm() override { g_hostGoing = true; }

    bool ambientUserMode() const override { return note(true); }
    QFont ambientFont() const override { return note(QFont(QStringLiteral("Tahoma"), 9)); }
    QString extenderName(const QWidget&) const override { return note(QStringLiteral("Command1")); }
    void propertyChanged(QWidget&, const QString&) override { note(0); }
    std::optional<platform::OleColor> containerBackColor(const QWidget&) const override
    {
        return note(std::optional<platform::OleColor>(0x8000000F));
    }

private:
    template <typename T>
    static T note(T value)
    {
        if (g_hostGoing)
            ++g_callsAfterTheHostWent;
        return value;
    }
};

TEST(HostDestroyed, WhileShownWithAFocusedFramedButton)
{
    auto* form = new HostForm;
    form->resize(300, 200);
    auto* button = new GlossButton(*form, form);
    button->setGeometry(50, 40, 120, 40);
    platform::PropertyBag bag;
    bag.WriteProperty(QStringLiteral("Style"), std::int32_t{controls::StyleFramed});
    controls::UserControl_ReadProperties(*button, bag);
    button->setFocus();
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    ASSERT_TRUE(button->hasFocus());

    g_callsAfterTheHostWent = 0;
    g_hostGoing = false;
    delete form; // hides the window, which takes the focus from the button
    EXPECT_EQ(g_callsAfterTheHostWent, 0);
    g_hostGoing = false;
}

} // namespace
