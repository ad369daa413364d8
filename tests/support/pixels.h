#pragma once
// Reading pixels back for comparisons: colours as (r, g, b), whole columns and rows, and small pictures as text.
#include <QImage>

#include <ostream>
#include <string>
#include <vector>

namespace testing_support {

struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Rgb& c)
    {
        return out << '(' << c.r << ", " << c.g << ", " << c.b << ')';
    }
};

inline Rgb rgbAt(const QImage& image, int x, int y)
{
    const QRgb p = image.pixel(x, y);
    return {qRed(p), qGreen(p), qBlue(p)};
}

// Rows first to last (inclusive; last -1 means the bottom row) of column x.
inline std::vector<Rgb> column(const QImage& image, int x, int first = 0, int last = -1)
{
    std::vector<Rgb> values;
    for (int y = first; y <= (last < 0 ? image.height() - 1 : last); ++y)
        values.push_back(rgbAt(image, x, y));
    return values;
}

inline std::vector<Rgb> row(const QImage& image, int y, int first = 0, int last = -1)
{
    std::vector<Rgb> values;
    for (int x = first; x <= (last < 0 ? image.width() - 1 : last); ++x)
        values.push_back(rgbAt(image, x, y));
    return values;
}

// The image as lines of text: '#' where the pixel has the ink colour, '.' elsewhere.
inline std::vector<std::string> art(const QImage& image, QRgb ink)
{
    std::vector<std::string> lines;
    for (int y = 0; y < image.height(); ++y) {
        std::string line;
        for (int x = 0; x < image.width(); ++x)
            line += (image.pixel(x, y) & 0xFFFFFFu) == (ink & 0xFFFFFFu) ? '#' : '.';
        lines.push_back(line);
    }
    return lines;
}

} // namespace testing_support
