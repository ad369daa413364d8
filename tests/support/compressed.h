/*
 * Compresses a whole buffer in one call, with zlib's deflate in gzip, zlib or raw framing, or with
 * the brotli encoder. Each sizes the output from the library's worst-case bound, compresses in a
 * single pass and trims the result to the bytes written.
 */
#pragma once
// Bodies compressed as a server compresses them, for answers that come with a Content-Encoding.
// Tests that include this link zlib and the brotli encoder.
#include <QByteArray>

#include <brotli/encode.h>
#include <zlib.h>

namespace testing_support {

enum class Deflate { Gzip, Zlib, Raw };

inline QByteArray deflated(const QByteArray& data, Deflate format)
{
    // A 15-bit window with a zlib header; adding 16 (31) gives a gzip header instead, and the
    // negative value gives raw deflate with no header.
    const int windowBits = format == Deflate::Gzip ? 31 : format == Deflate::Zlib ? 15 : -15;
    z_stream stream{};
    deflateInit2(&stream, 9, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY);
    // Sized above deflateBound so that Z_FINISH can finish within this single call.
    QByteArray out(static_cast<qsizetype>(deflateBound(&stream, static_cast<uLong>(data.size()))) + 64, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(static_cast<qsizetype>(stream.total_out));
    deflateEnd(&stream);
    return out;
}

inline QByteArray gzipped(const QByteArray& data) { return deflated(data, Deflate::Gzip); }

inline QByteArray brotli(const QByteArray& data)
{
    // size goes in as the buffer's capacity and comes back as the number of bytes written; quality
    // 5 in text mode.
    std::size_t size = BrotliEncoderMaxCompressedSize(static_cast<std::size_t>(data.size())) + 64;
    QByteArray out(static_cast<qsizetype>(size), '\0');
    BrotliEncoderCompress(5, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_TEXT, static_cast<std::size_t>(data.size()),
                          reinterpret_cast<const uint8_t*>(data.constData()), &size, reinterpret_cast<uint8_t*>(out.data()));
    out.resize(static_cast<qsizetype>(size));
    return out;
}

} // namespace testing_support
