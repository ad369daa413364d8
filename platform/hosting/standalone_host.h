#pragma once
// A host for a control that lives outside any form (tools and benchmarks): fixed ambient properties,
// a container colour, and no one to tell of property changes.
#include "platform/hosting/control_host.h"

#include <QWidget>

namespace platform {

class StandaloneHost : public ControlHost {
public:
    StandaloneHost(bool userMode, OleColor backColor)
        : m_userMode(userMode)
        , m_backColor(backColor)
    {
    }

    bool ambientUserMode() const override { return m_userMode; }
    QFont ambientFont() const override { return QFont(QStringLiteral("Tahoma"), 9); }
    QString extenderName(const QWidget& control) const override
    {
        return control.objectName().isEmpty() ? QStringLiteral("GlossButton1") : control.objectName();
    }
    void propertyChanged(QWidget&, const QString&) override {}
    std::optional<OleColor> containerBackColor(const QWidget&) const override { return m_backColor; }

private:
    bool m_userMode;
    OleColor m_backColor;
};

} // namespace platform
