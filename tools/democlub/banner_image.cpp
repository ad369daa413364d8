/*
 * Builds a 12-frame animated GIF banner, and a one-frame stamp, as palette-indexed pixel buffers
 * that encodeGif turns into file bytes. bannerPalette makes 132 entries: 64 gradient shades, the
 * same 64 lightened, then four fixed colours whose indices the k constants name. drawFrame paints
 * each frame on a Canvas: the gradient with a moving lit band, a white border, shadowed
 * block-letter text, then sparkles on top. buildBanner collects the frames in order. Both public
 * functions build their GIF on the first call into a function-local static and return a reference
 * to that string afterwards.
 */
#include "tools/democlub/banner_image.h"

#include "tools/democlub/gif_encoder.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <string_view>

namespace democlub {

namespace {

// Plain gradient indices are 0 to 63 and lit ones are kShine + shade, 64 to 127, so kWhite has to
// stay at 2 * kShades.
constexpr int kShades = 64;          // background gradient steps, top to bottom
constexpr std::uint8_t kShine = 64;  // the same gradient lit by the moving highlight starts here
// Indices 128 to 131 are the four colours bannerPalette pushes after both gradient runs, in this
// same order; reordering either side swaps colours.
constexpr std::uint8_t kWhite = 128;
constexpr std::uint8_t kYellow = 129;
constexpr std::uint8_t kShadow = 130;
constexpr std::uint8_t kPink = 131;
constexpr int kFrames = 12;

std::vector<GifColour> bannerPalette()
{
    // Linear blend rounded to nearest with halves away from zero; for example mix(0x2A, 0x9B, 0.5)
    // is 42 + 56.5 = 98.5, which becomes 99.
    const auto mix = [](int a, int b, double t) { return static_cast<std::uint8_t>(std::lround(a + (b - a) * t)); };
    std::vector<GifColour> palette;
    for (int lit = 0; lit < 2; ++lit) {
        for (int i = 0; i < kShades; ++i) {
            // t runs from 0 to 1 inclusive, so shade 0 is exactly the top colour and shade 63
            // exactly the bottom one.
            const double t = i / double(kShades - 1);
            GifColour c{mix(0x2A, 0x9B, t), mix(0x5B, 0x3B, t), mix(0xD7, 0xC9, t)};
            if (lit) {
                // Each lit entry moves 45% of the way from its plain shade toward white.
                c = {mix(c.r, 0xFF, 0.45), mix(c.g, 0xFF, 0.45), mix(c.b, 0xFF, 0.45)};
            }
            palette.push_back(c);
        }
    }
    palette.push_back({0xFF, 0xFF, 0xFF});
    palette.push_back({0xFF, 0xD8, 0x4A});
    palette.push_back({0x1A, 0x1A, 0x40});
    palette.push_back({0xFF, 0x6F, 0xA8});
    return palette;
}

// 5 x 7 glyphs, one row per entry, most significant of the five bits on the left.
struct Glyph {
    char c;
    std::array<std::uint8_t, 7> rows;
};

// Searched linearly for each character in drawText; a character not listed draws nothing but still
// takes up one advance.
constexpr Glyph kFont[] = {
    {'C', {0b01110, 0b10001, 0b10000, 0b10000, 0b10000, 0b10001, 0b01110}},
    {'E', {0b11111, 0b10000, 0b10000, 0b11110, 0b10000, 0b10000, 0b11111}},
    {'H', {0b10001, 0b10001, 0b10001, 0b11111, 0b10001, 0b10001, 0b10001}},
    {'I', {0b01110, 0b00100, 0b00100, 0b00100, 0b00100, 0b00100, 0b01110}},
    {'K', {0b10001, 0b10010, 0b10100, 0b11000, 0b10100, 0b10010, 0b10001}},
    {'L', {0b10000, 0b10000, 0b10000, 0b10000, 0b10000, 0b10000, 0b11111}},
    {'M', {0b10001, 0b11011, 0b10101, 0b10101, 0b10001, 0b10001, 0b10001}},
    {'N', {0b10001, 0b11001, 0b10101, 0b10011, 0b10001, 0b10001, 0b10001}},
    {'O', {0b01110, 0b10001, 0b10001, 0b10001, 0b10001, 0b10001, 0b01110}},
    {'P', {0b11110, 0b10001, 0b10001, 0b11110, 0b10000, 0b10000, 0b10000}},
    {'S', {0b01111, 0b10000, 0b10000, 0b01110, 0b00001, 0b00001, 0b11110}},
    {'W', {0b10001, 0b10001, 0b10001, 0b10101, 0b10101, 0b10101, 0b01010}},
    {'Y', {0b10001, 0b10001, 0b01010, 0b00100, 0b00100, 0b00100, 0b00100}},
    {'!', {0b00100, 0b00100, 0b00100, 0b00100, 0b00100, 0b00000, 0b00100}},
};

class Canvas {
public:
    // Every pixel starts at index 0, the top gradient shade.
    Canvas() : m_pixels(static_cast<std::size_t>(kBannerWidth) * kBannerHeight, 0) {}

    void set(int x, int y, std::uint8_t index)
    {
        // Writes outside the banner are dropped, so boxes and sparkles near the edges are clipped
        // rather than indexing past the buffer.
        if (x >= 0 && y >= 0 && x < kBannerWidth && y < kBannerHeight)
            m_pixels[static_cast<std::size_t>(y) * kBannerWidth + x] = index;
    }

