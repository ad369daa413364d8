#pragma once
// GlossButton: the owner-drawn push button with eight face styles, colour presets, a hover look
// and persisted properties. It paints every pixel itself into a persistent image of its client area.
#include "controls/glossbutton/gloss_rows.h"
#include "controls/glossbutton/rounded_face_layout.h"
#include "controls/glossbutton/subclassing.h"
#include "platform/control_host.h"
#include "platform/ole_types.h"
#include "platform/picture.h"
#include "platform/property_bag.h"
#include "platform/region.h"
#include "platform/surface.h"
#include "platform/window/window_binding.h"

#include <QFont>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace controls {

struct GlossParameters;

using platform::OleColor;

// Values of Style; any other value paints no face and keeps the window rectangular.
enum GlossStyle : std::int32_t {
    StyleFramed = 0,
    StyleFlat = 1,
    StyleCapsuleA = 2,
    StyleRounded12 = 3,
    StyleCapsuleB = 4,
    StyleCapsuleC = 5,
    StyleRoundedThird = 6,
    StyleRoundedQuarter = 7,
};

// Values of PictureAlignment; any other value puts picture and caption at the top-left corner.
enum GlossPictureAlignment : std::int32_t {
    PictureTop = 0,
    PictureBottom = 1,
    PictureLeft = 2,
    PictureRight = 3,
};

// Values of ColorScheme; 1 to 6 are presets of four colours.
enum GlossColorScheme : std::int32_t {
    SchemeCustom = 0,
    SchemeBlue = 1,
    SchemeSteelBlue = 2,
    SchemeNavy = 3,
    SchemeMaroon = 4,
    SchemeGreen = 5,
    SchemeOlive = 6,
};

// The visual state handed to Redraw and the face renderers; never stored.
enum ButtonState : std::int32_t {
    StateNormal = 0,
    StatePressed = 1,
    StateFocused = 2,
    StateHover = 3,
    StateChecked = 4,
};

class GlossButton : public QWidget {
    Q_OBJECT
    // The 19 properties in the order of the control's interface.
    Q_PROPERTY(bool DisplayHand READ DisplayHand WRITE setDisplayHand)
    Q_PROPERTY(bool Enabled READ Enabled WRITE setEnabled)
    Q_PROPERTY(std::int32_t ColorScheme READ ColorScheme WRITE setColorScheme)
    Q_PROPERTY(std::int32_t BorderBrightness READ BorderBrightness WRITE setBorderBrightness)
    Q_PROPERTY(bool IconHighLite READ IconHighLite WRITE setIconHighLite)
    Q_PROPERTY(std::uint32_t IconHighLiteColor READ IconHighLiteColor WRITE setIconHighLiteColor)
    Q_PROPERTY(bool CaptionHighLite READ CaptionHighLite WRITE setCaptionHighLite)
    Q_PROPERTY(std::uint32_t CaptionHighLiteColor READ CaptionHighLiteColor WRITE setCaptionHighLiteColor)
    Q_PROPERTY(std::uint32_t ColorBright READ ColorBright WRITE setColorBright)
    Q_PROPERTY(std::uint32_t ColorButtonDown READ ColorButtonDown WRITE setColorButtonDown)
    Q_PROPERTY(std::uint32_t ColorButtonUp READ ColorButtonUp WRITE setColorButtonUp)
    Q_PROPERTY(std::uint32_t ColorButtonHover READ ColorButtonHover WRITE setColorButtonHover)
    Q_PROPERTY(std::uint32_t ForeColor READ ForeColor WRITE setForeColor)
    Q_PROPERTY(platform::PictureRef Picture READ Picture WRITE setPicture)
    Q_PROPERTY(bool Checked READ Checked WRITE setChecked)
    Q_PROPERTY(std::int32_t Style READ Style WRITE setStyle)
    Q_PROPERTY(std::int32_t PictureAlignment READ PictureAlignment WRITE setPictureAlignment)
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(QFont Font READ Font WRITE setFont)

public:
    GlossButton(platform::ControlHost& host, QWidget* parent = nullptr);
    ~GlossButton() override;

    // ---- Public interface: properties ------------------------------------------------------
    bool DisplayHand() const;
    void setDisplayHand(bool newValue);
    // Reading Enabled also refreshes the window from the persistent image.
    bool Enabled();
    // Only flags input as ignored; the Qt widget itself stays enabled (hides QWidget::setEnabled).
    void setEnabled(bool bEnabled);
    std::int32_t ColorScheme() const;
    void setColorScheme(std::int32_t newValue);
    std::int32_t BorderBrightness() const;
    void setBorderBrightness(std::int32_t newValue);
    bool IconHighLite() const;
    void setIconHighLite(bool PropVal);
    OleColor IconHighLiteColor() const;
    void setIconHighLiteColor(OleColor PropVal);
    bool CaptionHighLite() const;
    void setCaptionHighLite(bool PropVal);
    OleColor CaptionHighLiteColor() const;
    void setCaptionHighLiteColor(OleColor PropVal);
    OleColor ColorBright() const;
    void setColorBright(OleColor newValue);
    OleColor ColorButtonDown() const;
    void setColorButtonDown(OleColor newValue);
    OleColor ColorButtonUp() const;
    void setColorButtonUp(OleColor newValue);
    OleColor ColorButtonHover() const;
    void setColorButtonHover(OleColor newValue);
    OleColor ForeColor() const;
    void setForeColor(OleColor NewForeColor);
    platform::PictureRef Picture() const;
    void setPicture(platform::PictureRef Value);
    bool Checked() const;
    void setChecked(bool Value);
    std::int32_t Style() const;
    void setStyle(std::int32_t eVal);
    std::int32_t PictureAlignment() const;
    void setPictureAlignment(std::int32_t eVal);
    QString Caption() const;
    void setCaption(const QString& New_Caption);
    QFont Font() const;
    // Sets the surface's font (hides QWidget::setFont, which the control calls itself).
    void setFont(const QFont& NewFont);

