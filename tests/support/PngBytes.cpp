#include "tests/support/PngBytes.h"

#include <algorithm>

#include "engine/assets/PngChunk.h"

namespace vantoro::PngBytes {
namespace {

constexpr std::uint32_t kAdlerModulus = 65521;

std::string Adler(std::uint32_t sum, std::uint32_t weighted) {
    return PngChunk::BigEndian(weighted << 16 | sum);
}

}  // namespace

std::string Chunk(std::string_view type, std::string_view data) { return PngChunk::Framed(type, data); }

std::string Png(const Header& header, std::string_view compressed, std::string_view chunks) {
    std::string fields = PngChunk::BigEndian(header.width) + PngChunk::BigEndian(header.height);
    for (const int field : {header.bitDepth, header.colourType, 0, 0, header.interlace})
        fields += static_cast<char>(field);
    return "\x89PNG\r\n\x1A\n" + Chunk("IHDR", fields) + std::string(chunks) + Chunk("IDAT", compressed) +
           Chunk("IEND", "");
}

std::string Stored(std::string_view raw) {
    std::string stream = "\x78\x01";
    std::uint32_t sum = 1, weighted = 0;
    for (const unsigned char byte : raw)
        sum = (sum + byte) % kAdlerModulus, weighted = (weighted + sum) % kAdlerModulus;
    do {
        const auto size = static_cast<std::uint16_t>(std::min<std::size_t>(raw.size(), 65535));
        stream += static_cast<char>(size == raw.size());  // Whether it is the last block.
        for (const std::uint16_t field : {size, static_cast<std::uint16_t>(~size)})
            stream += {static_cast<char>(field & 0xFF), static_cast<char>(field >> 8)};
        stream.append(raw.substr(0, size));
        raw.remove_prefix(size);
    } while (!raw.empty());
    return stream + Adler(sum, weighted);
}

std::string Zeros(std::size_t runs) {
    std::string stream = "\x78\x01";
    std::uint32_t bits = 0;
    int count = 0;
    const auto put = [&](std::uint32_t value, int length) {
        bits |= value << count;
        for (count += length; count >= 8; count -= 8, bits >>= 8) stream += static_cast<char>(bits);
    };
    const auto code = [&](std::uint32_t value, int length) {  // Codes go from their highest bit.
        while (length-- > 0) put(value >> length & 1, 1);
    };
    put(1, 1), put(1, 2);  // The last block, in the fixed codes.
    code(0x30, 8);         // A zero.
    for (std::size_t run = 0; run < runs; ++run) code(0xC5, 8), code(0, 5);  // 258 bytes from one back.
    code(0, 7);                                                              // The end of the block.
    put(0, 7);
    return stream + Adler(1, static_cast<std::uint32_t>((1 + 258 * runs) % kAdlerModulus));
}

std::string TwoReadings(std::size_t runs) {
    // As zlib: the header (bytes 0 and 1), then the last block, stored (byte 2), of 0x0625 bytes (bytes 3 and
    // 4, then their complement). As deflate: a stored block that is not the last (byte 0), of 0xF9DA bytes
    // (bytes 1 and 2, then their complement, bytes 3 and 4).
    std::string stream = "\x78\xDA\xF9\x25\x06\xDA\xF9";
    stream.resize(5 + 0xF9DA);  // To the end of the block deflate stores.
    return stream + Zeros(runs).substr(2);
}

}  // namespace vantoro::PngBytes
