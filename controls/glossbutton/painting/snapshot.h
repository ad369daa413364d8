#pragma once
// Drives a button's painting directly: shape and repaint it in a chosen visual state, and read back what
// its window shows. For the gallery tool, the benchmarks and the tests, which need states that otherwise
// only input would produce.
#include "controls/glossbutton/gloss_button.h"
#include "platform/pixels/region.h"

#include <QImage>

namespace controls {

class GlossButtonSnapshot {
public:
    // ApplyShape, then Redraw with the state, as a resize or a state change does.
    static void paint(GlossButton& button, std::int32_t state);
    // From now on shape and paint for this device pixel ratio instead of the screen's.
    static void setDeviceRatio(GlossButton& button, double ratio);
    // From now on paint an image of at most side by side (device) pixels: the part that a larger image would
    // show there.
    static void setLargestImageSide(GlossButton& button, std::int32_t side);
    static void redraw(GlossButton& button, std::int32_t state);
    static void applyShape(GlossButton& button);

    // The persistent image as the last Redraw left it.
    static const QImage& image(const GlossButton& button);
    // What the window shows: the persistent image with the pixels outside the window shape set to outside
    // (with another device pixel ratio than 1, the device pixels of the pixels outside its mask).
    static QImage windowImage(const GlossButton& button, QRgb outside);

    static std::int32_t cornerRadius(const GlossButton& button);
    static const platform::Region* innerRegion(const GlossButton& button);
};

} // namespace controls
