/*
 * Presents the application to assistive technology with only its visible top-level windows as
 * children, pop-ups and the desktop left out. childCount, child and indexOfChild each rebuild that
 * list on every call, so an index holds only while the shown windows stay the same.
 * installAccessibleApplication registers a factory that answers only for the application object.
 */
#include "platform/accessibility/accessible_application.h"

#include <QGuiApplication>
#include <QWindow>

namespace platform {
namespace {

// The objects behind the top-level windows on screen, as Qt lists them (pop-ups belong to their owner).
QObjectList shownWindows()
{
    QObjectList shown;
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (!window->isVisible() || window->type() == Qt::Popup || window->type() == Qt::Desktop)
            continue;
        // Windows without an accessible root object are left out, so no child index can lead to
        // one.
        if (QAccessibleInterface* root = window->accessibleRoot(); root && root->object())
            shown << root->object();
    }
    return shown;
}

QAccessibleInterface* applicationFactory(const QString&, QObject* object)
{
    return object && object == QCoreApplication::instance() ? new AccessibleApplication : nullptr;
}

} // namespace

int AccessibleApplication::childCount() const
{
    return int(shownWindows().size());
}

QAccessibleInterface* AccessibleApplication::child(int index) const
{
    const QObjectList shown = shownWindows();
    return index >= 0 && index < shown.size() ? QAccessible::queryAccessibleInterface(shown[index]) : nullptr;
}

int AccessibleApplication::indexOfChild(const QAccessibleInterface* child) const
{
    return child ? int(shownWindows().indexOf(child->object())) : -1;
}

void installAccessibleApplication()
{
    // The static initialiser installs the factory once, however often this function runs.
    static const bool installed = [] {
        QAccessible::installFactory(applicationFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace platform
