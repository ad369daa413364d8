#include "platform/accessibility/seen_children_accessible.h"

#include "platform/accessibility/seen_children.h"

#include <QFrame>
#include <QGroupBox>
#include <QSet>

namespace platform {
namespace {

// The containers marked by this copy of the code; each library that holds a copy answers for its own.
QSet<const QObject*>& markedContainers()
{
    static QSet<const QObject*> marked;
    return marked;
}

QAccessible::Role roleOf(const QWidget& container)
{
    // The roles Qt gives these kinds of widget.
    if (qobject_cast<const QGroupBox*>(&container))
        return QAccessible::Grouping;
    if (container.metaObject() == &QFrame::staticMetaObject)
        return QAccessible::Border;
    return QAccessible::Client;
}

QAccessibleInterface* seenChildrenFactory(const QString&, QObject* object)
{
    // Qt asks about every object, the browser engine's too, whose classes the sanitizers cannot read:
    // only the address is looked at before it is known to be a marked container.
    if (!markedContainers().contains(object))
        return nullptr;
    return new SeenChildrenAccessible(static_cast<QWidget*>(object));
}

} // namespace

SeenChildrenAccessible::SeenChildrenAccessible(QWidget* container) : QAccessibleWidget(container, roleOf(*container)) {}

int SeenChildrenAccessible::childCount() const
{
    return int(seenChildren(*widget()).size());
}

QAccessibleInterface* SeenChildrenAccessible::child(int index) const
{
    const QList<QWidget*> seen = seenChildren(*widget());
    return index >= 0 && index < seen.size() ? QAccessible::queryAccessibleInterface(seen[index]) : nullptr;
}

int SeenChildrenAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    const QObject* object = child ? child->object() : nullptr;
    const QList<QWidget*> seen = seenChildren(*widget());
    for (qsizetype i = 0; object && i < seen.size(); ++i) {
        if (static_cast<const QObject*>(seen[i]) == object)
            return int(i);
    }
    return -1;
}

void exposeOnlySeenChildren(QWidget& container)
{
    static const bool installed = [] {
        QAccessible::installFactory(seenChildrenFactory);
        return true;
    }();
    Q_UNUSED(installed);
    if (markedContainers().contains(&container))
        return;
    markedContainers().insert(&container);
    QObject::connect(&container, &QObject::destroyed, [address = static_cast<const QObject*>(&container)] {
        markedContainers().remove(address);
    });
}

} // namespace platform
