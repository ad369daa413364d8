/*
 * Writes animated GIF89a files. encodeGif checks the size, palette and frames, writes the header,
 * a global colour table padded to a power of two and a looping extension, then for each frame a
 * control block, an image descriptor and the code stream from gifLzwData. gifLzwData grows an LZW
 * dictionary keyed on a prefix code and the next index and hands its codes to CodeWriter, which
 * packs them low bit first and cuts the bytes into sub-blocks of at most 255. Code width rises
 * with the dictionary, which starts over once it reaches 4095.
 */
#include "tools/democlub/gif_encoder.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_map>

namespace democlub {

namespace {

// The largest code that fits in 12 bits, the widest a GIF code may be.
constexpr int kMaxCode = 4095;

// Packs variable-width codes least significant bit first and cuts them into sub-blocks.
class CodeWriter {
public:
    void write(int code, int width)
    {
        // m_bitCount is below 8 before each write and codes are at most 12 bits, so at most 19
        // bits are ever held in the 32-bit buffer.
        m_bits |= static_cast<std::uint32_t>(code) << m_bitCount;
        m_bitCount += width;
        while (m_bitCount >= 8) {
            pushByte(static_cast<std::uint8_t>(m_bits & 0xFF));
            m_bits >>= 8;
            m_bitCount -= 8;
        }
    }

    // Leftover bits go out zero-padded in one last byte, then the partly filled sub-block, then
    // the empty sub-block that ends the data.
    std::string finish()
    {
        if (m_bitCount > 0)
            pushByte(static_cast<std::uint8_t>(m_bits & 0xFF));
        flushBlock();
        m_out += '\0';
        return std::move(m_out);
    }

private:
    void pushByte(std::uint8_t byte)
    {
        m_block += static_cast<char>(byte);
        if (m_block.size() == 255)
            flushBlock();
    }

    void flushBlock()
    {
        if (m_block.empty())
            return;
        // Each sub-block is a length byte followed by that many data bytes, 1 to 255.
        m_out += static_cast<char>(m_block.size());
        m_out += m_block;
        m_block.clear();
    }

    std::uint32_t m_bits = 0;
    int m_bitCount = 0;
    std::string m_block;
    std::string m_out;
};

// Writes a 16-bit value low byte first, as GIF stores its numbers.
void putWord(std::string& out, int value)
{
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>((value >> 8) & 0xFF);
}

} // namespace

std::string gifLzwData(const std::vector<std::uint8_t>& indices, int minCodeSize)
{
    // e.g. minCodeSize 2 gives clear code 4, end code 5, first new entry 6, and codes that start 3
    // bits wide.
    const int clearCode = 1 << minCodeSize;
    const int endCode = clearCode + 1;
    CodeWriter writer;
    // Dictionary of strings seen so far: (prefix code, next index) -> code.
    std::unordered_map<std::uint32_t, int> table;
    int codeWidth = minCodeSize + 1;
    int lastCode = endCode;
    const auto reset = [&] {
        table.clear();
        codeWidth = minCodeSize + 1;
        lastCode = endCode;
    };

    writer.write(clearCode, codeWidth);
    int current = -1;
    for (std::uint8_t index : indices) {
        // The first index only starts the current string; nothing is written yet.
        if (current < 0) {
            current = index;
            continue;
        }
        // current is at most 4095, so it fits above the 8-bit index; e.g. current 6 and index 1
        // make the key 0x601.
        const std::uint32_t key = (static_cast<std::uint32_t>(current) << 8) | index;
        if (const auto found = table.find(key); found != table.end()) {
            current = found->second;
            continue;
        }
        // The longest string already known is written, and that string plus index becomes the next
        // entry.
        writer.write(current, codeWidth);
        table.emplace(key, ++lastCode);
        // The decoder widens its codes once its table reaches the next power of two.
        if (lastCode >= (1 << codeWidth) && codeWidth < 12)
            ++codeWidth;
        // Once code 4095 is taken, a clear code is written at width 12 and both sides start over
        // with an empty dictionary.
        if (lastCode == kMaxCode) {
            writer.write(clearCode, codeWidth);
            reset();
        }
        current = index;
    }
    if (current >= 0) {
        writer.write(current, codeWidth);
        // The decoder adds one more entry on reading that last code and may widen before the end code.
        if (lastCode + 1 >= (1 << codeWidth) && codeWidth < 12)
            ++codeWidth;
    }
    writer.write(endCode, codeWidth);
    return writer.finish();
}

std::string encodeGif(int width, int height, const std::vector<GifColour>& palette,
                      const std::vector<GifFrame>& frames, int loopCount)
{
    // Width and height are stored as 16-bit words, so larger sizes cannot be written.
    if (width <= 0 || height <= 0 || width > 0xFFFF || height > 0xFFFF)
        throw std::invalid_argument("GIF size out of range");
    if (palette.empty() || palette.size() > 256)
        throw std::invalid_argument("GIF palette needs 1 to 256 colours");
    // The smallest power of two that holds the palette, e.g. 5 colours need 3 bits and 8 entries;
    // the code size may not drop below 2 even for 2 colours.
    int tableBits = 1;
    while ((std::size_t{1} << tableBits) < palette.size())
        ++tableBits;
    const int minCodeSize = std::max(2, tableBits);
    const std::size_t pixelCount = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);

    std::string out = "GIF89a";
    putWord(out, width);
    putWord(out, height);
    // e.g. tableBits 3 gives 0xA2: the table flag, colour resolution field 2, and size field 2,
    // meaning 2 to the power 3 entries.
    out += static_cast<char>(0x80 | ((tableBits - 1) << 4) | (tableBits - 1)); // global table, its size
    out += '\0';                                                              // background colour index
    out += '\0';                                                              // square pixels
    for (std::size_t i = 0; i < (std::size_t{1} << tableBits); ++i) {
        // Padding entries are black.
        const GifColour colour = i < palette.size() ? palette[i] : GifColour{};
        out += static_cast<char>(colour.r);
        out += static_cast<char>(colour.g);
        out += static_cast<char>(colour.b);
    }
    // Application extension that makes viewers loop the animation.
    out += "\x21\xFF\x0B" "NETSCAPE2.0" "\x03\x01";
    // The loop count is the extension's 16-bit word; the zero byte that follows ends the block.
    putWord(out, loopCount);
    out += '\0';

    for (const GifFrame& frame : frames) {
        // A throw drops everything written so far, so no partial file is returned.
        if (frame.pixels.size() != pixelCount)
            throw std::invalid_argument("GIF frame has the wrong number of pixels");
        for (std::uint8_t index : frame.pixels) {
            // Indices are checked against the palette given, not the padded table, so padding
            // colours are never used.
            if (index >= palette.size())
                throw std::invalid_argument("GIF frame uses a colour outside the palette");
        }
        // Graphic control extension with 4 bytes of data.
        out += "\x21\xF9\x04";
        out += '\x04'; // disposal: leave the frame in place (the next one covers it whole)
        // The frame's delay in hundredths of a second.
        putWord(out, frame.delayCentiseconds);
        out += '\0'; // no transparent colour
        out += '\0';
        // Image descriptor: each frame sits at the top left corner and fills the whole picture.
        out += '\x2C';
        putWord(out, 0);
        putWord(out, 0);
        putWord(out, width);
        putWord(out, height);
        out += '\0'; // no local table, not interlaced
        out += static_cast<char>(minCodeSize);
        out += gifLzwData(frame.pixels, minCodeSize);
    }
    // The trailer byte ends the file.
    out += '\x3B';
    return out;
}

} // namespace democlub
