// Setting up a new instance, and saving and loading an instance through its container's property bag.
#include "controls/glossbutton/gloss_button_p.h"

namespace controls {
namespace {

// Stock face colours. InitProperties uses them for a button placed on a design form, and
// ReadProperties uses them as defaults for colours missing from the bag.
constexpr OleColor kStockUp = 0x00E99950;
constexpr OleColor kStockDown = 0x00E99950;
constexpr OleColor kStockHover = 0x00FFC090;
constexpr OleColor kStockBright = 0x00FFEDB0;
constexpr OleColor kHighLiteDefault = 0x0000FF00;
// The class's own name, the stored caption's default.
const QString kClassName = QStringLiteral("GlossButton");

} // namespace

// Only a container that still hosts the button sets it up, saves or loads it.
void GlossButtonPrivate::UserControl_InitProperties()
{
    const platform::ControlHost* host = m_Host.get();
    if (!host)
        return;
    // Stock colours and Enabled only for a button placed on a form being designed; one created while
    // the container runs starts disabled and black until the program sets it up.
    const bool userMode = host->ambientUserMode();
    if (!userMode) {
        m_ColorButtonUp = kStockUp;
        m_ColorButtonDown = kStockDown;
        m_Enabled = true;
        m_ColorButtonHover = kStockHover;
        m_ColorBright = kStockBright;
    }
    // The first caption is the name the host gives this control. Grabbing the access key next
    // registers Alt with any '&' key in that name.
    m_Caption = host->extenderName(*q);
    grabAccessKey();
    contentChanged();
    // Set only after every property above has been set.
    m_Initialized = true;
}

void GlossButtonPrivate::UserControl_WriteProperties(platform::PropertyBag& PropBag)
{
    const platform::ControlHost* host = m_Host.get();
    if (!host)
        return;
    // The third argument is the default that ReadProperties passes for the same name, so each pair
    // must change together (Enabled true, Caption the class name, both highlight colours
    // kHighLiteDefault).
    PropBag.WriteProperty(QStringLiteral("Enabled"), m_Enabled, true);
    PropBag.WriteProperty(QStringLiteral("Font"), Font(), host->ambientFont());
    PropBag.WriteProperty(QStringLiteral("Caption"), m_Caption, kClassName);
    PropBag.WriteProperty(QStringLiteral("IconHighLite"), m_IconHighLite, false);
    PropBag.WriteProperty(QStringLiteral("IconHighLiteColor"), m_IconHighLiteColor, kHighLiteDefault);
    PropBag.WriteProperty(QStringLiteral("CaptionHighLite"), m_CaptionHighLite, false);
    PropBag.WriteProperty(QStringLiteral("CaptionHighLiteColor"), m_CaptionHighLiteColor, kHighLiteDefault);
    PropBag.WriteProperty(QStringLiteral("ForeColor"), m_ForeColor, OleColor{0});
    PropBag.WriteProperty(QStringLiteral("Picture"), m_Picture, platform::PictureRef{});
    PropBag.WriteProperty(QStringLiteral("PictureAlignment"), m_PictureAlignment, std::int32_t{0});
    PropBag.WriteProperty(QStringLiteral("Style"), m_Style, std::int32_t{0});
    // From Checked on, no default is passed, although ReadProperties still supplies one for each
    // of these names.
    PropBag.WriteProperty(QStringLiteral("Checked"), m_Checked);
    PropBag.WriteProperty(QStringLiteral("ColorButtonHover"), m_ColorButtonHover);
    PropBag.WriteProperty(QStringLiteral("ColorButtonUp"), m_ColorButtonUp);
    PropBag.WriteProperty(QStringLiteral("ColorButtonDown"), m_ColorButtonDown);
    PropBag.WriteProperty(QStringLiteral("BorderBrightness"), m_BorderBrightness);
    PropBag.WriteProperty(QStringLiteral("ColorBright"), m_ColorBright);
    PropBag.WriteProperty(QStringLiteral("DisplayHand"), m_DisplayHand);
    PropBag.WriteProperty(QStringLiteral("ColorScheme"), m_ColorScheme);
}

void GlossButtonPrivate::UserControl_ReadProperties(const platform::PropertyBag& PropBag)
{
    using namespace platform;
    const ControlHost* host = m_Host.get();
    if (!host)
        return;
    m_Enabled = toBoolean(PropBag.ReadProperty(QStringLiteral("Enabled"), true));
    // setSurfaceFont rather than setFont, so loading the font neither notifies the container nor
    // requests a repaint.
    setSurfaceFont(toFont(PropBag.ReadProperty(QStringLiteral("Font"), host->ambientFont())));
    m_Caption = toText(PropBag.ReadProperty(QStringLiteral("Caption"), kClassName));
    // A loaded caption stops following the object name, as one set by hand does.
    m_CaptionFollowsName = false;
    grabAccessKey();
    m_CaptionHighLite = toBoolean(PropBag.ReadProperty(QStringLiteral("CaptionHighLite"), false));
    m_CaptionHighLiteColor = toColour(PropBag.ReadProperty(QStringLiteral("CaptionHighLiteColor"), kHighLiteDefault));
    m_IconHighLite = toBoolean(PropBag.ReadProperty(QStringLiteral("IconHighLite"), false));
    m_IconHighLiteColor = toColour(PropBag.ReadProperty(QStringLiteral("IconHighLiteColor"), kHighLiteDefault));
    m_ForeColor = toColour(PropBag.ReadProperty(QStringLiteral("ForeColor"), OleColor{0}));
    m_Picture = toPicture(PropBag.ReadProperty(QStringLiteral("Picture"), PictureRef{}));
    m_PictureAlignment = toLong(PropBag.ReadProperty(QStringLiteral("PictureAlignment"), std::int32_t{0}));
    m_Style = toLong(PropBag.ReadProperty(QStringLiteral("Style"), std::int32_t{0}));
    // The default is the current value, so a bag without Checked leaves the flag as it was.
    m_Checked = toBoolean(PropBag.ReadProperty(QStringLiteral("Checked"), m_Checked));
    m_ColorButtonHover = toColour(PropBag.ReadProperty(QStringLiteral("ColorButtonHover"), kStockHover));
    m_ColorButtonUp = toColour(PropBag.ReadProperty(QStringLiteral("ColorButtonUp"), kStockUp));
    m_ColorButtonDown = toColour(PropBag.ReadProperty(QStringLiteral("ColorButtonDown"), kStockDown));
    m_ColorBright = toColour(PropBag.ReadProperty(QStringLiteral("ColorBright"), kStockBright));
    m_BorderBrightness = toLong(PropBag.ReadProperty(QStringLiteral("BorderBrightness"), std::int32_t{0}));
    m_DisplayHand = toBoolean(PropBag.ReadProperty(QStringLiteral("DisplayHand"), false));
    // Stored directly rather than through setColorScheme, so the preset is not applied again and
    // the face colours just read are kept.
    m_ColorScheme = toLong(PropBag.ReadProperty(QStringLiteral("ColorScheme"), std::int32_t{0}));
    // One content update after all fields that affect layout have been loaded.
    contentChanged();

    // The custom pointer (99) is a hand; the pointer follows DisplayHand only here.
    m_MousePointer = m_DisplayHand ? 99 : 1;
    q->setCursor(m_DisplayHand ? Qt::PointingHandCursor : Qt::ArrowCursor);
    // Keeps the painted text colour in step with ForeColor, as setForeColor does.
    m_SurfaceForeColor = m_ForeColor;
    // Hover needs the window hook, which is never installed on a form being designed.
    if (host->ambientUserMode())
        startMouseTracking();
    m_Initialized = true;
}

} // namespace controls
