#pragma once
// The host of a button made without one, as Qt widgets are: the button's parent widget is its container.
#include "platform/hosting/control_host.h"

namespace controls {

class ParentHost : public platform::ControlHost {
public:
    // userMode: False for a button on a form being designed, True everywhere else. control: the button,
    // given here or, when the host is made first, with setControl.
    ParentHost(const QWidget* control, bool userMode) : m_control(control), m_userMode(userMode) {}
    void setControl(const QWidget* control) { m_control = control; }

    bool ambientUserMode() const override { return m_userMode; }
    // The parent's font, or the application's for a button without a parent.
    QFont ambientFont() const override;
    // The button's object name; Qt's forms name every widget.
    QString extenderName(const QWidget& control) const override;
    // A Qt container keeps no property bag to tell.
    void propertyChanged(QWidget&, const QString&) override {}
    // The colour the parent paints behind its children, or the button face colour without a parent.
    std::optional<platform::OleColor> containerBackColor(const QWidget& control) const override;

private:
    const QWidget* m_control;
    bool m_userMode;
};

} // namespace controls
