/*
 * Times launches of the game by starting this same program again with the hidden flag and waiting
 * for the first byte that it writes, which comes once the menu shows.
 */
#include <fmt/core.h>
#include <unistd.h>

#include <cstdio>

#include "benchmarks/Benchmarks.h"
#include "benchmarks/Figures.h"
#include "benchmarks/LaunchedGame.h"

namespace vantoro::Benchmarks {
namespace {

/// From before the process exists, so that loading its libraries and the GL driver counts.
double SecondsToMenu(const EngineOptions& options) {
    // The number is this process's own, as /proc/self would name the shell. With exec, the game
    // takes the shell's place.
    const std::string command =
        fmt::format("exec /proc/{}/exe {} --size {}x{} {}", getpid(), kUntilMenuFlag, options.width,
                    options.height, options.video == Video::Window ? "--window" : "");
    // Declared outside the timed work, as pclose waits for the game to end.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> output(nullptr, pclose);
    const double time = MillisecondsOf([&] {
        output.reset(popen(command.c_str(), "r"));
        if (!output || std::fgetc(output.get()) == EOF) throw std::runtime_error("The game did not start");
    });
    return time / 1000;
}

}  // namespace

void RunUntilMenu(const Settings& settings) {
    EngineOptions options = settings.engine;
    options.audioDevice = options.video == Video::Window;
    const LaunchedGame game(options);
    std::puts("");
    // Without this, a pipe would hold the line back until exit.
    std::fflush(stdout);
}

void Launch(const Settings& settings) {
    constexpr double kTarget = 1.6;
    constexpr int kLaunches = 3;
    Samples first, later;
    for (int launch = 0; launch < kLaunches; ++launch) {
        // A new folder each round: the first launch fills it, and the second finds it filled.
        const EmptyShaderCache cache;
        first.Add(SecondsToMenu(settings.engine));
        later.Add(SecondsToMenu(settings.engine));
    }
    Figure::AtMost(kTarget, "with the driver's shader cache", later.Median(), "s");
    Figure::AtMost(kTarget, "the very first launch, without it", first.Median(), "s");
}

}  // namespace vantoro::Benchmarks
