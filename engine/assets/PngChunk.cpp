/*
 * Frames PNG chunks: the length counts the data alone, while the check also covers the type, so
 * Framed joins those two first.
 */
#include "engine/assets/PngChunk.h"

namespace vantoro::PngChunk {
namespace {

std::uint32_t Crc(std::string_view bytes) {
    std::uint32_t crc = ~0u;
    for (const unsigned char byte : bytes) {
        crc ^= byte;
        // The subtraction gives all ones when the lowest bit is set and zero otherwise, which
        // applies the polynomial without a branch.
        for (int bit = 0; bit < 8; ++bit) crc = crc >> 1 ^ (0xEDB88320u & (0u - (crc & 1)));
    }
    return ~crc;
}

}  // namespace

std::string Framed(std::string_view type, std::string_view data) {
    const std::string typed = std::string(type) + std::string(data);
    return BigEndian(static_cast<std::uint32_t>(data.size())) + typed + BigEndian(Crc(typed));
}

std::string BigEndian(std::uint32_t number) {
    return {static_cast<char>(number >> 24), static_cast<char>(number >> 16), static_cast<char>(number >> 8),
            static_cast<char>(number)};
}

}  // namespace vantoro::PngChunk
