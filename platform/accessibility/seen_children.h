#pragma once
// Which child widgets of a container a person can see: those not hidden, with some part inside the
// container that no opaque widget stacked above them covers.
#include <QList>
#include <QRect>
#include <QRegion>

class QWidget;

namespace platform {

bool isSeen(const QWidget& child);

// The seen children of the container, in stacking order (bottom first), windows left out.
QList<QWidget*> seenChildren(const QWidget& container);

// The part of the widget's rectangle, on the screen, that its containers do not clip.
QRect seenRect(const QWidget& widget);

// The part of the widget (in its own coordinates) that hides what lies beneath it: all of it when it
// fills its background, else what its shown children hide.
QRegion opaqueArea(const QWidget& widget);

} // namespace platform
