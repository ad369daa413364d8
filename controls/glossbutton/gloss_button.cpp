#include "controls/glossbutton/gloss_button.h"

namespace controls {

GlossButton::GlossButton(platform::ControlHost& host, QWidget* parent)
    : QWidget(parent)
    , m_Host(host)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    // The host reports every move over the control, with or without a button down.
    setMouseTracking(true);
    // The control's own design font, until a stored or assigned font replaces it.
    setSurfaceFont(QFont(QStringLiteral("Tahoma"), 9, QFont::Normal));
    UserControl_Initialize();
}

GlossButton::~GlossButton()
{
    UserControl_Terminate();
}

void GlossButton::notify(const QString& name)
{
    if (platform::ControlHost* host = m_Host.get())
        host->propertyChanged(*this, name);
}

void GlossButton::requestRedraw(std::int32_t state)
{
    if (m_RedrawObserver)
        m_RedrawObserver(state);
    Redraw(state);
}

void GlossButton::requestShape()
{
    if (m_ShapeObserver)
        m_ShapeObserver();
    ApplyShape();
}

} // namespace controls
