#include "controls/glossbutton/gloss_button.h"

namespace controls {

GlossButton::GlossButton(platform::ControlHost& host, QWidget* parent)
    : QWidget(parent)
    , m_Host(host)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
}

GlossButton::~GlossButton() = default;

void GlossButton::notify(const QString& name)
{
    m_Host.propertyChanged(*this, name);
}

} // namespace controls
