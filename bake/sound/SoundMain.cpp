#include <cstdio>
#include <stdexcept>

#include "bake/sound/Loops.h"
#include "bake/sound/OggWriter.h"
#include "bake/sound/score/ScoreReader.h"
#include "bake/sound/synth/Mixdown.h"

using namespace vantoro::synth;

namespace {

constexpr float kScoreQuality = 0.5f;
constexpr float kLoopQuality = 1;  // Coding noise would be heard where the ends meet.

void Bake(const std::string& kind, const std::string& source, const std::string& output) {
    if (kind == "score") return WriteOgg(output, MixDown(ReadScore(source)), kScoreQuality);
    if (kind == "loop") return WriteOgg(output, MakeLoop(source), kLoopQuality);
    throw std::runtime_error("unknown kind of sound: " + kind);
}

}  // namespace

int main(int count, char** arguments) try {
    if (count != 4) throw std::runtime_error("usage: vantoro-bake-sound (score FILE | loop NAME) OUTPUT.ogg");
    Bake(arguments[1], arguments[2], arguments[3]);
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
