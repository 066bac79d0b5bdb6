#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// The pieces a PNG file is made of.
namespace vantoro::PngChunk {

/// One chunk: the data led by its length and type and closed by the check over type and data.
std::string Framed(std::string_view type, std::string_view data);
/// A number as PNG writes it, highest byte first.
std::string BigEndian(std::uint32_t number);

}  // namespace vantoro::PngChunk
