#pragma once
// A control host for tests: fixed ambient properties, and one log in which property-changed
// notifications, unhandled errors and whatever the test adds (repaints, events) appear in order.
#include "platform/hosting/control_host.h"
#include "tests/support/qt_printers.h"

#include <QStringList>

namespace testing_support {

class RecordingHost : public platform::ControlHost {
public:
    bool userMode = true;
    QFont font = QFont(QStringLiteral("Tahoma"), 9);
    QString name = QStringLiteral("GlossButton1");
    std::optional<platform::OleColor> backColor = platform::OleColor{0x00C8D0D4};
    // Only the notified names, in order.
    QStringList notifications;
    // Everything, in order: "notify <name>", "error <message>" and the test's own entries.
    QStringList log;

    void record(const QString& entry) { log << entry; }

    bool ambientUserMode() const override { return userMode; }
    QFont ambientFont() const override { return font; }
    QString extenderName(const QWidget&) const override { return name; }
    void propertyChanged(QWidget&, const QString& notified) override
    {
        notifications << notified;
        log << QStringLiteral("notify ") + notified;
    }
    std::optional<platform::OleColor> containerBackColor(const QWidget&) const override { return backColor; }
    void unhandledError(QWidget&, const QString& message) override { log << QStringLiteral("error ") + message; }

    void clear()
    {
        notifications.clear();
        log.clear();
    }
};

} // namespace testing_support
