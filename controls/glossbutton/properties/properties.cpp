// Property getters and setters: each setter stores, notifies its container and repaints in a fixed order.
#include "controls/glossbutton/painting/colour.h"
#include "controls/glossbutton/gloss_button_p.h"

#include <QAccessible>

namespace controls {
namespace {

struct Preset {
    OleColor up, hover, down, bright;
};

// The six colour schemes, indexed by ColorScheme - 1.
constexpr Preset kPresets[] = {
    {0x00D06720, 0x00E99950, 0x00A06710, 0x00FFEDB0}, // SchemeBlue
    {0x00D09060, 0x00E06000, 0x00A98050, 0x00FFFAFA}, // SchemeSteelBlue
    {0x00800000, 0x00A00000, 0x00F00000, 0x00FF0000}, // SchemeNavy
    {0x00000080, 0x000000A0, 0x000000F0, 0x000000FF}, // SchemeMaroon
    {0x00008000, 0x0000A000, 0x0000C000, 0x0000FF00}, // SchemeGreen
    {0x00008080, 0x0000A0A0, 0x0000C0C0, 0x0000FFFF}, // SchemeOlive
};

} // namespace

bool GlossButton::DisplayHand() const
{
    return d_ptr->m_DisplayHand;
}

void GlossButtonPrivate::setDisplayHand(bool newValue)
{
    // The pointer follows only when properties are next read.
    m_DisplayHand = newValue;
}

bool GlossButtonPrivate::Enabled()
{
    // Reading the flag also shows the persistent image again; like the setter it never fails.
    try {
        q->update();
    } catch (...) {
    }
    return m_Enabled;
}

void GlossButtonPrivate::setEnabled(bool bEnabled)
{
    try {
        m_Enabled = bEnabled;
        accessibleStateChanged(true, false, false, false);
        notify(QStringLiteral("Enabled"));
        requestRedraw(StateNormal);
    } catch (...) {
        // Enabled swallows every failure of its own steps.
    }
}

std::int32_t GlossButton::ColorScheme() const
{
    return d_ptr->m_ColorScheme;
}

void GlossButtonPrivate::setColorScheme(std::int32_t newValue)
{
    if (newValue >= SchemeBlue && newValue <= SchemeOlive) {
        const Preset& preset = kPresets[newValue - 1];
        setColorButtonUp(preset.up);
        setColorButtonHover(preset.hover);
        setColorButtonDown(preset.down);
        setColorBright(preset.bright);
    }
    m_ColorScheme = newValue;
    notify(QStringLiteral("m_ColorScheme"));
    requestRedraw(StateNormal);
}

std::int32_t GlossButton::BorderBrightness() const
{
    return d_ptr->m_BorderBrightness;
}

void GlossButtonPrivate::setBorderBrightness(std::int32_t newValue)
{
    m_BorderBrightness = Clamp(newValue, -100, 100);
    notify(QStringLiteral("m_BorderBrightness"));
    requestRedraw(StateNormal);
}

bool GlossButton::IconHighLite() const
{
    return d_ptr->m_IconHighLite;
}

void GlossButtonPrivate::setIconHighLite(bool PropVal)
{
    m_IconHighLite = PropVal;
    notify(QStringLiteral("IconHighLite"));
}

OleColor GlossButton::IconHighLiteColor() const
{
    return d_ptr->m_IconHighLiteColor;
}

void GlossButtonPrivate::setIconHighLiteColor(OleColor PropVal)
{
    m_IconHighLiteColor = PropVal;
    notify(QStringLiteral("IconHighLiteColor"));
}

bool GlossButton::CaptionHighLite() const
{
    return d_ptr->m_CaptionHighLite;
}

void GlossButtonPrivate::setCaptionHighLite(bool PropVal)
{
    m_CaptionHighLite = PropVal;
    notify(QStringLiteral("CaptionHighLite"));
}

OleColor GlossButton::CaptionHighLiteColor() const
{
    return d_ptr->m_CaptionHighLiteColor;
}

void GlossButtonPrivate::setCaptionHighLiteColor(OleColor PropVal)
{
    m_CaptionHighLiteColor = PropVal;
    notify(QStringLiteral("CaptionHighLiteColor"));
}

// The four face colours share one rule: choosing a colour by hand leaves the preset.
void GlossButtonPrivate::setFaceColour(OleColor& member, OleColor value, const QString& notifiedName)
{
    member = value;
    if (m_ColorScheme != SchemeCustom) {
        m_ColorScheme = SchemeCustom;
        notify(QStringLiteral("m_ColorScheme"));
    }
    notify(notifiedName);
    requestRedraw(StateNormal);
}

OleColor GlossButton::ColorBright() const
{
    return d_ptr->m_ColorBright;
}

void GlossButtonPrivate::setColorBright(OleColor newValue)
{
    setFaceColour(m_ColorBright, newValue, QStringLiteral("m_ColorBright"));
}

OleColor GlossButton::ColorButtonDown() const
{
    return d_ptr->m_ColorButtonDown;
}

void GlossButtonPrivate::setColorButtonDown(OleColor newValue)
{
    setFaceColour(m_ColorButtonDown, newValue, QStringLiteral("m_ColorButtonDown"));
}

OleColor GlossButton::ColorButtonUp() const
{
    return d_ptr->m_ColorButtonUp;
}

void GlossButtonPrivate::setColorButtonUp(OleColor newValue)
{
    setFaceColour(m_ColorButtonUp, newValue, QStringLiteral("m_ColorButtonUp"));
}

OleColor GlossButton::ColorButtonHover() const
{
    return d_ptr->m_ColorButtonHover;
}

void GlossButtonPrivate::setColorButtonHover(OleColor newValue)
{
    setFaceColour(m_ColorButtonHover, newValue, QStringLiteral("m_ColorButtonHover"));
}

OleColor GlossButton::ForeColor() const
{
    return d_ptr->m_ForeColor;
}

void GlossButtonPrivate::setForeColor(OleColor NewForeColor)
{
    m_ForeColor = NewForeColor;
    m_SurfaceForeColor = NewForeColor;
    notify(QStringLiteral("ForeColor"));
    requestRedraw(StateNormal);
}

QPixmap GlossButton::Picture() const
{
    const platform::Picture* picture = d_ptr->m_Picture.get();
    return picture ? QPixmap::fromImage(picture->image) : QPixmap();
}

void GlossButton::setPicture(const QPixmap& Value)
{
    // Transparency is what an icon has and a bitmap lacks.
    const platform::PictureType type = Value.hasAlphaChannel() ? platform::PictureType::Icon : platform::PictureType::Bitmap;
    d_ptr->setPicture(Value.isNull() ? platform::PictureRef{} : platform::makePicture(Value.toImage(), type));
}

void GlossButtonPrivate::setPicture(platform::PictureRef Value)
{
    m_Picture = std::move(Value);
    contentChanged();
    notify(QStringLiteral("Picture"));
    requestRedraw(StateNormal);
}

bool GlossButton::Checked() const
{
    return d_ptr->m_Checked;
}

void GlossButtonPrivate::setChecked(bool Value)
{
    m_Checked = Value;
    accessibleStateChanged(false, false, true, false);
    requestRedraw(Value ? StateChecked : (m_MouseOver ? StateHover : StateNormal));
    notify(QStringLiteral("Checked"));
}

std::int32_t GlossButton::Style() const
{
    return d_ptr->m_Style;
}

void GlossButtonPrivate::setStyle(std::int32_t eVal)
{
    if (eVal == m_Style)
        return;
    m_Style = eVal;
    contentChanged();
    notify(QStringLiteral("Style"));
    requestShape();
    requestRedraw(StateNormal);
}

std::int32_t GlossButton::PictureAlignment() const
{
    return d_ptr->m_PictureAlignment;
}

void GlossButtonPrivate::setPictureAlignment(std::int32_t eVal)
{
    if (eVal == m_PictureAlignment)
        return;
    m_PictureAlignment = eVal;
    contentChanged();
    notify(QStringLiteral("PictureAlignment"));
    requestRedraw(StateNormal);
}

QString GlossButton::Caption() const
{
    return d_ptr->m_Caption;
}

void GlossButtonPrivate::setCaption(const QString& New_Caption)
{
    m_Caption = New_Caption;
    m_CaptionFollowsName = false;
    grabAccessKey();
    contentChanged();
    if (QAccessible::isActive()) {
        QAccessibleEvent changed(q, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    }
    notify(QStringLiteral("Caption"));
    requestRedraw(StateNormal);
}

QFont GlossButton::Font() const
{
    return QWidget::font();
}

QFont GlossButtonPrivate::Font() const
{
    return q->QWidget::font();
}

void GlossButtonPrivate::setFont(const QFont& NewFont)
{
    setSurfaceFont(NewFont);
    notify(QStringLiteral("Font"));
    requestRedraw(StateNormal);
}

void GlossButtonPrivate::setSurfaceFont(const QFont& font)
{
    if (m_QtWidget) {
        // Qt's way: what the font leaves unset comes from the parent, and the parent's own font is no
        // choice at all (the button then follows the parent's font as it changes).
        const platform::ControlHost* host = m_Host.get();
        q->QWidget::setFont(host && font == host->ambientFont() ? QFont() : font);
    } else {
        // A font given with only family and size would otherwise take its weight from the container
        // (the main window's frame is bold): the control's font is exactly the one it was given.
        QFont whole = font;
        whole.setResolveMask(QFont::AllPropertiesResolved);
        q->QWidget::setFont(whole);
    }
    contentChanged();
}

} // namespace controls
