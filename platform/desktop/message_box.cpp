#include "platform/desktop/message_box.h"

#include <QMessageBox>

namespace platform {
namespace {

MessageBoxSink& currentSink()
{
    static MessageBoxSink sink;
    return sink;
}

QMessageBox::Icon toQt(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Exclamation: return QMessageBox::Warning;
    case MessageIcon::Critical: return QMessageBox::Critical;
    case MessageIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

void showMessageBox(const MessageBoxRequest& request)
{
    if (currentSink()) {
        currentSink()(request);
        return;
    }
    QMessageBox box(toQt(request.icon), request.title, request.text, QMessageBox::Ok, request.parent);
    // Texts hold names and addresses from the web: they are shown as they are, never as markup.
    box.setTextFormat(Qt::PlainText);
    box.setTextInteractionFlags(Qt::TextSelectableByMouse); // an address shown in a box can be copied
    if (!request.details.isEmpty())
        box.setDetailedText(request.details);
    box.exec();
}

MessageBoxSink setMessageBoxSink(MessageBoxSink sink)
{
    return std::exchange(currentSink(), std::move(sink));
}

} // namespace platform