    // ---- Public interface: methods ---------------------------------------------------------
    void DrawIconWCaption(std::int32_t& vState);
    std::int32_t BlendColors(OleColor& Color1, OleColor& Color2, std::int32_t& Percentage);
    void GetRGB(std::int32_t& r, std::int32_t& g, std::int32_t& b, OleColor& Color);

    // ---- Persistence: called by the host ---------------------------------------------------
    // A new instance on a container that stores nothing for it yet.
    void UserControl_InitProperties();
    // Loads a stored instance. A stored "Font" or "Picture" (or any key) whose value has the wrong type
    // throws platform::PropertyTypeError to the host; the keys read before it keep their values and the
    // button stays uninitialised (it paints nothing).
    void UserControl_ReadProperties(const platform::PropertyBag& PropBag);
    void UserControl_WriteProperties(platform::PropertyBag& PropBag);

signals:
    // The 8 events in the order of the control's event interface; arguments by reference.
    void Status(QString& sStatus);
    void Click();
    void DblClick();
    void MouseEnter();
    void MouseLeave();
    void MouseMove(std::int16_t& Button, std::int16_t& Shift, float& X, float& Y);
    void MouseUp(std::int16_t& Button, std::int16_t& Shift, float& X, float& Y);
    void MouseDown(std::int16_t& Button, std::int16_t& Shift, float& X, float& Y);

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    // ---- Model: properties, input, states ---------------------------------------------------
    // Tests read and set the model's state through this, and watch its repaint and reshape requests.
    friend struct GlossButtonProbe;

    // The host's notifications. event() translates Qt's events into them (input.cpp).
    void UserControl_Initialize();
    void UserControl_Terminate();
    void UserControl_KeyDown(std::int16_t& KeyCode, std::int16_t& Shift);
    void UserControl_KeyUp(std::int16_t& KeyCode, std::int16_t& Shift);
    void UserControl_Click();
    void UserControl_DblClick();
    void UserControl_MouseDown(std::int16_t& Button, std::int16_t& Shift, float& X, float& Y);
    void UserControl_MouseMove(std::int16_t& Button, std::int16_t& Shift, float& X, float& Y);
    void UserControl_MouseUp(std::int16_t& Button, std::int16_t& Shift, float& X, float& Y);
    void UserControl_EnterFocus();
    void UserControl_ExitFocus();
    void UserControl_Resize();
    void UserControl_Show();
    // Qt event -> notification; returns whether the event was one of ours.
    bool translateInput(QEvent* e);

    void notify(const QString& name);
    void setFaceColour(OleColor& member, OleColor value, const QString& notifiedName);
    // The surface font is taken whole: nothing of it is inherited from the parent widget's font.
    void setSurfaceFont(const QFont& font);
    // Every repaint and reshape the model asks for goes through these; the observers hear of it first.
    void requestRedraw(std::int32_t state);
    void requestShape();
    std::function<void(std::int32_t state)> m_RedrawObserver;
    std::function<void()> m_ShapeObserver;

    // Hover tracking at run time, and its end (mouse_tracking.cpp).
    void startMouseTracking();
    void endSubclassing();

    // A left press reached this control and no double click has followed it: its release may click.
    bool m_LeftPressPending = false;

    // The container, which the control asks nothing once it has ended hosting (a form that is also the
    // host has lost its host part by the time its window hides the control).
    platform::HostLink m_Host;

    // Members in declaration order; all start at zero.
    bool m_MouseOver = false;
    std::int32_t m_PictureAlignment = 0;
    std::int32_t m_Style = 0;
    bool m_Checked = false;
    bool m_HasFocus = false;
    QString m_Caption;
    platform::PictureRef m_Picture;
    OleColor m_ColorButtonHover = 0;
    OleColor m_ColorButtonUp = 0;
    OleColor m_ColorButtonDown = 0;
    OleColor m_ColorBright = 0;
    OleColor m_ForeColor = 0;
    bool m_DisplayHand = false;
    std::int32_t m_BorderBrightness = 0;
    std::int32_t m_ColorScheme = 0;
    bool m_IconHighLite = false;
    OleColor m_IconHighLiteColor = 0;
    bool m_CaptionHighLite = false;
    OleColor m_CaptionHighLiteColor = 0;
    bool m_Enabled = false;
    bool m_Initialized = false;

