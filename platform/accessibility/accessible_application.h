#pragma once
// What assistive technology sees of the application: its windows that are on screen. Qt would also
// list windows that are never shown, such as the ones the browser panes render into.
#include <QAccessibleApplication>

namespace platform {

class AccessibleApplication : public QAccessibleApplication {
public:
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
};

// Makes Qt ask for the application's interface here. Call it before anything has asked for it, best
// before the application object is made; more calls do no harm.
void installAccessibleApplication();

} // namespace platform
