// The host's notifications to the control (keys, mouse, focus, size, life) and their translation from
// Qt's events, which happens in event() and nowhere else.
#include "controls/glossbutton/gloss_button_p.h"
#include "platform/hosting/host_input.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QShortcutEvent>
#include <QtMath>

#include <exception>
#include <utility>

namespace controls {
namespace {

constexpr std::int16_t kKeyEnter = 13;
constexpr std::int16_t kLeftButton = 1;

} // namespace

void GlossButtonPrivate::UserControl_Initialize()
{
}

void GlossButtonPrivate::UserControl_Terminate()
{
    endSubclassing();
}

// Enter presses like the left button, whatever the shift keys; held down, it presses again at every
// repeat, and only its release clicks.
void GlossButtonPrivate::UserControl_KeyDown(std::int16_t& KeyCode, std::int16_t& /*Shift*/)
{
    if (!m_Enabled || KeyCode != kKeyEnter)
        return;
    std::int16_t button = kLeftButton;
    std::int16_t shift = 0;
    float x = 0;
    float y = 0;
    UserControl_MouseDown(button, shift, x, y);
}

void GlossButtonPrivate::UserControl_KeyUp(std::int16_t& KeyCode, std::int16_t& /*Shift*/)
{
    if (!m_Enabled || KeyCode != kKeyEnter)
        return;
    std::int16_t button = kLeftButton;
    std::int16_t shift = 0;
    float x = 0;
    float y = 0;
    const QPointer<GlossButton> alive(q);
    UserControl_MouseUp(button, shift, x, y);
    if (alive)
        emit q->Click();
}

void GlossButtonPrivate::UserControl_Click()
{
    if (m_Enabled)
        emit q->Click();
}

void GlossButtonPrivate::UserControl_DblClick()
{
    if (!m_Enabled)
        return;
    requestRedraw(StatePressed);
    emit q->DblClick();
}

void GlossButtonPrivate::UserControl_MouseDown(std::int16_t& Button, std::int16_t& Shift, float& X, float& Y)
{
    if (!m_Enabled)
        return;
    m_HasFocus = true;
    requestRedraw(StatePressed);
    emit q->MouseDown(Button, Shift, X, Y);
}

void GlossButtonPrivate::UserControl_MouseMove(std::int16_t& Button, std::int16_t& Shift, float& X, float& Y)
{
    if (!m_Enabled)
        return;
    const QPointer<GlossButton> alive(q);
    emit q->MouseMove(Button, Shift, X, Y);
    if (!alive)
        return;
    // Dragging off with the left button alone drops the hover look at once; the arguments are read
    // after the event, as the container's handler may have changed them. The edge counts as inside.
    const float width = static_cast<float>(q->width());
    const float height = static_cast<float>(q->height());
    if (Button == kLeftButton && (X < 0 || X > width || Y < 0 || Y > height)) {
        m_MouseOver = false;
        accessibleStateChanged(false, false, false, true);
        requestRedraw(StateNormal);
    }
}

void GlossButtonPrivate::UserControl_MouseUp(std::int16_t& Button, std::int16_t& Shift, float& X, float& Y)
{
    if (!m_Enabled)
        return;
    if (!m_Checked) {
        if (m_MouseOver)
            requestRedraw(StateHover);
        else if (m_HasFocus)
            requestRedraw(StateFocused);
    }
    emit q->MouseUp(Button, Shift, X, Y);
}

void GlossButtonPrivate::UserControl_EnterFocus()
{
    m_HasFocus = true;
    if (m_Enabled && !m_Checked && !m_MouseOver)
        requestRedraw(StateFocused);
}

void GlossButtonPrivate::UserControl_ExitFocus()
{
    m_HasFocus = false;
    if (m_Enabled && !m_Checked)
        requestRedraw(StateNormal);
}

void GlossButtonPrivate::UserControl_Resize()
{
    requestShape();
    requestRedraw(StateNormal);
}

void GlossButtonPrivate::UserControl_Show()
{
    requestShape();
    requestRedraw(StateNormal);
}

// How this host reports input:
// - MouseDown and MouseUp carry the one button that changed, MouseMove every button held down;
//   buttons other than left, right and middle are not reported.
// - A click is a left press on the control followed by the left release over the control (inside its
//   rectangle and, when it has one, its window shape). It is reported after that release's MouseUp.
// - A second left press within the double-click time is reported as DblClick instead of MouseDown,
//   and its release clicks no more: a double click gives MouseDown, MouseUp, Click, DblClick, MouseUp.
//   A double click of another button is reported as a plain press.
// - Focus entering and leaving are reported as Qt moves the keyboard focus, window activation
//   included; on a press that gives the control the focus, focus enters before MouseDown.
// - Key repeats arrive as key downs only; Tab keeps moving the focus and is not reported.
bool GlossButtonPrivate::translateInput(QEvent* e)
{
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        auto* me = static_cast<QMouseEvent*>(e);
        std::int16_t button = platform::mouseButtonMask(me->button());
        if (button == 0)
            return true;
        const bool leftDoubleClick = e->type() == QEvent::MouseButtonDblClick && button == kLeftButton;
        if (button == kLeftButton)
            m_LeftPressPending = !leftDoubleClick;
        if (leftDoubleClick) {
            UserControl_DblClick();
            return true;
        }
        std::int16_t shift = platform::shiftKeyMask(me->modifiers());
        float x = static_cast<float>(me->position().x());
        float y = static_cast<float>(me->position().y());
        UserControl_MouseDown(button, shift, x, y);
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto* me = static_cast<QMouseEvent*>(e);
        std::int16_t button = platform::mouseButtonMask(me->button());
        if (button == 0)
            return true;
        const QPoint at(qFloor(me->position().x()), qFloor(me->position().y()));
        const QRegion shape = q->mask();
        const bool over = q->rect().contains(at) && (shape.isEmpty() || shape.contains(at));
        const bool clicks = button == kLeftButton && m_LeftPressPending && over;
        if (button == kLeftButton)
            m_LeftPressPending = false;
        std::int16_t shift = platform::shiftKeyMask(me->modifiers());
        float x = static_cast<float>(me->position().x());
        float y = static_cast<float>(me->position().y());
        const QPointer<GlossButton> alive(q);
        UserControl_MouseUp(button, shift, x, y);
        if (clicks && alive)
            UserControl_Click();
        return true;
    }
    case QEvent::MouseMove: {
        auto* me = static_cast<QMouseEvent*>(e);
        std::int16_t button = platform::mouseButtonMask(me->buttons());
        std::int16_t shift = platform::shiftKeyMask(me->modifiers());
        float x = static_cast<float>(me->position().x());
        float y = static_cast<float>(me->position().y());
        UserControl_MouseMove(button, shift, x, y);
        return true;
    }
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        auto* ke = static_cast<QKeyEvent*>(e);
        if (ke->key() == Qt::Key_Tab || ke->key() == Qt::Key_Backtab)
            return false;
        if (translateSpace(*ke))
            return true;
        if (e->type() == QEvent::KeyRelease && ke->isAutoRepeat())
            return true;
        std::int16_t keyCode = platform::virtualKeyCode(ke->key());
        std::int16_t shift = platform::shiftKeyMask(ke->modifiers());
        if (e->type() == QEvent::KeyPress)
            UserControl_KeyDown(keyCode, shift);
        else
            UserControl_KeyUp(keyCode, shift);
        return true;
    }
    default:
        return false;
    }
}

