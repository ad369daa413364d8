/*
 * Answers a Qt-widget button's ambient questions from its parent widget: its font, the colour
 * behind the button, and the object name as its extender name.
 */
#include "controls/glossbutton/qt/parent_host.h"

#include <QApplication>
#include <QWidget>

namespace controls {
namespace {

// The system colour of a button face.
constexpr platform::OleColor kButtonFace = 0x8000000F;

} // namespace

QFont ParentHost::ambientFont() const
{
    const QWidget* parent = m_control ? m_control->parentWidget() : nullptr;
    return parent ? parent->font() : QApplication::font();
}

QString ParentHost::extenderName(const QWidget& control) const
{
    return control.objectName();
}

std::optional<platform::OleColor> ParentHost::containerBackColor(const QWidget& control) const
{
    const QWidget* parent = control.parentWidget();
    // A button without a parent gets the system button-face colour rather than a palette colour.
    if (!parent)
        return kButtonFace;
    const QColor back = parent->palette().color(parent->backgroundRole());
    return platform::rgb(back.red(), back.green(), back.blue());
}

} // namespace controls
