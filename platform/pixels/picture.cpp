/*
 * Converts HIMETRIC sizes to and from 96-dpi pixels, and wraps a QImage, converted to ARGB32, in a
 * shared Picture sized in whole HIMETRIC units; a failed load gives null.
 */
#include "platform/pixels/picture.h"

#include <QString>

#include <cmath>

namespace platform {

double himetricToPixels(double himetric)
{
    return himetric * 96.0 / 2540.0;
}

std::int32_t pixelsToHimetric(int pixels)
{
    // Rounded to nearest: 10 pixels are 264.58 units, stored as 265.
    return static_cast<std::int32_t>(std::nearbyint(pixels * 2540.0 / 96.0));
}

PictureRef makePicture(const QImage& image, PictureType type)
{
    auto picture = std::make_shared<Picture>();
    picture->type = type;
    picture->image = image.convertToFormat(QImage::Format_ARGB32);
    picture->Width = pixelsToHimetric(image.width());
    picture->Height = pixelsToHimetric(image.height());
    return picture;
}

PictureRef loadPicture(const QString& path, PictureType type)
{
    QImage image(path);
    if (image.isNull())
        return nullptr;
    return makePicture(image, type);
}

} // namespace platform
