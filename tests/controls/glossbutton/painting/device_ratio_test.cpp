// Faces painted for a screen with more device pixels to each pixel (device pixel ratios 1.25 to 3): the
// image has the device pixels, shows the same face as at a ratio of 1, and is not that face scaled up.
#include "tests/controls/glossbutton/painting/button_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace {

using controls::GlossButtonSnapshot;
using testing_support::PaintedButton;

// The pixel-ratio image scaled up from the face at a ratio of 1: each device pixel takes the pixel it lies in.
QImage scaledUp(const QImage& face, const QSize& device, double ratio)
{
    QImage scaled(device, QImage::Format_RGB32);
    for (int y = 0; y < device.height(); ++y) {
        for (int x = 0; x < device.width(); ++x) {
            const int fx = std::min(static_cast<int>(x / ratio), face.width() - 1);
            const int fy = std::min(static_cast<int>(y / ratio), face.height() - 1);
            scaled.setPixel(x, y, face.pixel(fx, fy));
        }
    }
    return scaled;
}

// The mean difference per channel between the two images, at the middle of each pixel of the first.
double meanDifference(const QImage& face, const QImage& device, double ratio)
{
    double sum = 0;
    for (int y = 0; y < face.height(); ++y) {
        for (int x = 0; x < face.width(); ++x) {
            const QRgb a = face.pixel(x, y);
            const QRgb b = device.pixel(std::min(static_cast<int>((x + 0.5) * ratio), device.width() - 1),
                                        std::min(static_cast<int>((y + 0.5) * ratio), device.height() - 1));
            sum += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
        }
    }
    return sum / (3.0 * face.width() * face.height());
}

class DeviceRatio : public ::testing::TestWithParam<double> {};

TEST_P(DeviceRatio, EveryFaceIsPaintedForTheDevicePixels)
{
    const double ratio = GetParam();
    constexpr int kWidth = 121;
    constexpr int kHeight = 41;
    const QRgb outside = qRgb(0x12, 0x34, 0x56);
    for (std::int32_t style = 0; style <= 7; ++style) {
        // Hover: every face has its gradient then, the framed and flat ones included.
        PaintedButton one(kWidth, kHeight, style);
        one.paint(controls::StateHover);
        const QImage face = GlossButtonSnapshot::windowImage(*one.button, outside);
        PaintedButton many(kWidth, kHeight, style);
        GlossButtonSnapshot::setDeviceRatio(*many.button, ratio);
        many.paint(controls::StateHover);
        const QImage device = GlossButtonSnapshot::windowImage(*many.button, outside);

        const QSize deviceSize(static_cast<int>(std::lround(kWidth * ratio)), static_cast<int>(std::lround(kHeight * ratio)));
        EXPECT_EQ(device.size(), deviceSize) << "style " << style;
        EXPECT_EQ(device.devicePixelRatio(), ratio) << "style " << style;
        EXPECT_NE(device, scaledUp(face, deviceSize, ratio)) << "style " << style << ": the face scaled up";
        // The same face: colours agree at the middle of each pixel, the rounded outlines and the finer steps of
        // the gradients and the glow aside.
        EXPECT_LT(meanDifference(face, device, ratio), 8.0) << "style " << style;
        // The window takes the same place, give or take the part of a pixel by which the shape's first column
        // and row (never inside it) are narrower in device pixels.
        const QRect shape = one.button->mask().boundingRect();
        const QRect covering = many.button->mask().boundingRect();
        EXPECT_LE((covering.topLeft() - shape.topLeft()).manhattanLength(), 2) << "style " << style;
        EXPECT_EQ(covering.bottomRight(), shape.bottomRight()) << "style " << style;
    }
}

INSTANTIATE_TEST_SUITE_P(Ratios, DeviceRatio, ::testing::Values(1.25, 1.5, 2.0, 3.0));

} // namespace
