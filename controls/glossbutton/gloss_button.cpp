// Making and unmaking a button, and the public interface handing over to the private state.
#include "controls/glossbutton/qt/accessible_button.h"
#include "controls/glossbutton/gloss_button_p.h"
#include "controls/glossbutton/qt/parent_host.h"

#include <QAccessible>

namespace controls {

GlossButtonPrivate::GlossButtonPrivate(GlossButton& button, platform::ControlHost& host,
                                       std::unique_ptr<platform::ControlHost> ownedHost)
    : q(&button)
    , m_OwnedHost(std::move(ownedHost))
    , m_Host(host)
    , m_Window(button)
{
}

GlossButtonPrivate::~GlossButtonPrivate() = default;

void GlossButtonPrivate::setUpWidget()
{
    installAccessibleButtonFactory();
    q->setAttribute(Qt::WA_OpaquePaintEvent);
    q->setFocusPolicy(Qt::StrongFocus);
    // In a layout it keeps its natural height and may grow wider, as a push button does.
    q->setSizePolicy(QSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed, QSizePolicy::PushButton));
    // The host reports every move over the control, with or without a button down.
    q->setMouseTracking(true);
    // The control's own design font, until a stored or assigned font replaces it; a Qt widget button has
    // its parent's.
    if (!m_QtWidget)
        setSurfaceFont(QFont(QStringLiteral("Tahoma"), 9, QFont::Normal));
    UserControl_Initialize();
}

GlossButton::GlossButton(QWidget* parent)
    : QWidget(parent)
{
    auto host = std::make_unique<ParentHost>(this, true);
    platform::ControlHost& hostRef = *host;
    d_ptr = std::make_unique<GlossButtonPrivate>(*this, hostRef, std::move(host));
    d_ptr->m_QtWidget = true;
    d_ptr->setUpWidget();
    // A widget made in code or by uic is a stored button whose form stores nothing yet: its defaults,
    // then whatever the form sets.
    d_ptr->UserControl_ReadProperties(platform::PropertyBag{});
}

GlossButton::GlossButton(platform::ControlHost& host, QWidget* parent)
    : QWidget(parent)
{
    // Made in the body: making it sends the widget events, which find no private state until it is set.
    d_ptr = std::make_unique<GlossButtonPrivate>(*this, host);
    d_ptr->setUpWidget();
}

GlossButton::~GlossButton()
{
    d_ptr->UserControl_Terminate();
    // Events that Qt still sends while the widget goes are the bare widget's.
    d_ptr.reset();
}

void GlossButtonPrivate::notify(const QString& name)
{
    if (platform::ControlHost* host = m_Host.get())
        host->propertyChanged(*q, name);
}

void GlossButtonPrivate::requestRedraw(std::int32_t state)
{
    if (m_RedrawObserver)
        m_RedrawObserver(state);
    Redraw(state);
}

void GlossButtonPrivate::requestShape()
{
    if (m_ShapeObserver)
        m_ShapeObserver();
    ApplyShape();
}

void GlossButtonPrivate::accessibleStateChanged(bool disabled, bool pressed, bool checked, bool hotTracked)
{
    if (!QAccessible::isActive())
        return;
    QAccessible::State changed;
    changed.disabled = disabled;
    changed.pressed = pressed;
    changed.checked = checked;
    changed.hotTracked = hotTracked;
    QAccessibleStateChangeEvent event(q, changed);
    QAccessible::updateAccessibility(&event);
}

// ---- The public interface -------------------------------------------------------------------

void GlossButton::setDisplayHand(bool newValue) { d_ptr->setDisplayHand(newValue); }
bool GlossButton::Enabled() { return d_ptr->Enabled(); }
void GlossButton::setEnabled(bool bEnabled) { d_ptr->setEnabled(bEnabled); }
void GlossButton::setColorScheme(std::int32_t newValue) { d_ptr->setColorScheme(newValue); }
void GlossButton::setBorderBrightness(std::int32_t newValue) { d_ptr->setBorderBrightness(newValue); }
void GlossButton::setIconHighLite(bool PropVal) { d_ptr->setIconHighLite(PropVal); }
void GlossButton::setIconHighLiteColor(OleColor PropVal) { d_ptr->setIconHighLiteColor(PropVal); }
void GlossButton::setCaptionHighLite(bool PropVal) { d_ptr->setCaptionHighLite(PropVal); }
void GlossButton::setCaptionHighLiteColor(OleColor PropVal) { d_ptr->setCaptionHighLiteColor(PropVal); }
void GlossButton::setColorBright(OleColor newValue) { d_ptr->setColorBright(newValue); }
void GlossButton::setColorButtonDown(OleColor newValue) { d_ptr->setColorButtonDown(newValue); }
void GlossButton::setColorButtonUp(OleColor newValue) { d_ptr->setColorButtonUp(newValue); }
void GlossButton::setColorButtonHover(OleColor newValue) { d_ptr->setColorButtonHover(newValue); }
void GlossButton::setForeColor(OleColor NewForeColor) { d_ptr->setForeColor(NewForeColor); }
void GlossButton::setChecked(bool Value) { d_ptr->setChecked(Value); }
void GlossButton::setStyle(std::int32_t eVal) { d_ptr->setStyle(eVal); }
void GlossButton::setPictureAlignment(std::int32_t eVal) { d_ptr->setPictureAlignment(eVal); }
void GlossButton::setCaption(const QString& New_Caption) { d_ptr->setCaption(New_Caption); }
void GlossButton::setFont(const QFont& NewFont) { d_ptr->setFont(NewFont); }
void GlossButton::DrawIconWCaption(std::int32_t& vState) { d_ptr->DrawIconWCaption(vState); }

} // namespace controls
