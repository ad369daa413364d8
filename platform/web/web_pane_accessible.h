#pragma once
// What assistive technology sees of a browser pane: a pane named by its accessible name, as large as
// it shows, with its page inside while the pane has the focus. The browser engine reports every page as
// focused whether or not its pane has the focus, so a page outside the focus is left out of the tree;
// the pane's focus action gives it the focus, and its page with it.
#include <QAccessibleWidget>

namespace platform::web {

class WebPane;

class AccessibleWebPane : public QAccessibleWidget {
public:
    explicit AccessibleWebPane(WebPane& pane);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QRect rect() const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

private:
    WebPane& pane() const;
    bool pageShown() const;
};

// Makes Qt ask for the pane's interface here, and tells assistive technology when the page comes
// and goes with the focus. The pane calls it when it is made.
void exposePageWhileFocused(WebPane& pane);

} // namespace platform::web