    // The surface's own ForeColor and MousePointer (1 arrow, 99 custom), set by the setters and the reader.
    OleColor m_SurfaceForeColor = 0;
    std::int32_t m_MousePointer = 0;

    // ---- Painting -------------------------------------------------------------------------
    // Renders a button in a chosen state for the gallery tool, the benchmarks and the tests.
    friend class GlossButtonSnapshot;
    void Redraw(std::int32_t& State);
    void DrawFramedFace(std::int32_t& State);
    void DrawFlatFace(std::int32_t& State);
    void DrawGlossFace(std::int32_t& State);
    void PaintGlossFace(std::int32_t& W, std::int32_t& H, OleColor Colour, GlossParameters& P);
    void PaintGlow(platform::Surface& dc, const GlossParameters& P, std::int32_t W, std::int32_t H, OleColor Colour,
                   OleColor Bright);
    void DrawRoundedFace(std::int32_t& State);
    void PaintRoundedFace(std::int32_t W1, std::int32_t H1, OleColor Colour);
    // The face colour of the rounded styles in a state (up, hover or down); nothing for an unknown state.
    std::optional<OleColor> faceColour(std::int32_t State) const;
    // The container's BackColor, or nothing when it cannot be had (the fill that uses it is then skipped).
    std::optional<OleColor> containerBackColour() const;
    // The persistent image of the client area, shown by every paint of the window.
    platform::Surface m_Surface;
    // The rows of the gloss face's edge and band, and of the Style 6 face, for the last size painted; and
    // one Style 6 row's runs in their colours.
    GlossRows m_GlossRows;
    RoundedFaceLayout m_RoundedFaceLayout;
    std::vector<platform::ColourRun> m_RoundedFaceRuns;

    // ---- Shape ----------------------------------------------------------------------------
    void ApplyShape();
    platform::Region BuildShapeRegion(std::int32_t Left, std::int32_t Top, std::int32_t Width, std::int32_t Height,
                                      std::int32_t Radius);
    void ToggleRect(platform::Region& region, std::int32_t left, std::int32_t top, std::int32_t right,
                    std::int32_t bottom);
    bool InsideRoundRect(std::int32_t x, std::int32_t y, std::int32_t Left, std::int32_t Top, std::int32_t Width,
                         std::int32_t Height, std::int32_t Radius) const;
    bool InsideCornerCircle(std::int32_t a, std::int32_t b, std::int32_t Radius) const;
    // Radius of the last shape built (at least 1 once a rounded style was shaped); kept while Style is 0 or 1.
    std::int32_t m_CornerRadius = 0;
    // The window shape inset by one pixel, rebuilt by every ApplyShape; the gloss face tests pixels against it.
    std::optional<platform::Region> m_InnerRegion;
    // Changes whenever the inner region is deleted or rebuilt: what was laid out against it is kept meanwhile.
    std::uint64_t m_InnerRegionVersion = 0;
    // The style and size the window shape and the inner region were last built for. ApplyShape runs before
    // every paint; for an unchanged style and size it keeps what it built, which is what it would build again.
    struct ShapeKey {
        std::int32_t style = 0;
        std::int32_t width = 0;
        std::int32_t height = 0;
        friend bool operator==(const ShapeKey&, const ShapeKey&) = default;
    };
    std::optional<ShapeKey> m_ShapeBuiltFor;

    // ---- Subclassing and mouse-leave tracking ---------------------------------------------
    // Passes the subclassed window's messages to the control's HandleWindowMessage.
    struct WindowHook final : SubclassCallback {
        explicit WindowHook(GlossButton& button) : m_Button(button) {}
        void HandleWindowMessage(bool bBefore, bool& bHandled, std::int32_t& lReturn, platform::HWND hWnd,
                                 platform::UINT uMsg, platform::WPARAM wParam, platform::LPARAM lParam,
                                 std::int32_t& lParamUser) override;
        GlossButton& m_Button;
    };
    bool IsFunctionExported(const QString& FunctionName, const QString& ModuleName) const;
    void TrackMouseLeave(platform::HWND hWnd);
    void HandleWindowMessage(bool bBefore, bool& bHandled, std::int32_t& lReturn, platform::HWND hWnd, platform::UINT uMsg,
                             platform::WPARAM wParam, platform::LPARAM lParam, std::int32_t& lParamUser);
    // The signed 16-bit halves of a message parameter.
    static std::int16_t LoWord(std::int32_t Value);
    static std::int16_t HiWord(std::int32_t Value);
    // Runs a step of the control on behalf of Qt, which must not see exceptions: a failure (a container's
    // event handler that threw, say) goes to the host's handling of unhandled errors.
    void runReportingFailures(const std::function<void()>& step);

    // The control's window; its paints, mouse moves and leaves pass through the window procedure.
    platform::WindowBinding m_Window{*this};
    WindowHook m_Hook{*this};
    WindowSubclasser m_Subclasser{m_Hook};
    bool m_TrackMouse = false;
    bool m_TrackUser32 = false;
};

} // namespace controls
