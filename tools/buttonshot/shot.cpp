/*
 * Renders a GlossButton off screen inside a standalone host and returns its window image, or lays
 * out a labelled grid of such renders. renderButton builds a new host and button on every call. It
 * applies the options, paints the requested state through the snapshot helper, and fills the
 * pixels outside the window shape with kContainerColour. renderGallery calls renderButton once per
 * cell, 8 rows by 10 columns, so one gallery creates 80 hosts. It draws the header and row labels
 * with QPainter onto an RGB32 image filled with the same container colour, so the cell edges blend
 * into the background.
 */
#include "tools/buttonshot/shot.h"

#include "controls/glossbutton/gloss_button_p.h"
#include "controls/glossbutton/painting/snapshot.h"
#include "platform/hosting/standalone_host.h"
#include "platform/pixels/surface.h"

#include <QPainter>

namespace buttonshot {
namespace {

// Indexed by style 0 to 7 for renderGallery's rows; the leading digit of each label is the value
// passed to setStyle for that row.
const char* const kStyleNames[] = {"0 Framed", "1 Flat", "2 Capsule A", "3 Rounded 12",
                                   "4 Capsule B", "5 Capsule C", "6 Rounded third", "7 Rounded quarter"};
// Indexed by ShotOptions::state 0 to 4; renderGallery also treats state 4 as the checked column.
const char* const kStateNames[] = {"normal", "pressed", "focused", "hover", "checked"};

} // namespace

QImage renderButton(const ShotOptions& options)
{
    // A running form with the design font and a light grey background.
    platform::StandaloneHost host(true, kContainerColour);
    controls::GlossButton button(host);
    button.resize(options.width, options.height);
    // A button created at run time starts disabled and black; give it what a designed button has.
    controls::UserControl_InitProperties(button);
    button.setFont(host.ambientFont());
    // Only schemes 1 to 6 go to setColorScheme; 0 and any other value, such as 7 or -1, set the
    // four colours directly and render alike.
    if (options.scheme >= 1 && options.scheme <= 6) {
        button.setColorScheme(options.scheme);
    } else {
        button.setColorButtonUp(0x00E99950);
        button.setColorButtonDown(0x00E99950);
        button.setColorButtonHover(0x00FFC090);
        button.setColorBright(0x00FFEDB0);
    }
    button.setEnabled(options.enabled);
    button.setBorderBrightness(options.borderBrightness);
    button.setPictureAlignment(options.alignment);
    button.setCaption(options.caption);
    button.setStyle(options.style);
    button.setChecked(options.checked);
    controls::GlossButtonSnapshot::paint(button, options.state);
    // Pixels outside the window shape take the container colour's pixel value, the same value the
    // gallery background uses.
    return controls::GlossButtonSnapshot::windowImage(button, platform::Surface::pixel(kContainerColour));
}

QImage renderGallery(const ShotOptions& base)
{
    constexpr int kLabelWidth = 130;
    constexpr int kHeaderHeight = 44;
    constexpr int kGap = 10;
    // Each cell is the button plus one gap; the default 121 x 49 button gives 131 x 59 cells and
    // an image 130 + 1310 + 10 = 1450 wide and 44 + 472 + 10 = 526 high.
    const int cellWidth = base.width + kGap;
    const int cellHeight = base.height + kGap;
    QImage gallery(kLabelWidth + 10 * cellWidth + kGap, kHeaderHeight + 8 * cellHeight + kGap, QImage::Format_RGB32);
    gallery.fill(platform::Surface::pixel(kContainerColour));
    QPainter painter(&gallery);
    painter.setPen(Qt::black);
    QFont labelFont(QStringLiteral("Tahoma"), 9);
    QFont groupFont = labelFont;
    groupFont.setBold(true);
    // Group 0 heads columns 0 to 4 (enabled) and group 1 heads columns 5 to 9 (disabled); each
    // heading spans five cells, with the state names repeated beneath both at y 22.
    for (int group = 0; group < 2; ++group) {
        const int left = kLabelWidth + group * 5 * cellWidth;
        painter.setFont(groupFont);
        painter.drawText(QRect(left, 4, 5 * cellWidth, 18), Qt::AlignCenter, group == 0 ? QStringLiteral("enabled")
                                                                                        : QStringLiteral("disabled"));
        painter.setFont(labelFont);
        for (int state = 0; state < 5; ++state)
            painter.drawText(QRect(left + state * cellWidth, 22, cellWidth, 18), Qt::AlignCenter,
                             QString::fromLatin1(kStateNames[state]));
    }
    // The 8 rows match the 8 entries of kStyleNames, so the two counts change together.
    for (std::int32_t style = 0; style < 8; ++style) {
        const int top = kHeaderHeight + style * cellHeight;
        painter.setFont(labelFont);
        painter.drawText(QRect(kGap, top, kLabelWidth - kGap, base.height), Qt::AlignVCenter | Qt::AlignLeft,
                         QString::fromLatin1(kStyleNames[style]));
        for (int column = 0; column < 10; ++column) {
            ShotOptions options = base;
            options.style = style;
            // For example, column 7 gives enabled false, state 2 (focused) and checked false;
            // column 4 gives enabled true, state 4 and checked true.
            options.enabled = column < 5;
            options.state = column % 5;
            options.checked = options.state == 4;
            painter.drawImage(kLabelWidth + column * cellWidth, top, renderButton(options));
        }
    }
    return gallery;
}

} // namespace buttonshot