// The space bar of a Qt widget button, as Qt's buttons take it: its press presses the button as Enter does
// (held down, it presses once), and its release clicks, unless the focus left in between.
bool GlossButtonPrivate::translateSpace(const QKeyEvent& e)
{
    if (!m_QtWidget || e.key() != Qt::Key_Space)
        return false;
    if (e.isAutoRepeat())
        return true;
    std::int16_t enter = kKeyEnter;
    std::int16_t shift = platform::shiftKeyMask(e.modifiers());
    if (e.type() == QEvent::KeyPress) {
        m_SpacePressed = m_Enabled;
        UserControl_KeyDown(enter, shift);
    } else if (std::exchange(m_SpacePressed, false)) {
        UserControl_KeyUp(enter, shift);
    }
    return true;
}

void GlossButtonPrivate::runReportingFailures(const std::function<void()>& step)
{
    // The step may raise an event whose handler deletes the control before it fails.
    const QPointer<GlossButton> alive(q);
    const auto report = [&](const QString& message) {
        platform::ControlHost* host = alive ? m_Host.get() : nullptr;
        if (host)
            host->unhandledError(*q, message);
        else
            qWarning("Unhandled error in a GlossButton: %s", qPrintable(message));
    };
    try {
        step();
    } catch (const std::exception& error) {
        report(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        report(QStringLiteral("unknown error"));
    }
}

bool GlossButton::event(QEvent* e)
{
    GlossButtonPrivate* d = d_ptr.get();
    // Events that reach the widget while it is made or unmade are the widget's alone.
    if (!d)
        return QWidget::event(e);
    switch (e->type()) {
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::FocusIn:
    case QEvent::FocusOut: {
        // The widget's own handling first, so that the persistent image has its new size before the
        // notification repaints it.
        const bool handled = QWidget::event(e);
        d->runReportingFailures([&] {
            switch (e->type()) {
            case QEvent::Resize: d->UserControl_Resize(); break;
            case QEvent::Show: d->UserControl_Show(); break;
            case QEvent::FocusIn: d->UserControl_EnterFocus(); break;
            default:
                d->m_SpacePressed = false;
                d->UserControl_ExitFocus();
                break;
            }
        });
        // The keyboard focus indicator comes and goes with the focus, whatever the face shows.
        if (d->m_QtWidget && (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut))
            update();
        return handled;
    }
    case QEvent::ScreenChangeInternal: {
        // Another screen may have another device pixel ratio: shape and paint for it.
        const bool handled = QWidget::event(e);
        d->runReportingFailures([&] { d->followScreenRatio(); });
        return handled;
    }
    case QEvent::EnabledChange: {
        // The widget itself disabled or enabled again, by its parent or a form designer: shown at once.
        const bool handled = QWidget::event(e);
        std::int32_t shown = d->m_ShownState;
        d->runReportingFailures([&] { d->Redraw(shown); });
        d->accessibleStateChanged(true, false, false, false);
        return handled;
    }
    case QEvent::FontChange: {
        // A Qt widget button's font also changes with its parent's, or as a form designer sets it.
        const bool handled = QWidget::event(e);
        if (d->m_QtWidget) {
            d->contentChanged();
            std::int32_t shown = d->m_ShownState;
            d->runReportingFailures([&] { d->Redraw(shown); });
        }
        return handled;
    }
    case QEvent::Shortcut:
        d->runReportingFailures([&] { d->accessKeyPressed(static_cast<QShortcutEvent*>(e)->isAmbiguous()); });
        return true;
    default:
        break;
    }

    // Only our own input can throw, so an event whose handler failed was ours.
    bool ours = true;
    d->runReportingFailures([&] { ours = d->translateInput(e); });
    if (!ours)
        return QWidget::event(e);
    e->accept();
    return true;
}

} // namespace controls
