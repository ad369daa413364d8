#include "platform/accessibility/seen_children_accessible.h"

#include "platform/accessibility/seen_children.h"

#include <QFrame>
#include <QGroupBox>

namespace platform {
namespace {

// Marks a container; a property, so that every library holding a copy of this code answers for it.
constexpr char kSeenChildrenOnly[] = "sorivanSeenChildrenOnly";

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
    auto* container = qobject_cast<QWidget*>(object);
    if (!container || !container->property(kSeenChildrenOnly).toBool())
        return nullptr;
    return new SeenChildrenAccessible(container);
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
    if (!child || !child->object() || !child->object()->isWidgetType())
        return -1;
    return int(seenChildren(*widget()).indexOf(static_cast<QWidget*>(child->object())));
}

void exposeOnlySeenChildren(QWidget& container)
{
    static const bool installed = [] {
        QAccessible::installFactory(seenChildrenFactory);
        return true;
    }();
    Q_UNUSED(installed);
    container.setProperty(kSeenChildrenOnly, true);
}

} // namespace platform
