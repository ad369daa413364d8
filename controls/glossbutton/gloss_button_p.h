#pragma once
// The state and the internal routines of a GlossButton: properties, input, painting, shape and hover.
// Not installed: the program, its tests and tools use it; outside users see gloss_button.h only.
#include "controls/glossbutton/gloss_button.h"
#include "controls/glossbutton/faces/gloss_rows.h"
#include "controls/glossbutton/faces/rounded_face_layout.h"
#include "controls/glossbutton/painting/device_grid.h"
#include "controls/glossbutton/input/subclassing.h"
#include "platform/hosting/control_host.h"
#include "platform/hosting/ole_types.h"
#include "platform/pixels/picture.h"
#include "platform/hosting/property_bag.h"
#include "platform/pixels/region.h"
#include "platform/pixels/surface.h"
#include "platform/window/window_binding.h"

#include <QKeySequence>

class QKeyEvent;
class QPainter;

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

namespace controls {

struct GlossParameters;

class GlossButtonPrivate {
public:
    // ownedHost: the default host of a button made without one; host is then that host.
    GlossButtonPrivate(GlossButton& button, platform::ControlHost& host,
                       std::unique_ptr<platform::ControlHost> ownedHost = nullptr);
    ~GlossButtonPrivate();

    // What every button does once its private state exists, whoever hosts it.
    void setUpWidget();

    static GlossButtonPrivate& get(GlossButton& button) { return *button.d_ptr; }
    static const GlossButtonPrivate& get(const GlossButton& button) { return *button.d_ptr; }

    GlossButton* const q;

    // ---- Properties (the public ones forward here) --------------------------------------
    void setDisplayHand(bool newValue);
    bool Enabled();
    void setEnabled(bool bEnabled);
    void setColorScheme(std::int32_t newValue);
    void setBorderBrightness(std::int32_t newValue);
    void setIconHighLite(bool PropVal);
    void setIconHighLiteColor(OleColor PropVal);
    void setCaptionHighLite(bool PropVal);
    void setCaptionHighLiteColor(OleColor PropVal);
    void setColorBright(OleColor newValue);
    void setColorButtonDown(OleColor newValue);
    void setColorButtonUp(OleColor newValue);
    void setColorButtonHover(OleColor newValue);
    void setForeColor(OleColor NewForeColor);
    void setPicture(platform::PictureRef Value);
    void setChecked(bool Value);
    void setStyle(std::int32_t eVal);
    void setPictureAlignment(std::int32_t eVal);
    void setCaption(const QString& New_Caption);
    QFont Font() const;
    void setFont(const QFont& NewFont);
    void DrawIconWCaption(std::int32_t& vState);

    // ---- Persistence: called by the host --------------------------------------------------
    // A new instance on a container that stores nothing for it yet.
    void UserControl_InitProperties();
    // Loads a stored instance. A stored "Font" or "Picture" (or any key) whose value has the wrong type
    // throws platform::PropertyTypeError to the host; the keys read before it keep their values and the
    // button stays uninitialised (it paints nothing).
    void UserControl_ReadProperties(const platform::PropertyBag& PropBag);
    void UserControl_WriteProperties(platform::PropertyBag& PropBag);

    // ---- Design time -----------------------------------------------------------------------
    // A new button placed on a form being designed, hosted by host from now on: set up as new, with its
    // name as caption. While it keeps that caption, the caption follows the name (a designer renames a
    // new button after placing it).
    void beginDesignTime(std::unique_ptr<platform::ControlHost> host);

    // ---- Accessibility and the access key ---------------------------------------------------
    // The caption as shown: without its access-key markers.
    QString shownCaption() const;
    // Alt + the access key, or an empty sequence when the caption has none.
    QKeySequence accessKey() const;
    // What assistive technology reads as the button's state.
    bool pressedLook() const { return m_ShownState == StatePressed; }
    bool hotTracked() const { return m_MouseOver; }
    // The press action of assistive technology: one Click, as a mouse click gives, when enabled.
    void accessiblePress();

    // ---- A Qt widget among Qt widgets ----------------------------------------------------------
    // A button made as a Qt widget (its parent as host, in a program or on a form being designed) also
    // follows Qt's conventions: the space bar presses it, keyboard focus shows, and its font is its
    // parent's unless one is chosen. The program's own hosted buttons keep their behaviour exactly.
    bool m_QtWidget = false;
    // Enabled, and the widget itself enabled (a Qt widget button whose parent or form designer disabled it
    // looks disabled too; the program never disables its buttons' widgets).
    bool looksEnabled() const { return m_Enabled && q->isEnabled(); }
    QSize sizeHint() const;
    // The caption, picture, font or style changed: a layout may give the button another size.
    void contentChanged();
    // The picture's size in pixels (pw by ph), 0 by 0 without one.
    QSize pictureSize() const;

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

private:
    // Its events and paints come here.
    friend class GlossButton;
    // Tests read and set the model's state through this, and watch its repaint and reshape requests.
    friend struct GlossButtonProbe;
    // Renders a button in a chosen state for the gallery tool, the benchmarks and the tests.
    friend class GlossButtonSnapshot;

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
    // Alt + the access key: the focus, then Click (access_key.cpp).
    void accessKeyPressed(bool ambiguous);
    void grabAccessKey();

    void notify(const QString& name);
    void setFaceColour(OleColor& member, OleColor value, const QString& notifiedName);
    // The surface font is taken whole: nothing of it is inherited from the parent widget's font.
    void setSurfaceFont(const QFont& font);
    // Every repaint and reshape the model asks for goes through these; the observers hear of it first.
    void requestRedraw(std::int32_t state);
    void requestShape();
    std::function<void(std::int32_t state)> m_RedrawObserver;
    std::function<void()> m_ShapeObserver;
    // Tells assistive technology that these states may have changed.
    void accessibleStateChanged(bool disabled, bool pressed, bool checked, bool hotTracked);

