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
/// The signature, a header, the chunks given, one chunk of image data and the end.
std::string Png(const Header& header, std::string_view compressed, std::string_view chunks = {});
/// A zlib stream that holds the bytes as they are.
std::string Stored(std::string_view raw);
/// A zlib stream of zeros at 13 bits for each 258 bytes: a zero, then `runs` copies of the 258 bytes before.
std::string Zeros(std::size_t runs);
/// Image data that reads two ways. As a zlib stream it is one stored block of 1,573 zeros. As deflate without
/// the zlib header, it is a stored block of 63,962 bytes over that one, then what `Zeros(runs)` inflates to.
std::string TwoReadings(std::size_t runs);

}  // namespace vantoro::PngBytes
