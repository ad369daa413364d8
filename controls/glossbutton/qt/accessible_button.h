#pragma once
// What assistive technology sees of a GlossButton: a push button named by its caption, with the
// button's own states and a press action that clicks it.
#include <QAccessibleWidget>

namespace controls {

class GlossButton;

class AccessibleButton : public QAccessibleWidget {
public:
    explicit AccessibleButton(GlossButton& button);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    GlossButton& button() const;
};

// Makes Qt's accessibility ask us for GlossButtons; once per process is enough, more does no harm.
void installAccessibleButtonFactory();

} // namespace controls