    // Hover tracking at run time, and its end (mouse_tracking.cpp).
    void startMouseTracking();
    void endSubclassing();

    // A left press reached this control and no double click has followed it: its release may click.
    bool m_LeftPressPending = false;
    // The space bar pressed a Qt widget button and has not been released: its release clicks.
    bool m_SpacePressed = false;
    // Space as Qt's buttons take it; returns whether the key was the space bar of a Qt widget button.
    bool translateSpace(const QKeyEvent& e);
    // The keyboard focus indicator of a Qt widget button, drawn over the shown image (focus_indicator.cpp).
    bool showsKeyboardFocus() const;
    void paintKeyboardFocus(QPainter& painter) const;
    // The state the image was last drawn in (read by assistive technology only).
    std::int32_t m_ShownState = StateNormal;
    // The shortcut the access key is registered under, 0 for none.
    int m_AccessKeyId = 0;
    // The caption came from the object name at design time and has not been set since.
    bool m_CaptionFollowsName = false;

    // The default host, when the button was made without one.
    std::unique_ptr<platform::ControlHost> m_OwnedHost;
    // The container, which the control asks nothing once it has ended hosting (a form that is also the
    // host has lost its host part by the time its window hides the control).
    platform::HostLink m_Host;

    // The surface's own ForeColor and MousePointer (1 arrow, 99 custom), set by the setters and the reader.
    OleColor m_SurfaceForeColor = 0;
    std::int32_t m_MousePointer = 0;

    // ---- Painting -------------------------------------------------------------------------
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
    int width() const { return q->width(); }
    int height() const { return q->height(); }

    // ---- Device pixels --------------------------------------------------------------------
    // The device pixels per pixel that the image and the shape are made for: the screen's, or the one a
    // snapshot chose. Every reshape takes it afresh; a repaint for another ratio reshapes first.
    double m_Ratio = 1.0;
    std::optional<double> m_ChosenRatio;
    // No screen has more than a few; beyond 128 (a 16777215-pixel button is then 2^31 device pixels wide) the
    // faces' 32-bit pixel arithmetic would overflow, so a larger ratio is painted as 128 and shown scaled.
    static constexpr double kLargestRatio = 128.0;
    double screenRatio() const { return std::min(m_ChosenRatio.value_or(q->devicePixelRatioF()), kLargestRatio); }
    // n pixels in device pixels.
    std::int32_t px(std::int32_t n) const { return devicePixels(n, m_Ratio); }
    // Shape and image again when the screen's ratio is no longer the one they were made for.
    void followScreenRatio();
    bool m_FollowQueued = false;
    // The persistent image of the client area, shown by every paint of the window.
    platform::Surface m_Surface;
    // The rows of the gloss face's edge and band, and of the Style 6 face, for the last size painted; and
    // one Style 6 row's runs in their colours.
    GlossRows m_GlossRows;
    RoundedFaceLayout m_RoundedFaceLayout;
    std::vector<platform::ColourRun> m_RoundedFaceRuns;

    // ---- Shape ----------------------------------------------------------------------------
    void ApplyShape();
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
    // The style, size and device pixel ratio the window shape and the inner region were last built for.
    // ApplyShape runs before every paint; for an unchanged key it keeps what it built, which is what it
    // would build again.
    struct ShapeKey {
        std::int32_t style = 0;
        std::int32_t width = 0;
        std::int32_t height = 0;
        double ratio = 1.0;
        friend bool operator==(const ShapeKey&, const ShapeKey&) = default;
    };
    // The window shape in device pixels when they are not the pixels (a ratio other than 1): the mask, in
    // pixels, covers it, and the pixels between the two show the container.
    std::optional<platform::Region> m_DeviceShape;
    void showContainerOutsideShape();
    std::optional<ShapeKey> m_ShapeBuiltFor;

    // ---- Subclassing and mouse-leave tracking ---------------------------------------------
    // Passes the subclassed window's messages to the control's HandleWindowMessage.
    struct WindowHook final : SubclassCallback {
        explicit WindowHook(GlossButtonPrivate& button) : m_Button(button) {}
        void HandleWindowMessage(bool bBefore, bool& bHandled, std::int32_t& lReturn, platform::HWND hWnd,
                                 platform::UINT uMsg, platform::WPARAM wParam, platform::LPARAM lParam,
                                 std::int32_t& lParamUser) override;
        GlossButtonPrivate& m_Button;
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
    platform::WindowBinding m_Window;
    WindowHook m_Hook{*this};
    WindowSubclasser m_Subclasser{m_Hook};
    bool m_TrackMouse = false;
    bool m_TrackUser32 = false;
};

// What the program's hosts and tests do with a button beyond its public interface.
inline void UserControl_InitProperties(GlossButton& button)
{
    GlossButtonPrivate::get(button).UserControl_InitProperties();
}
inline void UserControl_ReadProperties(GlossButton& button, const platform::PropertyBag& PropBag)
{
    GlossButtonPrivate::get(button).UserControl_ReadProperties(PropBag);
}
inline void UserControl_WriteProperties(GlossButton& button, platform::PropertyBag& PropBag)
{
    GlossButtonPrivate::get(button).UserControl_WriteProperties(PropBag);
}
// The picture object itself, assigned and returned by reference (a bitmap or an icon with its HIMETRIC size).
inline platform::PictureRef pictureObject(const GlossButton& button)
{
    return GlossButtonPrivate::get(button).m_Picture;
}
inline void setPictureObject(GlossButton& button, platform::PictureRef picture)
{
    GlossButtonPrivate::get(button).setPicture(std::move(picture));
}

} // namespace controls
