/*
 * Packs and unpacks gzip data in memory with zlib. Both directions set up a z_stream over the
 * whole input, then call Pump until it reports the end, gathering output one buffer at a time.
 * Require turns zlib's status codes into exceptions, and a guard frees zlib's state however the
 * function is left.
 */
#include "engine/data/Gzip.h"

#define ZLIB_CONST
#include <fmt/core.h>
#include <zlib.h>

#include <limits>
#include <memory>
#include <stdexcept>

namespace qel::gzip {
namespace {

// Adding 16 to the window bits makes zlib use the gzip wrapper instead of its own.
constexpr int kGzipWindowBits = MAX_WBITS + 16;
constexpr int kMemoryLevel = 8;

using EndGuard = std::unique_ptr<z_stream, int (*)(z_stream*)>;

z_stream StreamOver(std::string_view input)
{
    // zlib counts input in a uInt, so a longer size would be cut off by the cast below.
    if (input.size() > std::numeric_limits<uInt>::max())
        throw std::runtime_error("too much for one gzip stream");
    // The members not named here become zero, which tells zlib to use its own allocator.
    return {.next_in = reinterpret_cast<const Bytef*>(input.data()), .avail_in = uInt(input.size())};
}

void Require(const z_stream& stream, int status)
{
    // Pump offers an empty output buffer at each step, so a lack of progress means that the input
    // ran out.
    if (status == Z_BUF_ERROR)
        throw std::runtime_error("the gzip stream is cut short");
    if (status != Z_OK && status != Z_STREAM_END)
        throw std::runtime_error(stream.msg ? stream.msg : zError(status));
}

/// Appends at most one buffer to `output`. False at the end of the stream.
bool Pump(z_stream& stream, int (*step)(z_stream*, int), int flush, std::string& output)
{
    char buffer[kBufferSize];
    stream.next_out = reinterpret_cast<Bytef*>(buffer);
    stream.avail_out = kBufferSize;
    const int status = step(&stream, flush);
    Require(stream, status);
    output.append(buffer, kBufferSize - stream.avail_out);
    return status != Z_STREAM_END;
}

}

std::string Compress(std::string_view bytes)
{
    z_stream stream = StreamOver(bytes);
    Require(stream, deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, kMemoryLevel,
                                 Z_DEFAULT_STRATEGY));
    const EndGuard guard(&stream, deflateEnd);

    std::string output;
    while (Pump(stream, deflate, Z_FINISH, output))
        continue;
    return output;
}

std::string Decompress(std::string_view input, size_t limit)
{
    z_stream stream = StreamOver(input);
    Require(stream, inflateInit2(&stream, kGzipWindowBits));
    const EndGuard guard(&stream, inflateEnd);

    std::string output;
    for (;;) {
        const bool hasMore = Pump(stream, inflate, Z_NO_FLUSH, output);
        // Checked after each buffer and across all members, so the output overshoots the limit by
        // at most kBufferSize bytes before this throws.
        if (output.size() > limit)
            throw std::runtime_error(fmt::format("the gzip stream holds more than {} bytes", limit));
        if (hasMore)
            continue;
        if (stream.avail_in == 0)
            return output;
        // The reset keeps next_in and avail_in, so reading goes on right behind the member that
        // ended.
        Require(stream, inflateReset(&stream));  // A stream may be several members, end to end.
    }
}

}
