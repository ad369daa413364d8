/*
 * Judges from geometry alone which child widgets can be seen. isSeen clips a child's rectangle to
 * its parent and subtracts the opaque area of every shown sibling stacked above it. opaqueArea
 * recurses into a widget's children when the widget fills no background of its own. seenChildren
 * keeps the shown children that pass isSeen, and seenRect clips a widget's screen rectangle by
 * each container up to its window.
 */
#include "platform/accessibility/seen_children.h"

#include <QWidget>

namespace platform {
namespace {

// The shown, non-window child widgets, bottom of the stack first.
QList<QWidget*> shownChildren(const QWidget& container)
{
    QList<QWidget*> shown;
    for (QObject* object : container.children()) {
        auto* child = qobject_cast<QWidget*>(object);
        if (child && !child->isWindow() && !child->isHidden())
            shown << child;
    }
    return shown;
}

} // namespace

QRegion opaqueArea(const QWidget& widget)
{
    const QRegion own = widget.mask().isEmpty() ? QRegion(widget.rect()) : widget.mask();
    // A widget that fills its background hides its whole own region, so its children need not be
    // looked at.
    if (widget.autoFillBackground() || widget.testAttribute(Qt::WA_OpaquePaintEvent))
        return own;
    QRegion area;
    for (const QWidget* child : shownChildren(widget))
        area += opaqueArea(*child).translated(child->pos());
    return area & own;
}

bool isSeen(const QWidget& child)
{
    const QWidget* container = child.parentWidget();
    if (child.isWindow() || child.isHidden() || !container)
        return false;
    QRegion seen = QRegion(child.geometry()) & container->rect();
    const QList<QWidget*> stack = shownChildren(*container);
    // Siblings later in the list lie above; an opaque sibling covering the whole child empties
    // seen, and the loop stops.
    for (qsizetype above = stack.indexOf(&child) + 1; above < stack.size() && !seen.isEmpty(); ++above)
        seen -= opaqueArea(*stack[above]).translated(stack[above]->pos());
    return !seen.isEmpty();
}

QRect seenRect(const QWidget& widget)
{
    QRect seen(widget.mapToGlobal(QPoint(0, 0)), widget.size());
    // The window itself still clips, but the walk goes no further up.
    for (const QWidget* container = widget.parentWidget(); container && !seen.isEmpty();
         container = container->isWindow() ? nullptr : container->parentWidget())
        seen &= QRect(container->mapToGlobal(QPoint(0, 0)), container->size());
    return seen;
}

QList<QWidget*> seenChildren(const QWidget& container)
{
    QList<QWidget*> seen;
    for (QWidget* child : shownChildren(container)) {
        if (isSeen(*child))
            seen << child;
    }
    return seen;
}

} // namespace platform
