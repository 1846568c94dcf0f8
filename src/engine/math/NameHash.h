#pragma once

#include <cstdint>
#include <string_view>

namespace qel {

/// The 32-bit key of a name: its CRC-32. The empty name gives 0.
constexpr int32_t NameHash(std::string_view name)
{
    uint32_t crc = ~0u;
    for (const char letter : name) {
        crc ^= static_cast<uint8_t>(letter);
        for (int bit = 0; bit < 8; ++bit)
            crc = crc >> 1 ^ (crc & 1 ? 0xedb88320u : 0);
    }
    return static_cast<int32_t>(~crc);
}

}
