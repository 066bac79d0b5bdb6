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

std::string Raw(std::size_t size) { return std::string(size, '\0'); }

/// How far, in MiB, the peak resident memory of a child process rises while it runs `use`.
long PeakRiseInChild(const std::function<void()>& use) {
    const pid_t child = fork();
    if (child == 0) {
        rusage before{}, after{};
        getrusage(RUSAGE_SELF, &before);
        try {
            use();
        } catch (...) {
        }
        getrusage(RUSAGE_SELF, &after);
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
    for (const auto& [header, rawSize] : cases) {
        EXPECT_EQ(Image::FromPng(Png(header, Stored(Raw(rawSize))), "a.png").width, int(header.width));
        EXPECT_THROW(Image::FromPng(Png(header, Stored(Raw(rawSize + 1))), "a.png"), FatalError) << rawSize;
    }
}

TEST(Png, RefusesDataThatInflatesPastItsHeaderWithoutTakingMemoryForIt) {
    const Header header{.width = 320, .height = 180};
    // 1.6 MB inflating to 258 MB; and 1 MB of data that inflates to 1.6 kB as the zlib stream the header
    // calls for, but to 155 MB as the bare deflate that a chunk before it asks for.
    for (const std::string& cover :
         {Png(header, Zeros(1'000'000)), Png(header, TwoReadings(600'000), Chunk("CgBI", ""))}) {
        EXPECT_THROW(Image::FromPng(cover, "cover.png", 320, 180), FatalError) << cover.size();
        EXPECT_LT(PeakRiseInChild([&] { Image::FromPng(cover, "cover.png", 320, 180); }), 8) << cover.size();
    }
    EXPECT_GT(PeakRiseInChild([] { Image(4096, 4096); }), 32) << "so the measure can see 64 MiB";
}

TEST(Png, ReadsPastChunksThatMayBeSkippedButNoneThatMustBeReadAndIsNotKnown) {
    using namespace std::string_literals;
    // Two pixels from a palette of red and green, the red one half transparent.
    const Header header{.width = 2, .height = 1, .colourType = 3};
    const std::string data = Stored("\0\0\1"s);
    const std::string palette = Chunk("PLTE", "\xFF\0\0\0\xFF\0"s) + Chunk("tRNS", "\x80");
    const std::string common = Chunk("sRGB", "\0"s) + Chunk("gAMA", "\0\0\xB1\x8F"s) +
                               Chunk("pHYs", "\0\0\x0B\x13\0\0\x0B\x13\1"s) +
                               Chunk("tEXt", "Software\0Vantoro"s);
    EXPECT_EQ(Image::FromPng(Png(header, data, common + palette), "cover.png").pixels,
              (std::vector<Color32>{{255, 0, 0, 128}, {0, 255, 0, 255}}));
    for (const std::string& unknown : {Chunk("CgBI", ""), Chunk("VaNT", "")})
        EXPECT_THAT([&] { Image::FromPng(Png(header, data, palette + unknown), "cover.png"); },
                    testing::ThrowsMessage<FatalError>(testing::HasSubstr("cover.png: not a readable PNG")))
            << unknown.substr(4, 4);
}

TEST(Png, DecodesNothingWhoseHeaderCannotBeRead) {
    const Image picture(3, 2);
    const std::string good = picture.ToPng();
    std::string bitmap;
    const auto append = [](void* to, void* data, int size) {
        static_cast<std::string*>(to)->append(static_cast<const char*>(data), size);
    };
    stbi_write_bmp_to_func(append, &bitmap, 3, 2, 4, picture.pixels.data());
    const std::string late = good.substr(0, 8) + Chunk("tEXt", "Comment") + good.substr(8);
    for (const std::string& bytes :
         {bitmap, late, good.substr(0, 20), Png({.width = 3, .height = 2, .colourType = 5}, Stored(""))})
        EXPECT_THAT([&] { Image::FromPng(bytes, "cover.png", 320, 180); },
                    testing::ThrowsMessage<FatalError>(testing::HasSubstr("cover.png: not a readable PNG")));
}

}  // namespace
}  // namespace vantoro
