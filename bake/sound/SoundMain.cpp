/*
 * A command-line tool that makes one sound and writes it as an Ogg file. KIND picks the route: a
 * score is read and mixed down, a loop is synthesised.
 */
#include <string>

#include "apps/CommandLine.h"
#include "bake/sound/Loops.h"
#include "bake/sound/OggWriter.h"
#include "bake/sound/score/ScoreReader.h"
#include "bake/sound/synth/Mixdown.h"

using namespace vantoro::synth;

namespace {

constexpr float kScoreQuality = 0.5f;
constexpr float kLoopQuality = 1;  // Coding noise would be heard where the ends meet.

// `source` is a path for a score but a name for a loop. The parser's check on KIND leaves only
// "loop" for the second line, and an unknown loop name throws, which Run reports.
void Bake(const std::string& kind, const std::string& source, const std::string& output) {
    if (kind == "score") return WriteOgg(output, MixDown(ReadScore(source)), kScoreQuality);
    return WriteOgg(output, MakeLoop(source), kLoopQuality);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Bakes a score, or one of the synthesiser's own loops, into an Ogg file. The build runs it.",
                 "vantoro-bake-sound");
    std::string kind, source, output;
    app.add_option("KIND", kind, "score, or loop")->required()->check(CLI::IsMember({"score", "loop"}));
    app.add_option("SOURCE", source, "A score's file, or the name of a loop such as engine-1")->required();
    app.add_option("OUTPUT", output, "The Ogg file to write")->required();
    return vantoro::CommandLine::Run(app, argc, argv, [&] { Bake(kind, source, output); });
}
