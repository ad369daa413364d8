/*
 * Converts UTF-8 to CP949 through iconv, opening a new converter for each call. Output is gathered
 * through a 4096-byte buffer; when iconv stops at a character it cannot convert or at a cut
 * sequence, the bytes that character's lead byte claims become one '?' and conversion goes on
 * after them.
 */
#include "tools/democlub/korean_encoding.h"

#include <algorithm>
#include <cerrno>
#include <iconv.h>
#include <stdexcept>

namespace democlub {

namespace {

// Length of the UTF-8 sequence a lead byte starts; 1 for a stray byte, so it is skipped alone.
std::size_t sequenceLength(unsigned char lead)
{
    // e.g. 0xEA leads 3 bytes and 0xC3 leads 2; ASCII, 0x80 to 0xC1 and 0xF5 to 0xFF count as 1.
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    if (lead >= 0xE0)
        return lead <= 0xEF ? 3 : 1;
    if (lead >= 0xC2)
        return 2;
    return 1;
}

class Converter {
public:
    Converter() : m_cd(iconv_open("CP949", "UTF-8"))
    {
        // iconv_open answers (iconv_t)-1 when it cannot convert between the two encodings.
        if (m_cd == reinterpret_cast<iconv_t>(-1))
            throw std::runtime_error("iconv has no CP949 converter");
    }
    ~Converter() { iconv_close(m_cd); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    std::string convert(std::string_view utf8)
    {
        std::string out;
        out.reserve(utf8.size());
        char buffer[4096];
        // iconv takes a char** for its input; it does not write through it.
        char* in = const_cast<char*>(utf8.data());
        std::size_t inLeft = utf8.size();
        while (inLeft > 0) {
            char* dst = buffer;
            std::size_t dstLeft = sizeof buffer;
            const std::size_t rc = iconv(m_cd, &in, &inLeft, &dst, &dstLeft);
            out.append(buffer, static_cast<std::size_t>(dst - buffer));
            // Success, or E2BIG meaning the buffer is full: what it produced is already appended,
            // so the loop just goes on with the rest.
            if (rc != static_cast<std::size_t>(-1) || errno == E2BIG)
                continue;
            // EILSEQ or EINVAL: replace the offending character and go on after it.
            const std::size_t skip = std::min(sequenceLength(static_cast<unsigned char>(*in)), inLeft);
            out += '?';
            in += skip;
            inLeft -= skip;
            // Resets the converter's state before going on after the skipped bytes.
            iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        }
        return out;
    }

private:
    iconv_t m_cd;
};

} // namespace

std::string toCp949(std::string_view utf8)
{
    Converter converter;
    return converter.convert(utf8);
}

} // namespace democlub
