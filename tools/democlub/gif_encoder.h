#pragma once
// A minimal GIF89a writer: one global palette, full-size frames, LZW-compressed, looping.
#include <cstdint>
#include <string>
#include <vector>

namespace democlub {

struct GifColour {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
};

struct GifFrame {
    std::vector<std::uint8_t> pixels; // width * height palette indices, row by row
    int delayCentiseconds = 10;
};

// LZW code stream of the indices as GIF stores it: clear code first, end code last, packed least
// significant bit first, cut into sub-blocks of at most 255 bytes and closed by an empty one.
std::string gifLzwData(const std::vector<std::uint8_t>& indices, int minCodeSize);

// The whole file. The palette (1 to 256 colours) is padded to a power of two; loopCount 0 loops
// forever. Throws std::invalid_argument when a frame does not match the size or the palette.
std::string encodeGif(int width, int height, const std::vector<GifColour>& palette,
                      const std::vector<GifFrame>& frames, int loopCount = 0);

} // namespace democlub
