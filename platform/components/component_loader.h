#pragma once
// Opening hostable control libraries: making a control by its class identifier, and calling a
// library's own registration exports as an installer does.
#include "platform/components/component_registry.h"

#include <QString>

class QWidget;

namespace platform::components {

struct ControlCreation {
    QWidget* control = nullptr; // a child of the container, or null
    QString error;              // why there is no control
};

// Makes the control of classId, offering interfaceId, as a child of container: looks the class up in
// the registry, opens its library and asks the library's class object for an instance.
// A class that is not registered or registered with a relative path, a library that is missing or moved,
// a file that is not such a library, and a library that throws or hands back something other than a class
// object of its own (a wild pointer included) each give an error text and no control. A library whose own
// start-up code throws or crashes cannot be survived here: regcomponent test-loads a library in a child
// process before it registers it.
ControlCreation createControl(const QString& classId, const QString& interfaceId, QWidget* container,
                              const ComponentRegistry& registry = ComponentRegistry());

enum class RegistrationAction { Register, Unregister };

// Opens the library and calls its DllRegisterServer (or DllUnregisterServer); false with an error text
// when the library cannot be opened, lacks the export, or the export reports a failure or throws.
bool runRegistrationExport(const QString& libraryPath, RegistrationAction action, QString* error = nullptr);

} // namespace platform::components
