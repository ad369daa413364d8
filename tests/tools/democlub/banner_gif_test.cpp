// The GIF writer and the banner it draws, read back with Qt's GIF decoder.
#include "democlub_fixture.h"

#include "tools/democlub/gif_encoder.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

#include <functional>
#include <random>

namespace democlub_test {
namespace {

// One image shape per case. pixel returns the palette index for a position and frame and must stay
// below colours, because the check looks the index up in the palette. The names become the test
// names.
struct GifCase {
    const char* name;
    int width;
    int height;
    int colours;
    std::function<std::uint8_t(int x, int y, int frame)> pixel;
};

class GifRoundTrip : public ::testing::TestWithParam<GifCase> {};

TEST_P(GifRoundTrip, DecodesToTheSamePixels)
{
    const GifCase& c = GetParam();
    // Each index gets its own colour because red equals the index: index 3 gives (3, 252, 21),
    // where blue is 3 * 7. A pixel written with the wrong index therefore always decodes to a
    // different colour.
    std::vector<democlub::GifColour> palette;
    for (int i = 0; i < c.colours; ++i)
        palette.push_back({static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(255 - i), static_cast<std::uint8_t>(i * 7)});
    // Two frames, each filled row by row, so pixel (x, y) sits at y * width + x, the same index
    // the check below reads.
    std::vector<democlub::GifFrame> frames(2);
    for (int f = 0; f < 2; ++f) {
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x)
                frames[f].pixels.push_back(c.pixel(x, y, f));
    }
    QByteArray bytes = QByteArray::fromStdString(democlub::encodeGif(c.width, c.height, palette, frames));
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, "gif");
    // The frame count is read before any frame is decoded, so a file whose frame headers are
    // broken fails here.
    ASSERT_EQ(reader.imageCount(), 2);

    for (int f = 0; f < 2; ++f) {
        const QImage image = reader.read();
        ASSERT_FALSE(image.isNull()) << reader.errorString().toStdString();
        ASSERT_EQ(image.size(), QSize(c.width, c.height));
        // Mismatches are counted rather than asserted one by one, so a wrong frame gives one
        // failure with a number instead of thousands of messages.
        int wrong = 0;
        for (int y = 0; y < c.height; ++y) {
            for (int x = 0; x < c.width; ++x) {
                const democlub::GifColour& want = palette[frames[f].pixels[static_cast<std::size_t>(y * c.width + x)]];
                const QRgb got = image.pixel(x, y);
                wrong += qRed(got) != want.r || qGreen(got) != want.g || qBlue(got) != want.b;
            }
        }
        EXPECT_EQ(wrong, 0) << "frame " << f;
    }
}

// A deterministic hash of coordinates and frame: multiply by odd constants, XOR, then shift and
// multiply. It keeps the top 8 bits, so runs are repeatable and neighbouring pixels rarely repeat.
std::uint8_t noise(int x, int y, int frame)
{
    std::uint32_t h = static_cast<std::uint32_t>(x) * 73856093u ^ static_cast<std::uint32_t>(y) * 19349663u
                      ^ static_cast<std::uint32_t>(frame) * 83492791u;
    h ^= h >> 13;
    h *= 0x5bd1e995;
    return static_cast<std::uint8_t>(h >> 24);
}

INSTANTIATE_TEST_SUITE_P(
    Images, GifRoundTrip,
    ::testing::Values(
        // Noise fills the 4096-entry code table many times over, with every code width up to 12 bits.
        GifCase{"Noise256", 211, 157, 256, noise},
        GifCase{"NoiseThreeColours", 97, 61, 3, [](int x, int y, int f) { return static_cast<std::uint8_t>(noise(x, y, f) % 3); }},
        // Long runs make long table strings.
        GifCase{"FlatLarge", 400, 300, 2, [](int, int, int f) { return static_cast<std::uint8_t>(f); }},
        GifCase{"Stripes", 120, 240, 16, [](int x, int y, int f) { return static_cast<std::uint8_t>((x / 3 + y / 5 + f) % 16); }},
        GifCase{"OnePixel", 1, 1, 1, [](int, int, int) { return std::uint8_t{0}; }}),
    [](const auto& info) { return std::string(info.param.name); });

// The banner is fetched over HTTP like a browser would. In Qt's reader a loop count of -1 means
// the animation repeats without end.
TEST_F(DemoclubTest, BannerIsALoopingAnimated120x240Gif)
{
    auto response = client().Get("/ad/banner.gif");
    ASSERT_TRUE(response);
    ASSERT_EQ(response->status, 200);
    EXPECT_EQ(response->get_header_value("Content-Type"), "image/gif");

    QByteArray bytes = QByteArray::fromStdString(response->body);
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, "gif");
    ASSERT_TRUE(reader.supportsAnimation());
    ASSERT_GE(reader.imageCount(), 3);
    EXPECT_EQ(reader.loopCount(), -1) << "loops forever";
    QList<QImage> frames;
    for (int i = 0; i < reader.imageCount(); ++i) {
        frames.push_back(reader.read());
        ASSERT_EQ(frames.back().size(), QSize(120, 240));
        EXPECT_GT(reader.nextImageDelay(), 0);
    }
    // Compares the first frame with the middle one. With exactly 3 frames the middle is index 1,
    // so two identical neighbouring frames would fail this.
    EXPECT_NE(frames[0], frames[frames.size() / 2]) << "not animated";
}

} // namespace
} // namespace democlub_test
