#pragma once
// A control host for tests: fixed ambient properties and a log of every property-changed notification.
#include "platform/control_host.h"

#include <QStringList>

namespace testing_support {

class RecordingHost : public platform::ControlHost {
public:
    bool userMode = true;
    QFont font = QFont(QStringLiteral("Tahoma"), 9);
    QString name = QStringLiteral("GlossButton1");
    std::optional<platform::OleColor> backColor = platform::OleColor{0x00C8D0D4};
    QStringList notifications;

    bool ambientUserMode() const override { return userMode; }
    QFont ambientFont() const override { return font; }
    QString extenderName(const QWidget&) const override { return name; }
    void propertyChanged(QWidget&, const QString& notified) override { notifications << notified; }
    std::optional<platform::OleColor> containerBackColor(const QWidget&) const override { return backColor; }
};

} // namespace testing_support
