#include "engine/assets/Image.h"

#include <fmt/core.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "engine/assets/PngChunk.h"
#include "engine/base/Errors.h"

namespace vantoro {
namespace {

constexpr std::string_view kSignature = "\x89PNG\r\n\x1A\n";
constexpr std::uint64_t kMostDecoderBytes = std::numeric_limits<int>::max();

std::uint32_t BigEndian(std::string_view bytes) {
    std::uint32_t number = 0;
    for (const char byte : bytes.substr(0, 4)) number = number << 8 | static_cast<unsigned char>(byte);
    return number;
}

/// A palette of as many colours as the bit depth can index, those the file lacks black, which the decoder
/// makes opaque. It looks an index up with no regard to the palette's length, so past it lies memory the file
/// never filled. Black rather than a refusal, for a saved game's picture is worth showing in spite of a few
/// stray pixels: refused, it would leave the player no picture at all.
std::string WholePalette(std::string_view chunk, int bitDepth) {
    std::string colours(chunk.substr(8, chunk.size() - 12));  // Without length, type or check.
    colours.resize(std::max<std::size_t>(colours.size(), std::size_t{3} << bitDepth), '\0');
    return PngChunk::Framed("PLTE", colours);
}

/// What a PNG's header says, its image data, still compressed, and the chunks read here, within the file's
/// bytes: the decoder is given only those, so that no chunk skipped here can change how it reads the others.
struct PngContents {
    std::uint64_t width = 0, height = 0;
    int bitDepth = 0, colourType = 0, interlace = 0;
    std::size_t paletteColours = 0;
    bool hasPalette = false, hasTransparency = false;
    std::string compressed;
    std::vector<std::string_view> chunksRead;