    void box(int x, int y, int w, int h, std::uint8_t index)
    {
        for (int yy = y; yy < y + h; ++yy)
            for (int xx = x; xx < x + w; ++xx)
                set(xx, yy, index);
    }

    // Text centred on the row at top, with a drop shadow below and right of it.
    void text(std::string_view line, int top, int scale, std::uint8_t index)
    {
        // A glyph is 5 cells plus a 1-cell gap, and the trailing gap is not counted: "NEW" at
        // scale 4 has advance 24, width 72 - 4 = 68, left (120 - 68) / 2 = 26 and shadow offset 2.
        const int advance = 6 * scale;
        const int width = static_cast<int>(line.size()) * advance - scale;
        const int left = (kBannerWidth - width) / 2;
        const int offset = std::max(1, scale / 2);
        // The shadow is drawn first so the text overwrites it where the two overlap.
        drawText(line, left + offset, top + offset, scale, kShadow);
        drawText(line, left, top, scale, index);
    }

    // Moves the pixels out, leaving the canvas empty, so it is called once, at the end of a frame.
    std::vector<std::uint8_t> take() { return std::move(m_pixels); }

private:
    void drawText(std::string_view line, int left, int top, int scale, std::uint8_t index)
    {
        for (std::size_t n = 0; n < line.size(); ++n) {
            for (const Glyph& glyph : kFont) {
                if (glyph.c != line[n])
                    continue;
                for (int row = 0; row < 7; ++row)
                    for (int col = 0; col < 5; ++col)
                        if (glyph.rows[row] & (0b10000 >> col))
                            box(left + static_cast<int>(n) * 6 * scale + col * scale, top + row * scale, scale, scale, index);
            }
        }
    }

    std::vector<std::uint8_t> m_pixels;
};

// A four-pointed sparkle whose arms grow and shrink with the phase.
void sparkle(Canvas& canvas, int cx, int cy, int size, std::uint8_t index)
{
    for (int d = -size; d <= size; ++d) {
        canvas.set(cx + d, cy, index);
        canvas.set(cx, cy + d, index);
    }
}

std::vector<std::uint8_t> drawFrame(int frame)
{
    Canvas canvas;
    // A diagonal band of light sweeps from the top-left corner to the bottom-right one.
    const int bandCentre = -16 + frame * 270 / (kFrames - 1);
    for (int y = 0; y < kBannerHeight; ++y) {
        // y * 64 / 240 maps row 0 to shade 0 and row 239 to shade 63, so the shade never leaves
        // the 0 to 63 range.
        const auto shade = static_cast<std::uint8_t>(y * kShades / kBannerHeight);
        for (int x = 0; x < kBannerWidth; ++x) {
            // Pixels with |x + y/2 - centre| < 14 are lit: a strip 27 pixels wide that shifts
            // right by half a pixel per row.
            const bool lit = std::abs(x + y / 2 - bandCentre) < 14;
            canvas.set(x, y, lit ? static_cast<std::uint8_t>(kShine + shade) : shade);
        }
    }
    // Frame of the banner.
    canvas.box(0, 0, kBannerWidth, 3, kWhite);
    canvas.box(0, kBannerHeight - 3, kBannerWidth, 3, kWhite);
    canvas.box(0, 0, 3, kBannerHeight, kWhite);
    canvas.box(kBannerWidth - 3, 0, 3, kBannerHeight, kWhite);

    canvas.text("NEW", 22, 4, kYellow);
    canvas.text("MINI", 62, 4, kWhite);
    canvas.text("HOMPY", 102, 3, kWhite);
    canvas.text("SKIN", 136, 4, kPink);
    // Alternates colour on every frame, so the line blinks.
    canvas.text("CLICK!", 196, 2, frame % 2 == 0 ? kYellow : kWhite);

    // Each sparkle is enlarged on one phase out of 4; 12 frames give three full cycles.
    const int phase = frame % 4;
    sparkle(canvas, 16, 182, phase == 0 ? 4 : 2, kWhite);
    sparkle(canvas, 100, 14, phase == 2 ? 4 : 2, kYellow);
    sparkle(canvas, 104, 186, phase == 1 ? 3 : 1, kWhite);
    sparkle(canvas, 14, 52, phase == 3 ? 3 : 1, kYellow);
    return canvas.take();
}

std::string buildBanner()
{
    std::vector<GifFrame> frames;
    for (int i = 0; i < kFrames; ++i)
        frames.push_back({drawFrame(i), 12});
    return encodeGif(kBannerWidth, kBannerHeight, bannerPalette(), frames);
}

} // namespace

const std::string& bannerGif()
{
    // A function-local static is initialised once, even under concurrent first calls, and every
    // call returns the same string.
    static const std::string gif = buildBanner();
    return gif;
}

const std::string& stampGif()
{
    // A one-entry palette with all 1200 pixels at index 0, so the image is a single solid colour.
    static const std::string gif = encodeGif(60, 20, {{0xFF, 0x8A, 0x00}}, {GifFrame{std::vector<std::uint8_t>(60 * 20, 0), 0}}, 1);
    return gif;
}

} // namespace democlub
