/*
 * Connects Qt's accessibility to GlossButton. A factory, installed once per process, builds an
 * AccessibleButton for each GlossButton that Qt asks about. The interface reads its name, access
 * key and states from GlossButtonPrivate rather than from QWidget. Its press action goes to
 * accessiblePress, which clicks only an enabled button.
 */
#include "controls/glossbutton/qt/accessible_button.h"

#include "controls/glossbutton/gloss_button_p.h"

namespace controls {
namespace {

QAccessibleInterface* accessibleButtonFactory(const QString&, QObject* object)
{
    // Every library that holds a copy of the button installs this; each answers for its own copy only.
    auto* button = qobject_cast<GlossButton*>(object);
    // A null answer lets Qt go on to its other factories for objects that are not GlossButtons.
    return button ? new AccessibleButton(*button) : nullptr;
}

} // namespace

void installAccessibleButtonFactory()
{
    // A function-local static is initialised only once, so repeated calls install the factory a
    // single time.
    static const bool installed = [] {
        QAccessible::installFactory(accessibleButtonFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

AccessibleButton::AccessibleButton(GlossButton& button) : QAccessibleWidget(&button, QAccessible::Button) {}

GlossButton& AccessibleButton::button() const
{
    // The constructor only ever receives a GlossButton, so this cast matches the widget.
    return *static_cast<GlossButton*>(widget());
}

QString AccessibleButton::text(QAccessible::Text t) const
{
    const GlossButtonPrivate& d = GlossButtonPrivate::get(button());
    switch (t) {
    case QAccessible::Name: {
        const QString name = QAccessibleWidget::text(t);
        // An accessible name set on the widget wins. Otherwise the caption is shown without its
        // markers, so "Save && &Quit" reads "Save & Quit".
        return name.isEmpty() ? d.shownCaption() : name;
    }
    case QAccessible::Accelerator:
        return d.accessKey().toString(QKeySequence::NativeText);
    default:
        return QAccessibleWidget::text(t);
    }
}

QAccessible::State AccessibleButton::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    const GlossButtonPrivate& d = GlossButtonPrivate::get(button());
    // The widget stays enabled for Qt whatever the button's Enabled says.
    state.disabled = !d.looksEnabled();
    // Pressed, checked and hot-tracked come from the button's own painting state, which Qt's
    // widget state cannot see.
    state.pressed = d.pressedLook();
    state.checked = d.m_Checked;
    state.hotTracked = d.hotTracked();
    return state;
}

QStringList AccessibleButton::actionNames() const
{
    // Press comes first so that it is the default action.
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
}

void AccessibleButton::doAction(const QString& actionName)
{
    if (actionName == pressAction())
        GlossButtonPrivate::get(button()).accessiblePress();
    else
        QAccessibleWidget::doAction(actionName);
}

QStringList AccessibleButton::keyBindingsForAction(const QString& actionName) const
{
    if (actionName != pressAction())
        return QAccessibleWidget::keyBindingsForAction(actionName);
    const QKeySequence key = GlossButtonPrivate::get(button()).accessKey();
    // Empty when the caption marks no access key.
    return key.isEmpty() ? QStringList{} : QStringList{key.toString(QKeySequence::NativeText)};
}

} // namespace controls