    /// Made only once the image data has passed, so that a refused file takes no memory for it.
    std::string FileOfChunksRead() const {
        std::string file(kSignature);
        for (const std::string_view chunk : chunksRead)
            if (colourType == 3 && chunk.substr(4, 4) == "PLTE")
                file.append(WholePalette(chunk, bitDepth));
            else
                file.append(chunk);
        return file;
    }
};

/// Samples a pixel of that colour type has before it is expanded, or 0 when the bit depth does not go with
/// it.
int SamplesPerPixel(int colourType, int bitDepth) {
    const bool eightOrSixteen = bitDepth == 8 || bitDepth == 16;
    switch (colourType) {
        case 0: return bitDepth == 1 || bitDepth == 2 || bitDepth == 4 || eightOrSixteen ? 1 : 0;
        case 2: return eightOrSixteen ? 3 : 0;
        case 3: return bitDepth == 1 || bitDepth == 2 || bitDepth == 4 || bitDepth == 8 ? 1 : 0;
        case 4: return eightOrSixteen ? 2 : 0;
        case 6: return eightOrSixteen ? 4 : 0;
        default: return 0;
    }
}

[[noreturn]] void Unreadable(const std::string& source, std::string_view why) {
    throw FatalError(fmt::format("{}: not a readable PNG ({})", source, why));
}

void ReadHeader(std::string_view data, PngContents& png, const std::string& source) {
    if (data.size() != 13) Unreadable(source, "its header is damaged");
    png.width = BigEndian(data), png.height = BigEndian(data.substr(4));
    png.bitDepth = static_cast<unsigned char>(data[8]), png.colourType = static_cast<unsigned char>(data[9]);
    png.interlace = static_cast<unsigned char>(data[12]);
    constexpr std::uint64_t kMostSide = std::numeric_limits<std::int32_t>::max();
    if (png.width == 0 || png.height == 0 || png.width > kMostSide || png.height > kMostSide ||
        SamplesPerPixel(png.colourType, png.bitDepth) == 0 || data[10] != 0 || data[11] != 0 ||
        png.interlace > 1)
        Unreadable(source, "its header is damaged");
}

/// The decoder is given every palette filled out to all the colours an index can name, so what it would
/// refuse in a palette of a paletted image is refused here.
void ReadPalette(std::string_view data, PngContents& png, const std::string& source) {
    constexpr std::size_t kMostColours = 256;
    // As PNG has it. Each is given to the decoder filled out, so a file of many would take far more time and
    // memory than its size.
    if (std::exchange(png.hasPalette, true)) Unreadable(source, "it has more than one palette");
    png.paletteColours = data.size() / 3;
    if (png.colourType == 3 && (data.size() % 3 != 0 || data.empty() || png.paletteColours > kMostColours))
        Unreadable(source, "its palette is damaged");
}

/// The chunks as the decoder takes them: the header first, then the image data, wherever it lies, until the
/// end. A critical chunk, one that must be understood to show the picture, is refused unless it is one of the
/// four read here, as PNG asks: the decoder knows another, which has it inflate the image data as other than
/// the zlib stream checked here.
PngContents ReadChunks(std::string_view bytes, const std::string& source) {
    if (!bytes.starts_with(kSignature)) Unreadable(source, "it has no PNG signature");
    if (bytes.size() > kMostDecoderBytes) Unreadable(source, "it is too large to decode");
    bytes.remove_prefix(kSignature.size());
    PngContents png;
    for (bool first = true;; first = false) {
        constexpr std::size_t kFraming = 12;  // Length, type and check.
        if (bytes.size() < kFraming || BigEndian(bytes) > bytes.size() - kFraming)
            Unreadable(source, "it is cut short");
        const std::string_view type = bytes.substr(4, 4), data = bytes.substr(8, BigEndian(bytes));
        const std::string_view chunk = bytes.substr(0, kFraming + data.size());
        bytes.remove_prefix(chunk.size());
        if (first != (type == "IHDR")) Unreadable(source, "it does not start with its one header");
        const bool critical = (type[0] & 0x20) == 0;  // Upper case, in the letters a chunk type is made of.
        const bool known = type == "IHDR" || type == "PLTE" || type == "IDAT" || type == "IEND";
        if (critical && !known) Unreadable(source, "it has a critical chunk of a kind it cannot read");
        // Of the chunks that may be skipped, only the transparency changes the pixels.
        if (known || type == "tRNS") png.chunksRead.push_back(chunk);
        if (type == "IHDR") ReadHeader(data, png, source);
        if (type == "PLTE") ReadPalette(data, png, source);
        if (type == "tRNS" && std::exchange(png.hasTransparency, true))
            Unreadable(source, "it has more than one transparency");
        if (type == "tRNS" && png.colourType == 3 && data.size() > png.paletteColours)
            Unreadable(source, "it has more transparent colours than colours");
        if (type == "IDAT") png.compressed.append(data);
        if (type == "IEND") return png;
    }
}

/// What the image data inflates to: each row of each pass, led by its filter byte. A header can promise more
/// than 64 bits count, 2^31 - 1 rows of 2^31 - 1 pixels of 8 bytes, so the count stops just past the most
/// the decoder takes.
std::uint64_t InflatedSize(const PngContents& png) {
    constexpr std::uint64_t kTooMany = kMostDecoderBytes + 1;
    const std::uint64_t bitsPerPixel = SamplesPerPixel(png.colourType, png.bitDepth) * png.bitDepth;
    const auto rows = [&](std::uint64_t width, std::uint64_t height) {
        const std::uint64_t rowBytes = 1 + (width * bitsPerPixel + 7) / 8;  // At most 2^34 + 1.
        return width == 0 ? 0 : height > kTooMany / rowBytes ? kTooMany : height * rowBytes;
    };
    if (png.interlace == 0) return rows(png.width, png.height);
    // The seven interlaced passes: where each starts, across and down, and its steps.
    constexpr int kPasses[7][4] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                   {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
    std::uint64_t size = 0;  // Seven passes of at most kTooMany each.
    for (const auto& [x, y, across, down] : kPasses)
        size += rows((png.width + across - 1 - x) / across, (png.height + down - 1 - y) / down);
    return std::min(size, kTooMany);
}

/// The decoder grows its buffer for as long as the data inflates, so the data is first inflated into room for
/// just what the header promises, and refused if it holds more.
void CheckImageData(const PngContents& png, const std::string& source) {
    const std::uint64_t promised = InflatedSize(png);
    if (promised > kMostDecoderBytes || png.compressed.size() > kMostDecoderBytes)
        Unreadable(source, "it is too large to decode");
    const auto room = std::make_unique_for_overwrite<char[]>(promised);
    if (stbi_zlib_decode_buffer(room.get(), static_cast<int>(promised), png.compressed.data(),
                                static_cast<int>(png.compressed.size())) < 0)
        Unreadable(source, fmt::format("its image data is damaged or holds more than {} x {} pixels",
                                       png.width, png.height));
}

}  // namespace

std::string Image::ToPng() const {
    std::string bytes;
    const auto append = [](void* target, void* data, int size) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(data), size);
    };
    stbi_flip_vertically_on_write(1);
    if (pixels.empty() || !stbi_write_png_to_func(append, &bytes, width, height, 4, pixels.data(), width * 4))
        throw std::runtime_error("Cannot encode the picture as PNG");
    return bytes;
}

Image Image::FromPng(std::string_view bytes, const std::string& source, int mostWidth, int mostHeight) {
    const PngContents png = ReadChunks(bytes, source);
    // Signed, so that a limit below zero allows no picture rather than any.
    if (static_cast<std::int64_t>(png.width) > mostWidth ||
        static_cast<std::int64_t>(png.height) > mostHeight)
        throw FatalError(fmt::format("{}: a picture of {} x {} is larger than the {} x {} allowed", source,
                                     png.width, png.height, mostWidth, mostHeight));
    CheckImageData(png, source);

    const std::string checked = png.FileOfChunksRead();
    int width = 0, height = 0;
    stbi_set_flip_vertically_on_load(1);
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(checked.data()),
                              static_cast<int>(checked.size()), &width, &height, nullptr, 4),
        stbi_image_free);
    if (!decoded) throw FatalError(source + ": not a readable picture (" + stbi_failure_reason() + ")");
    Image image(width, height);
    std::memcpy(static_cast<void*>(image.pixels.data()), decoded.get(),
                image.pixels.size() * sizeof(Color32));
    return image;
}

}  // namespace vantoro
