#pragma once
// GlossButton: the owner-drawn push button with eight face styles, colour presets, a hover look and
// persisted properties. It paints every pixel itself into a persistent image of its client area.
// This is the button's whole public interface; its state lives in a private class.
#include <QFont>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <memory>

namespace platform {
class ControlHost;
}

namespace controls {

class GlossButtonPrivate;

// Colours are 0x00BBGGRR, red in the low byte; with the top bit set, a system colour index
// (0x8000000F is the button face).
using OleColor = std::uint32_t;

// The visual state handed to DrawIconWCaption; never stored.
enum ButtonState : std::int32_t {
    StateNormal = 0,
    StatePressed = 1,
    StateFocused = 2,
    StateHover = 3,
    StateChecked = 4,
};

class GlossButton : public QWidget {
    Q_OBJECT
    // The 19 properties. ColorScheme follows the four face colours, so that a form that stores every
    // property in this order (Qt Designer's .ui files do) gets its preset back instead of a reset one.
    // Style, ColorScheme and PictureAlignment are enumerations, which Qt Designer offers as lists. A form
    // designer edits Enabled and Font as the widget's own enabled and font, which uic-generated code sets
    // through setEnabled and setFont below; the font follows the form's unless one is chosen.
    Q_PROPERTY(bool DisplayHand READ DisplayHand WRITE setDisplayHand)
    Q_PROPERTY(bool Enabled READ Enabled WRITE setEnabled DESIGNABLE false)
    Q_PROPERTY(int BorderBrightness READ BorderBrightness WRITE setBorderBrightness)
    Q_PROPERTY(bool IconHighLite READ IconHighLite WRITE setIconHighLite)
    Q_PROPERTY(uint IconHighLiteColor READ IconHighLiteColor WRITE setIconHighLiteColor)
    Q_PROPERTY(bool CaptionHighLite READ CaptionHighLite WRITE setCaptionHighLite)
    Q_PROPERTY(uint CaptionHighLiteColor READ CaptionHighLiteColor WRITE setCaptionHighLiteColor)
    Q_PROPERTY(uint ColorBright READ ColorBright WRITE setColorBright)
    Q_PROPERTY(uint ColorButtonDown READ ColorButtonDown WRITE setColorButtonDown)
    Q_PROPERTY(uint ColorButtonUp READ ColorButtonUp WRITE setColorButtonUp)
    Q_PROPERTY(uint ColorButtonHover READ ColorButtonHover WRITE setColorButtonHover)
    Q_PROPERTY(GlossColorScheme ColorScheme READ colorSchemeValue WRITE setColorSchemeValue)
    Q_PROPERTY(uint ForeColor READ ForeColor WRITE setForeColor)
    Q_PROPERTY(QPixmap Picture READ Picture WRITE setPicture)
    Q_PROPERTY(bool Checked READ Checked WRITE setChecked)
    Q_PROPERTY(GlossStyle Style READ styleValue WRITE setStyleValue)
    Q_PROPERTY(GlossPictureAlignment PictureAlignment READ pictureAlignmentValue WRITE setPictureAlignmentValue)
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(QFont Font READ Font WRITE setFont DESIGNABLE false)

public:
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
    Q_ENUM(GlossStyle)

    // Values of PictureAlignment; any other value puts picture and caption at the top-left corner.
    enum GlossPictureAlignment : std::int32_t {
        PictureTop = 0,
        PictureBottom = 1,
        PictureLeft = 2,
        PictureRight = 3,
    };
    Q_ENUM(GlossPictureAlignment)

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
    Q_ENUM(GlossColorScheme)

public:
    // A button like any other widget: its host is its parent, whose font it takes as the ambient font and
    // whose background as the container colour. It starts as a stored button with nothing stored: enabled,
    // captioned "GlossButton", in the stock colours, with hover at run time.
    explicit GlossButton(QWidget* parent = nullptr);
    // A button hosted by a container of the program (its main window, a test's recording host), which the
    // host then sets up or loads. The host must outlive the button or end its hosting first.
    GlossButton(platform::ControlHost& host, QWidget* parent = nullptr);
    ~GlossButton() override;

