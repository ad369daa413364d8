/*
 * Undoes gzip, deflate and brotli content codings on a fetched body, in reverse of the order
 * listed, capping the unpacked size at maxBytes. Each decoder grows its output in steps of at most
 * kStep bytes and returns TooLarge once it passes the cap, or Broken when the data is malformed or
 * ends early. gzip reads one member's header by hand and inflates the raw deflate data after it;
 * deflate accepts data with or without a zlib header.
 */
#include "platform/web/decompression.h"

#include <brotli/decode.h>
#include <zlib.h>

#include <algorithm>
#include <memory>

namespace platform::web {
namespace {

constexpr std::size_t kStep = 64 * 1024;

Decompressed broken(QString error) { return {Decompressed::Outcome::Broken, {}, std::move(error)}; }

Decompressed tooLarge(std::size_t maxBytes)
{
    return {Decompressed::Outcome::TooLarge, {}, QStringLiteral("the page unpacks to more than %1 bytes").arg(maxBytes)};
}

// Where the deflate data of a gzip member starts, past its header; -1 when the header is not one.
qsizetype gzipDataStart(QByteArrayView in)
{
    if (in.size() < 10 || static_cast<unsigned char>(in[0]) != 0x1F || static_cast<unsigned char>(in[1]) != 0x8B || in[2] != 8)
        return -1;
    const auto flags = static_cast<unsigned char>(in[3]);
    qsizetype pos = 10;
    if (flags & 0x04) { // extra field
        if (in.size() < pos + 2)
            return -1;
        // The extra field's length is two little-endian bytes: 0x05 0x00 skips five bytes of extra
        // data past the length.
        pos += 2 + (static_cast<unsigned char>(in[pos]) | static_cast<unsigned char>(in[pos + 1]) << 8);
    }
    for (const unsigned char zeroEnded : {0x08, 0x10}) { // file name, comment
        if (flags & zeroEnded) {
            // indexOf is only called with pos inside the data; past it the header counts as cut
            // short.
            const qsizetype end = pos < in.size() ? in.indexOf('\0', pos) : -1;
            if (end < 0)
                return -1;
            pos = end + 1;
        }
    }
    if (flags & 0x02) // header check value
        pos += 2;
    // pos can run past the end after a long extra field or a header check value, which marks the
    // header incomplete.
    return pos <= in.size() ? pos : -1;
}

// Whether the two bytes open a zlib stream (deflate method, a valid check, no preset dictionary).
bool zlibHeader(QByteArrayView in)
{
    if (in.size() < 2)
        return false;
    const auto first = static_cast<unsigned char>(in[0]);
    const auto second = static_cast<unsigned char>(in[1]);
    // Example: 0x78 0x9C has method 8, window 7, and 0x789C = 30876 = 31 × 996 with the dictionary
    // bit clear, so it passes.
    return (first & 0x0F) == 8 && (first >> 4) <= 7 && ((first << 8) | second) % 31 == 0 && !(second & 0x20);
}

// Raw deflate data from the start of `in` to the end of its stream; *used says how many bytes it took.
Decompressed inflateRaw(QByteArrayView in, std::size_t maxBytes, qsizetype* used)
{
    z_stream stream{};
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
        return broken(QStringLiteral("the decompressor could not start"));
    // inflateEnd runs on every return path, freeing zlib's state.
    std::unique_ptr<z_stream, int (*)(z_stream*)> end(&stream, &inflateEnd);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
    stream.avail_in = static_cast<uInt>(in.size());
    QByteArray out;
    int status = Z_OK;
    // The loop ends when inflate returns anything but Z_OK: Z_STREAM_END at the end of the stream,
    // Z_BUF_ERROR when the input runs out first, or an error.
    while (status == Z_OK) {
        // Room never goes more than one byte past the cap, so exceeding maxBytes is caught without
        // decoding the whole stream; maxBytes 100 gives room 101 on the first call.
        const std::size_t room = std::min(kStep, maxBytes + 1 - static_cast<std::size_t>(out.size()));
        const qsizetype before = out.size();
        out.resize(before + static_cast<qsizetype>(room));
        stream.next_out = reinterpret_cast<Bytef*>(out.data() + before);
        stream.avail_out = static_cast<uInt>(room);
        status = inflate(&stream, Z_NO_FLUSH);
        out.resize(before + static_cast<qsizetype>(room - stream.avail_out));
        if (static_cast<std::size_t>(out.size()) > maxBytes)
            return tooLarge(maxBytes);
    }
    if (status != Z_STREAM_END)
        return broken(status == Z_DATA_ERROR || status == Z_NEED_DICT ? QStringLiteral("the compressed page is corrupt")
                                                                        : QStringLiteral("the compressed page is cut short"));
    *used = in.size() - static_cast<qsizetype>(stream.avail_in);
    return {Decompressed::Outcome::Ok, std::move(out), {}};
}

Decompressed gunzip(QByteArrayView in, std::size_t maxBytes)
{
    const qsizetype start = gzipDataStart(in);
    if (start < 0)
        return broken(QStringLiteral("the page is not in gzip form though its answer says so"));
    qsizetype used = 0;
    Decompressed member = inflateRaw(in.sliced(start), maxBytes, &used);
    // used counts only the deflate data, so rest begins at the member's 8-byte trailer of check
    // value and length.
    const QByteArrayView rest = in.sliced(start + used);
    // Past the 8-byte trailer, another member would be more of the page than the panes show.
    if (member.outcome == Decompressed::Outcome::Ok && rest.size() > 8 && rest.sliced(8).startsWith("\x1F\x8B"))
        return broken(QStringLiteral("the page comes in several gzip members, of which the browser shows only the first"));
    return member;
}

Decompressed inflateDeflate(QByteArrayView in, std::size_t maxBytes)
{
    qsizetype used = 0;
    // Data without a valid zlib header is inflated as raw deflate from its first byte; with one,
    // the two header bytes are skipped and the trailing checksum is left unread.
    return inflateRaw(zlibHeader(in) ? in.sliced(2) : in, maxBytes, &used);
}

Decompressed unbrotli(QByteArrayView in, std::size_t maxBytes)
{
    std::unique_ptr<BrotliDecoderState, void (*)(BrotliDecoderState*)> state(BrotliDecoderCreateInstance(nullptr, nullptr, nullptr),
                                                                             &BrotliDecoderDestroyInstance);
    if (!state)
        return broken(QStringLiteral("the decompressor could not start"));
    auto next = reinterpret_cast<const uint8_t*>(in.data());
    std::size_t available = static_cast<std::size_t>(in.size());
    QByteArray out;
    // Same growth and cap as inflateRaw; only NEEDS_MORE_OUTPUT goes round again for another step
    // of room.
    for (;;) {
        const std::size_t room = std::min(kStep, maxBytes + 1 - static_cast<std::size_t>(out.size()));
        const qsizetype before = out.size();
        out.resize(before + static_cast<qsizetype>(room));
        auto write = reinterpret_cast<uint8_t*>(out.data() + before);
        std::size_t left = room;
        const BrotliDecoderResult result = BrotliDecoderDecompressStream(state.get(), &available, &next, &left, &write, nullptr);
        out.resize(before + static_cast<qsizetype>(room - left));
        if (static_cast<std::size_t>(out.size()) > maxBytes)
            return tooLarge(maxBytes);
        if (result == BROTLI_DECODER_RESULT_SUCCESS)
            return {Decompressed::Outcome::Ok, std::move(out), {}};
        if (result == BROTLI_DECODER_RESULT_ERROR)
            return broken(QStringLiteral("the compressed page is corrupt"));
        if (result == BROTLI_DECODER_RESULT_NEEDS_MORE_INPUT)
            return broken(QStringLiteral("the compressed page is cut short"));
    }
}

} // namespace

Decompressed undoContentCodings(QByteArray body, const std::vector<ContentCoding>& codings, std::size_t maxBytes)
{
    // Codings are listed in the order applied, so the last is undone first: "deflate, br" runs
    // unbrotli, then inflateDeflate. An empty body stops the loop and comes back as it is.
    for (auto coding = codings.rbegin(); coding != codings.rend() && !body.isEmpty(); ++coding) {
        Decompressed step = *coding == ContentCoding::Gzip      ? gunzip(body, maxBytes)
                            : *coding == ContentCoding::Deflate ? inflateDeflate(body, maxBytes)
                                                                : unbrotli(body, maxBytes);
        // The first failing step's result is returned as it is, with an empty body.
        if (step.outcome != Decompressed::Outcome::Ok)
            return step;
        body = std::move(step.body);
    }
    return {Decompressed::Outcome::Ok, std::move(body), {}};
}

} // namespace platform::web
