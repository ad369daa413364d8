#pragma once
// What a container offers the user controls it hosts: ambient properties, extender, change notification,
// and the place where a control's unhandled failures end up.
#include "platform/hosting/ole_types.h"

#include <QFont>
#include <QString>

#include <memory>
#include <optional>

class QWidget;

namespace platform {

class ControlHost {
public:
    ControlHost();
    // A copy is a host of its own: ending one does not end the other.
    ControlHost(const ControlHost&);
    ControlHost& operator=(const ControlHost&);
    virtual ~ControlHost();

    // Ambient UserMode: True while the container runs, False while it is being designed.
    virtual bool ambientUserMode() const = 0;
    // Ambient Font: the container's font, the default for a control's own font.
    virtual QFont ambientFont() const = 0;
    // Extender Name: the name the container gave this instance ("Command1").
    virtual QString extenderName(const QWidget& control) const = 0;
    // The control's persistent state changed; name is the notified name, literal.
    virtual void propertyChanged(QWidget& control, const QString& name) = 0;
    // The container's BackColor, or nothing when the container has none.
    virtual std::optional<OleColor> containerBackColor(const QWidget& control) const = 0;
    // A failure that escaped one of the control's input handlers (an event handler of the container
    // that threw, say). Qt events must not carry exceptions, so the control hands them over here.
    // The default writes a warning and goes on.
    virtual void unhandledError(QWidget& control, const QString& message);

protected:
    // From now on the controls ask nothing of this host. A host that is also their window calls it first in
    // its destructor: its window part, which outlives its host part, still sends the controls focus and
    // hide events while it goes. The host's own destructor ends hosting in any case.
    void endHosting();

private:
    friend class HostLink;
    std::shared_ptr<bool> m_Hosting;
};

// What a control keeps of its host: the host while it serves, nothing once it has ended hosting.
class HostLink {
public:
    explicit HostLink(ControlHost& host) : m_Host(&host), m_Hosting(host.m_Hosting) {}
    ControlHost* get() const { return *m_Hosting ? m_Host : nullptr; }

private:
    ControlHost* m_Host;
    std::shared_ptr<const bool> m_Hosting;
};

} // namespace platform