    // ---- Properties -------------------------------------------------------------------------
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
    // The picture drawn with the caption; a null pixmap when there is none. A pixmap with an alpha channel
    // is drawn as an icon (transparent where it is), one without as a bitmap.
    QPixmap Picture() const;
    void setPicture(const QPixmap& Value);
    bool Checked() const;
    void setChecked(bool Value);
    std::int32_t Style() const;
    void setStyle(std::int32_t eVal);
    std::int32_t PictureAlignment() const;
    void setPictureAlignment(std::int32_t eVal);
    // "&x" in the caption underlines x and makes Alt+x click the button; "&&" shows one ampersand.
    QString Caption() const;
    void setCaption(const QString& New_Caption);
    QFont Font() const;
    // Sets the surface's font (hides QWidget::setFont, which the control calls itself).
    void setFont(const QFont& NewFont);

    // ---- Methods ----------------------------------------------------------------------------
    // Draws caption and picture for the state over the current image and shows it.
    void DrawIconWCaption(std::int32_t& vState);
    std::int32_t BlendColors(OleColor& Color1, OleColor& Color2, std::int32_t& Percentage);
    void GetRGB(std::int32_t& r, std::int32_t& g, std::int32_t& b, OleColor& Color);

signals:
    // The 8 events in the order of the control's event interface; arguments by reference. A handler may
    // delete the button.
    void Status(QString& sStatus);
    void Click();
    void DblClick();
    void MouseEnter();
    void MouseLeave();
    void MouseMove(std::int16_t& Button, std::int16_t& Shift, float& X, float& Y);
    void MouseUp(std::int16_t& Button, std::int16_t& Shift, float& X, float& Y);
    void MouseDown(std::int16_t& Button, std::int16_t& Shift, float& X, float& Y);

public:
    // The natural size for layouts, from the caption, the picture and the style, padded as the widget
    // style pads a push button; the minimum is the same, so that a layout never squeezes the caption.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    // The enumerated properties as the meta-object (and so Qt Designer) sees them.
    GlossStyle styleValue() const { return static_cast<GlossStyle>(Style()); }
    void setStyleValue(GlossStyle value) { setStyle(value); }
    GlossPictureAlignment pictureAlignmentValue() const { return static_cast<GlossPictureAlignment>(PictureAlignment()); }
    void setPictureAlignmentValue(GlossPictureAlignment value) { setPictureAlignment(value); }
    GlossColorScheme colorSchemeValue() const { return static_cast<GlossColorScheme>(ColorScheme()); }
    void setColorSchemeValue(GlossColorScheme value) { setColorScheme(value); }

    friend class GlossButtonPrivate;
    std::unique_ptr<GlossButtonPrivate> d_ptr;
};

// The values as the control's own namespace has always named them (controls::StyleCapsuleA).
using GlossStyle = GlossButton::GlossStyle;
using GlossPictureAlignment = GlossButton::GlossPictureAlignment;
using GlossColorScheme = GlossButton::GlossColorScheme;
inline constexpr GlossStyle StyleFramed = GlossButton::StyleFramed;
inline constexpr GlossStyle StyleFlat = GlossButton::StyleFlat;
inline constexpr GlossStyle StyleCapsuleA = GlossButton::StyleCapsuleA;
inline constexpr GlossStyle StyleRounded12 = GlossButton::StyleRounded12;
inline constexpr GlossStyle StyleCapsuleB = GlossButton::StyleCapsuleB;
inline constexpr GlossStyle StyleCapsuleC = GlossButton::StyleCapsuleC;
inline constexpr GlossStyle StyleRoundedThird = GlossButton::StyleRoundedThird;
inline constexpr GlossStyle StyleRoundedQuarter = GlossButton::StyleRoundedQuarter;
inline constexpr GlossPictureAlignment PictureTop = GlossButton::PictureTop;
inline constexpr GlossPictureAlignment PictureBottom = GlossButton::PictureBottom;
inline constexpr GlossPictureAlignment PictureLeft = GlossButton::PictureLeft;
inline constexpr GlossPictureAlignment PictureRight = GlossButton::PictureRight;
inline constexpr GlossColorScheme SchemeCustom = GlossButton::SchemeCustom;
inline constexpr GlossColorScheme SchemeBlue = GlossButton::SchemeBlue;
inline constexpr GlossColorScheme SchemeSteelBlue = GlossButton::SchemeSteelBlue;
inline constexpr GlossColorScheme SchemeNavy = GlossButton::SchemeNavy;
inline constexpr GlossColorScheme SchemeMaroon = GlossButton::SchemeMaroon;
inline constexpr GlossColorScheme SchemeGreen = GlossButton::SchemeGreen;
inline constexpr GlossColorScheme SchemeOlive = GlossButton::SchemeOlive;

} // namespace controls
