#pragma once
// A picture object as controls hold it: a bitmap or an icon with its size in HIMETRIC units.
#include <QImage>

#include <cstdint>
#include <memory>

class QString;

namespace platform {

enum class PictureType : std::int32_t { None = 0, Bitmap = 1, Metafile = 2, Icon = 3 };

struct Picture {
    PictureType type = PictureType::None;
    QImage image;               // the pixels; an icon keeps its alpha channel
    std::int32_t Width = 0;     // HIMETRIC (1/100 mm)
    std::int32_t Height = 0;    // HIMETRIC
};

// Pictures are assigned by reference, as the controls' Picture properties are.
using PictureRef = std::shared_ptr<const Picture>;

// HIMETRIC <-> pixels at the platform's 96 pixels per inch.
double himetricToPixels(double himetric);
std::int32_t pixelsToHimetric(int pixels);

// A picture made from an image: its size in whole HIMETRIC units.
PictureRef makePicture(const QImage& image, PictureType type);
// A picture loaded from a file or resource, of the given type; none on failure.
PictureRef loadPicture(const QString& path, PictureType type = PictureType::Bitmap);

} // namespace platform
