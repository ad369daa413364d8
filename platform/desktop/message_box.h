#pragma once
// Modal message boxes. Tests replace the sink to record what would be shown.
#include <QString>

#include <functional>

class QWidget;

namespace platform {

enum class MessageIcon { None, Information, Exclamation, Critical };

struct MessageBoxRequest {
    QWidget* parent = nullptr;
    QString title;
    QString text;
    MessageIcon icon = MessageIcon::None;
    QString details; // behind the box's details button when not empty
};

// Shows a modal box with an OK button only and returns when it is closed.
void showMessageBox(const MessageBoxRequest& request);

using MessageBoxSink = std::function<void(const MessageBoxRequest&)>;
// Replaces the sink (an empty function restores the real box); returns the previous one.
MessageBoxSink setMessageBoxSink(MessageBoxSink sink);

} // namespace platform
