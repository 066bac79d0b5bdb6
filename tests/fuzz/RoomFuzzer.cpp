// Feeds the room reader. It may refuse a text, but only with FatalError; what it accepts must survive saving.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "tests/fuzz/RoomTrial.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    using namespace vantoro;
    const std::string_view text(reinterpret_cast<const char*>(bytes), size);
    const std::optional<LevelRoom> room = RoomTrial::ReadOrRefuse(text);
    if (const char* broken = room ? RoomTrial::BrokenPromise(text, *room) : nullptr) {
        std::fprintf(stderr, "Not true: %s\n", broken);
        std::abort();
    }
    return 0;
}
