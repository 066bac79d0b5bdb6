#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// PNG files made byte by byte, to say what no encoder would.
namespace vantoro::PngBytes {

struct Header {
    std::uint32_t width = 0, height = 0;
    int bitDepth = 8, colourType = 6, interlace = 0;
};

/// One chunk, framed by its length and check.
std::string Chunk(std::string_view type, std::string_view data);
/// The signature, a header, one chunk of image data and the end.
std::string Png(const Header& header, std::string_view compressed);
/// A zlib stream that holds the bytes as they are.
std::string Stored(std::string_view raw);
/// A zlib stream of zeros at 13 bits for each 258 bytes: a zero, then `runs` copies of the 258 bytes before.
std::string Zeros(std::size_t runs);

}  // namespace vantoro::PngBytes
