#pragma once

#include <string>
#include <string_view>

/// The format of RFC 1952. Safe on any thread.
namespace qel::gzip {

inline constexpr size_t kBufferSize = 65536;

std::string Compress(std::string_view bytes);

/// Throws a std::runtime_error if the stream is damaged, is cut short or holds more than `limit` bytes.
std::string Decompress(std::string_view stream, size_t limit);

}
