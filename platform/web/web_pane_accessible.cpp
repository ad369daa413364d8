#include "platform/web/web_pane_accessible.h"

#include "platform/accessibility/seen_children.h"
#include "platform/web/web_pane.h"

#include <QApplication>
#include <QWebEngineView>

namespace platform::web {
namespace {

QAccessibleInterface* webPaneFactory(const QString& className, QObject* object)
{
    // Every library that holds a copy of the pane installs this; each answers for its own copy only. Qt
    // asks about the browser engine's objects too, whose classes the sanitizers cannot read: the class
    // name comes first.
    if (className != QLatin1String(WebPane::staticMetaObject.className()))
        return nullptr;
    auto* pane = qobject_cast<WebPane*>(object);
    return pane ? new AccessibleWebPane(*pane) : nullptr;
}

bool within(const QWidget* widget, const QWidget* view)
{
    return widget && (widget == view || view->isAncestorOf(widget));
}

// The widget that takes the focus for the view (the engine's own, once it has made it).
const QWidget* focusTaker(const QWidget* view)
{
    while (view->focusProxy())
        view = view->focusProxy();
    return view;
}

} // namespace

AccessibleWebPane::AccessibleWebPane(WebPane& pane) : QAccessibleWidget(&pane, QAccessible::Pane) {}

WebPane& AccessibleWebPane::pane() const
{
    return *static_cast<WebPane*>(widget());
}

bool AccessibleWebPane::pageShown() const
{
    return !pane().view()->isHidden() && within(QApplication::focusWidget(), pane().view());
}

int AccessibleWebPane::childCount() const
{
    return pageShown() ? 1 : 0;
}

QAccessibleInterface* AccessibleWebPane::child(int index) const
{
    return index == 0 && pageShown() ? QAccessible::queryAccessibleInterface(pane().view()) : nullptr;
}

int AccessibleWebPane::indexOfChild(const QAccessibleInterface* child) const
{
    return child && pageShown() && child->object() == pane().view() ? 0 : -1;
}

QRect AccessibleWebPane::rect() const
{
    // A pane may reach past its container, which clips it.
    return platform::seenRect(pane());
}

QAccessible::State AccessibleWebPane::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.focusable = focusTaker(pane().view())->focusPolicy() != Qt::NoFocus;
    return state;
}

QStringList AccessibleWebPane::actionNames() const
{
    return state().focusable ? QStringList{setFocusAction()} : QStringList{};
}

void AccessibleWebPane::doAction(const QString& actionName)
{
    if (actionName == setFocusAction() && state().focusable && pane().isEnabled())
        pane().view()->setFocus(Qt::OtherFocusReason);
}

void exposePageWhileFocused(WebPane& pane)
{
    static const bool installed = [] {
        QAccessible::installFactory(webPaneFactory);
        return true;
    }();
    Q_UNUSED(installed);
    auto* application = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!application)
        return;
    QObject::connect(application, &QApplication::focusChanged, &pane, [&pane](QWidget* from, QWidget* to) {
        const bool left = within(from, pane.view());
        const bool entered = within(to, pane.view());
        if (left == entered || !QAccessible::isActive())
            return;
        // The page's place in the tree appears or goes: assistive technology reads the pane's children again.
        QAccessibleEvent event(pane.view(), entered ? QAccessible::ObjectCreated : QAccessible::ObjectDestroyed);
        QAccessible::updateAccessibility(&event);
    });
}

} // namespace platform::web
