/*
 * Reads the command line and runs the chosen benchmarks one after another, each in a process of
 * its own. A table ties the name that a user types to a title and a function, and also supplies
 * the default choice and the names that are accepted. One hidden flag turns the program into the
 * process that the launch benchmark times.
 */
#include <fmt/core.h>

#include "apps/CommandLine.h"
#include "benchmarks/Benchmarks.h"
#include "benchmarks/Process.h"

namespace vantoro::Benchmarks {
namespace {

struct Benchmark {
    const char *name, *title;
    void (*run)(const Settings&);
};

constexpr Benchmark kAll[] = {
    {"look", "Drawing the default look", DefaultLook},
    {"plain", "Drawing style 0, with effects and antialiasing off", PlainLook},
    {"launch", "From launch to the main menu", Launch},
    {"memory", "Peak memory in play", Memory},
    {"zen", "A long run of zen, without drawing", Zen},
    {"size", "The installed game", InstalledSize},
};

std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const Benchmark& benchmark : kAll) names.push_back(benchmark.name);
    return names;
}

void Run(const std::vector<std::string>& chosen, const Settings& settings) {
    // Going through the table keeps its order, and runs a benchmark once even if its name was
    // given twice.
    for (const Benchmark& benchmark : kAll) {
        if (std::ranges::count(chosen, benchmark.name) == 0) continue;
        fmt::print("{}\n", benchmark.title);
        InOwnProcess([&] { benchmark.run(settings); });
    }
}

}  // namespace
}  // namespace vantoro::Benchmarks

int main(int argc, char** argv) {
    using namespace vantoro;
    Benchmarks::Settings settings;
    // All of them, unless names on the command line replace these.
    std::vector<std::string> chosen = Benchmarks::Names();
    bool window = false, untilMenu = false;

    CLI::App app("Measures the game's speed and memory, and prints each figure beside its target.",
                 "vantoro-bench");
    app.add_option("benchmarks", chosen, "Only these")->check(CLI::IsMember(Benchmarks::Names()));
    CommandLine::AddSizeOption(app, settings.engine);
    app.add_flag("--window", window, "Present to a real window, and not offscreen");
    app.add_option("--frames", settings.frames, "Of each drawn run")
        ->check(CLI::Range(1, 100000))
        ->capture_default_str();
    app.add_option("--zen-minutes", settings.zenMinutes, "Of game time")
        ->check(CLI::Range(1, 10000))
        ->capture_default_str();
    app.add_flag("--trace", settings.trace, "List each drawn frame on standard error");
    // An empty group keeps the flag out of the help.
    app.add_flag(Benchmarks::kUntilMenuFlag, untilMenu)->group("");

    return CommandLine::Run(app, argc, argv, [&] {
        // Parsing fills in the flags, so they are read in here and not before.
        if (window) settings.engine.video = Video::Window;
        untilMenu ? Benchmarks::RunUntilMenu(settings) : Benchmarks::Run(chosen, settings);
    });
}
