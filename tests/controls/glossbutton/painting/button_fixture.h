#pragma once
// A button placed on a form being designed (stock colours, Enabled), sized and styled, with no caption,
// that the tests paint in any visual state.
#include "controls/glossbutton/gloss_button_p.h"
#include "controls/glossbutton/painting/snapshot.h"
#include "platform/pixels/surface.h"
#include "tests/support/recording_host.h"

#include <memory>

namespace testing_support {

// The colour the image is cleared to: the control's BackColor, the button face.
inline QRgb clearedColour()
{
    return platform::Surface::pixel(0x8000000F);
}

struct PaintedButton {
    RecordingHost host;
    std::unique_ptr<controls::GlossButton> button;

    PaintedButton(int width, int height, std::int32_t style)
    {
        host.userMode = false;
        button = std::make_unique<controls::GlossButton>(host);
        button->resize(width, height);
        controls::UserControl_InitProperties(*button);
        button->setCaption(QString());
        button->setStyle(style);
    }

    // The same, with an image of at most largestSide (device) pixels a side and the device pixel ratio set before
    // the button first paints at its size.
    PaintedButton(int width, int height, std::int32_t style, std::int32_t largestSide, double ratio = 1.0)
    {
        host.userMode = false;
        button = std::make_unique<controls::GlossButton>(host);
        controls::GlossButtonSnapshot::setLargestImageSide(*button, largestSide);
        controls::GlossButtonSnapshot::setDeviceRatio(*button, ratio);
        controls::UserControl_InitProperties(*button);
        button->setCaption(QString());
        button->setStyle(style);
        button->resize(width, height);
    }

    // Shapes and repaints in the state; the persistent image.
    const QImage& paint(std::int32_t state)
    {
        controls::GlossButtonSnapshot::paint(*button, state);
        return controls::GlossButtonSnapshot::image(*button);
    }
};

} // namespace testing_support
