#pragma once
// What assistive technology sees of a container: only the children a person can see, so that a
// screen reader never reads controls that are hidden, covered or placed outside the window.
#include <QAccessibleWidget>

namespace platform {

class SeenChildrenAccessible : public QAccessibleWidget {
public:
    explicit SeenChildrenAccessible(QWidget* container);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
};

// From now on the container shows assistive technology only its seen children. Call it before
// anything has asked for the container's accessible interface (when the container is made).
void exposeOnlySeenChildren(QWidget& container);

} // namespace platform
