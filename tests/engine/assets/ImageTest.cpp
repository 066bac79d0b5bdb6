/*
 * Assembles PNG files chunk by chunk and checks what Image::FromPng makes of them: the exact
 * pixels of valid ones, and a FatalError for those whose header, data or palette breaks a rule.
 * Stored wraps raw rows as image data, Chunk makes the extra chunks, and Png joins them behind a
 * header. Where a refusal must also be cheap, the same call is repeated in a forked child whose
 * peak memory is measured.
 */
#include "engine/assets/Image.h"

#include <gmock/gmock.h>
#include <stb_image_write.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <functional>

#include "engine/base/Errors.h"
#include "tests/support/PngBytes.h"

namespace vantoro {
namespace {

using namespace PngBytes;

// As PNG image data, zero bytes are rows with filter type 0 and samples of zero, so any whole
// number of rows is valid.
std::string Raw(std::size_t size) { return std::string(size, '\0'); }

/// How far, in MiB, the peak resident memory of a child process rises while it runs `use`.
long PeakRiseInChild(const std::function<void()>& use) {
    // The peak of a process never falls, so each measurement gets a new process; otherwise an
    // earlier peak would hide a later, smaller one.
    const pid_t child = fork();
    if (child == 0) {
        rusage before{}, after{};
        getrusage(RUSAGE_SELF, &before);
        // Refused pictures throw, and the exception must not travel on into the child's copy of
        // the test runner.
        try {
            use();
        } catch (...) {
        }
        getrusage(RUSAGE_SELF, &after);
        // Linux counts ru_maxrss in KiB, so a rise of 65536 becomes 64. The clamp is needed
        // because an exit status carries only eight bits. _exit leaves out the exit handlers and
        // stream buffers that the child has inherited from the test program.
        _exit(static_cast<int>(std::clamp<long>((after.ru_maxrss - before.ru_maxrss) >> 10, 0, 255)));
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(Png, DecodesNoMoreImageDataThanItsHeaderHoldsRoomFor) {
    // A filter byte leads each row; interlaced, the 25 pixels lie in seven passes of 11 rows.
    const std::pair<Header, std::size_t> cases[] = {
        {{.width = 5, .height = 3}, 3 * (1 + 5 * 4)},
        {{.width = 9, .height = 2, .bitDepth = 1, .colourType = 0}, 2 * (1 + 2)},
        {{.width = 5, .height = 5, .colourType = 0, .interlace = 1}, 25 + 11},
    };
    // The sizes come to 63, 6 and 36 bytes. In the second case nine one-bit pixels need two bytes,
    // so each of its two rows has three with the filter byte. The exact size must decode, and a
    // single byte more must not.
    for (const auto& [header, rawSize] : cases) {
        EXPECT_EQ(Image::FromPng(Png(header, Stored(Raw(rawSize))), "a.png").width, int(header.width));
        EXPECT_THROW(Image::FromPng(Png(header, Stored(Raw(rawSize + 1))), "a.png"), FatalError) << rawSize;
    }
}

TEST(Png, RefusesDataThatInflatesPastItsHeaderWithoutTakingMemoryForIt) {
    const Header header{.width = 320, .height = 180};
    // 1.6 MB inflating to 258 MB; 1 MB of data that inflates to 1.6 kB as the zlib stream the header calls
    // for, but to 155 MB as the bare deflate that a chunk before it asks for; and 1 MB of one-colour
    // palettes, which the decoder would be given each filled out to 256 colours.
    std::string palettes;
    while (palettes.size() < 1'000'000) palettes += Chunk("PLTE", std::string(3, '\x40'));
    // The third cover's image data is itself correct, 180 rows of a filter byte and 320 indices,
    // so its palettes are the only thing wrong with it.
    for (const std::string& cover :
         {Png(header, Zeros(1'000'000)), Png(header, TwoReadings(600'000), Chunk("CgBI", "")),
          Png({.width = 320, .height = 180, .colourType = 3}, Stored(Raw(180 * 321)), palettes)}) {
        EXPECT_THROW(Image::FromPng(cover, "cover.png", 320, 180), FatalError) << cover.size();
        // A refusal alone would not show that the data was left unexpanded, so the decoding runs
        // again with its memory measured. The 8 MiB allowed are far below the 155 and 258 MB that
        // the first two covers could grow to.
        EXPECT_LT(PeakRiseInChild([&] { Image::FromPng(cover, "cover.png", 320, 180); }), 8) << cover.size();
    }
    // 4096 x 4096 pixels of four bytes make 64 MiB. Without this check, a measure that always gave
    // zero would pass the test above.
    EXPECT_GT(PeakRiseInChild([] { Image(4096, 4096); }), 32) << "so the measure can see 64 MiB";
}

TEST(Png, ReadsPastChunksThatMayBeSkippedButNoneThatMustBeReadAndIsNotKnown) {
    using namespace std::string_literals;
    // Two pixels from a palette of red and green, the red one half transparent.
    const Header header{.width = 2, .height = 1, .colourType = 3};
    // A filter byte, then the indices 0 and 1. The string suffix keeps the zero bytes, at which a
    // plain literal would be cut off.
    const std::string data = Stored("\0\0\1"s);
    // A tRNS chunk may be shorter than the palette: its single byte, 128, belongs to index 0, and
    // green stays opaque.
    const std::string palette = Chunk("PLTE", "\xFF\0\0\0\xFF\0"s) + Chunk("tRNS", "\x80");
    const std::string common = Chunk("sRGB", "\0"s) + Chunk("gAMA", "\0\0\xB1\x8F"s) +
                               Chunk("pHYs", "\0\0\x0B\x13\0\0\x0B\x13\1"s) +
                               Chunk("tEXt", "Software\0Vantoro"s);
    EXPECT_EQ(Image::FromPng(Png(header, data, common + palette), "cover.png").pixels,
              (std::vector<Color32>{{255, 0, 0, 128}, {0, 255, 0, 255}}));
    // In PNG a capital first letter marks a chunk that a decoder must understand, and a small one,
    // as in tEXt, a chunk that it may skip. Both names here begin with a capital. The type follows
    // the four bytes of the length, hence substr(4, 4) in the message.
    for (const std::string& unknown : {Chunk("CgBI", ""), Chunk("VaNT", "")})
        EXPECT_THAT([&] { Image::FromPng(Png(header, data, palette + unknown), "cover.png"); },
                    testing::ThrowsMessage<FatalError>(testing::HasSubstr("cover.png: not a readable PNG")))
            << unknown.substr(4, 4);
}

/// A paletted PNG whose pixel at (x, y), counted from the top, has the index `at(x, y)`, each row unfiltered.
std::string Paletted(const Header& header, std::string_view chunks, const std::function<int(int, int)>& at) {
    std::string raw;
    for (int y = 0; y < int(header.height); ++y) {
        raw += '\0';
        const auto rowStart = raw.size();
        // Each row starts on a new byte, so its bits are rounded up: nine pixels of one bit take
        // two bytes.
        raw.resize(rowStart + (header.width * header.bitDepth + 7) / 8, '\0');
        for (int x = 0; x < int(header.width); ++x) {
            const int bit = x * header.bitDepth;  // From the highest bit of each byte.
            // With two bits per pixel, the pixel at x = 1 starts at bit 2 and is shifted left by 8
            // - 2 - 2 = 4. Nothing masks the index, so `at` must return one that fits the bit
            // depth, or it would spill into its neighbours.
            raw[rowStart + bit / 8] =
                char(raw[rowStart + bit / 8] | at(x, y) << (8 - header.bitDepth - bit % 8));
        }
    }
    return Png(header, Stored(raw), chunks);
}

TEST(Png, ShowsAnIndexPastItsPaletteAsOpaqueBlack) {
    struct Case {
        Header header;
        int colours, transparent;
    };
    // Each picture uses every index its bit depth can name, in turn.
    const Case cases[] = {
        {{.width = 320, .height = 180, .colourType = 3}, 16, 0},
        {{.width = 256, .height = 2, .colourType = 3}, 16, 8},
        {{.width = 7, .height = 3, .bitDepth = 2, .colourType = 3}, 3, 3},
        {{.width = 9, .height = 2, .bitDepth = 1, .colourType = 3}, 1, 0},
    };
    // Distinct for each index, and in range for the 16 used here: index 15 gives 226, 25 and 108.
    // None of them is black, so a palette colour cannot pass for the fallback.
    const auto colour = [](int index) {
        return Color32{std::uint8_t(index * 15 + 1), std::uint8_t(250 - index * 15),
                       std::uint8_t(index * 7 + 3)};
    };
    for (const auto& [header, colours, transparent] : cases) {
        std::string palette, alphas;
        for (int index = 0; index < colours; ++index) {
            const Color32 c = colour(index);
            palette += {char(c.r), char(c.g), char(c.b)};
        }
        for (int index = 0; index < transparent; ++index) alphas += char(index * 30);
        const std::string chunks = Chunk("PLTE", palette) + (transparent ? Chunk("tRNS", alphas) : "");
        // The mask keeps the index within the bit depth: two bits give 0 to 3, and 3 lies just
        // past a palette of three colours. Adding 5 per row makes the rows differ, so that a wrong
        // row order is noticed.
        const auto at = [last = (1 << header.bitDepth) - 1](int x, int y) { return (y * 5 + x) & last; };
        const Image image = Image::FromPng(Paletted(header, chunks, at), "cover.png");
        std::vector<Color32> expected;
        // Image keeps the bottom row first while a PNG starts at the top, so the expected rows are
        // gathered from the last to the first.
        for (int y = int(header.height) - 1; y >= 0; --y)
            for (int x = 0; x < int(header.width); ++x) {
                const int index = at(x, y);
                // An index past the palette also lies past the alphas, which are never more than
                // the colours, so its alpha stays 255.
                Color32 c = index < colours ? colour(index) : Color32{0, 0, 0, 255};
                if (index < transparent) c.a = std::uint8_t(index * 30);
                expected.push_back(c);
            }
        EXPECT_EQ(image.pixels, expected) << header.width << " x " << header.height << ", " << colours;
    }
}

TEST(Png, RefusesAMissingDamagedOrSecondPaletteOrOneShorterThanItsTransparency) {
    const Header header{.width = 4, .height = 1, .colourType = 3};
    const std::string sixteen(16 * 3, '\x40');
    // In order: no palette, an empty one, 50 bytes that are no multiple of three, 257 colours, 17
    // alphas for 16 colours, and alphas ahead of their palette. The picture uses only the indices
    // 0 to 3, so with sixteen colours present the pixels give no reason for a refusal.
    for (const std::string& chunks : {std::string(), Chunk("PLTE", ""), Chunk("PLTE", sixteen + "\x40\x40"),
                                      Chunk("PLTE", std::string(257 * 3, '\0')),
                                      Chunk("PLTE", sixteen) + Chunk("tRNS", std::string(17, '\x80')),
                                      Chunk("tRNS", "\x80") + Chunk("PLTE", sixteen),
                                      // PNG allows one of each.
                                      Chunk("PLTE", sixteen) + Chunk("PLTE", sixteen),
                                      Chunk("PLTE", sixteen) + Chunk("tRNS", "\x80") + Chunk("tRNS", "\x80")})
        EXPECT_THAT(
            [&] { Image::FromPng(Paletted(header, chunks, [](int x, int) { return x; }), "cover.png"); },
            testing::ThrowsMessage<FatalError>(testing::HasSubstr("cover.png: not a readable")))
            << chunks.size();
}

TEST(Png, RefusesTheWidestAndDeepestHeadersWhateverLimitsAreAsked) {
    // Counted in 64 bits, the image data of all but the first wraps around to less than a megabyte.
    const Header headers[] = {
        {.width = 2147483647, .height = 2147483647, .bitDepth = 16, .interlace = 1},
        {.width = 1073753407, .height = 2147460482, .bitDepth = 16},
        {.width = 1073757686, .height = 2147451924, .bitDepth = 16, .interlace = 1},
        {.width = 1431671210, .height = 2147460481, .bitDepth = 16, .colourType = 2},
        {.width = 1431676916, .height = 2147451922, .bitDepth = 16, .colourType = 2, .interlace = 1},
    };
    // In the second header a row takes 1073753407 * 8 + 1 = 8590027257 bytes, and 2147460482 such
    // rows come to 2^64 + 806258, which 64 bits would hold as 806258. The files carry no image
    // data, so the size has to be judged from the header.
    for (const Header& header : headers)
        EXPECT_THAT([&] { Image::FromPng(Png(header, Stored("")), "cover.png"); },
                    testing::ThrowsMessage<FatalError>(testing::HasSubstr("it is too large to decode")))
            << header.width << " x " << header.height;
    // The 63 bytes are exactly what 5 x 3 pixels need, so only the limit can cause the refusal. A
    // negative limit must neither count as no limit nor turn into a huge unsigned number.
    EXPECT_THAT([] { Image::FromPng(Png({.width = 5, .height = 3}, Stored(Raw(63))), "a.png", -1, 3); },
                testing::ThrowsMessage<FatalError>(testing::HasSubstr("larger than the -1 x 3 allowed")));
}

TEST(Png, DecodesNothingWhoseHeaderCannotBeRead) {
    const Image picture(3, 2);
    const std::string good = picture.ToPng();
    std::string bitmap;
    const auto append = [](void* to, void* data, int size) {
        static_cast<std::string*>(to)->append(static_cast<const char*>(data), size);
    };
    stbi_write_bmp_to_func(append, &bitmap, 3, 2, 4, picture.pixels.data());
    // The signature takes eight bytes. The text chunk put in after it is valid, but PNG wants the
    // header chunk first.
    const std::string late = good.substr(0, 8) + Chunk("tEXt", "Comment") + good.substr(8);
    // Twenty bytes are the signature, the header's length and type, and its width, so the height
    // is cut off. PNG defines no colour type 5.
    for (const std::string& bytes :
         {bitmap, late, good.substr(0, 20), Png({.width = 3, .height = 2, .colourType = 5}, Stored(""))})
        EXPECT_THAT([&] { Image::FromPng(bytes, "cover.png", 320, 180); },
                    testing::ThrowsMessage<FatalError>(testing::HasSubstr("cover.png: not a readable PNG")));
}

}  // namespace
}  // namespace vantoro
