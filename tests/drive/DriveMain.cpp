/*
 * A command-line program that drives one run of the game and prints its report. The three Add
 * functions bind options to a DrivePlan and a RoomTrial that main owns; parsing fills these in,
 * and then the callback given to CommandLine::Run joins them, calls TestDrive and prints.
 */
#include <fmt/core.h>

#include "apps/CommandLine.h"
#include "tests/drive/run/TestDrive.h"

namespace vantoro {
namespace {

/// Adds an option that takes one of the names, and hands over its value.
template <class Value>
void AddChoice(CLI::App& app, const std::string& option, const std::string& help,
               std::map<std::string, Value> choices, std::function<void(Value)> take) {
    // The callback copies what it uses because it runs during parsing, long after this function
    // has returned. The check lets through only names in the map, so at() finds its entry.
    app.add_option_function<std::string>(
           option, [=](const std::string& name) { take(choices.at(name)); }, help)
        ->check(CLI::IsMember(choices));
}

void AddRunOptions(CLI::App& app, DrivePlan& plan) {
    using Modes = std::pair<GameMode, InfinityMode>;
    // One word sets both modes. The track entry still needs an infinity mode to fill the pair.
    AddChoice<Modes>(app, "--mode", "The kind of run; endurance by default",
                     {{"endurance", {GameMode::Infinity, InfinityMode::Standart}},
                      {"zen", {GameMode::Infinity, InfinityMode::Zen}},
                      {"track", {GameMode::Track, InfinityMode::Standart}}},
                     [&](Modes modes) { std::tie(plan.mode, plan.infinityMode) = modes; });
    using enum InitialDifficulty;
    AddChoice<InitialDifficulty>(app, "--difficulty", "Normal by default",
                                 {{"normal", Normal}, {"hard", Hard}, {"extreme", Extreme}},
                                 [&](InitialDifficulty difficulty) { plan.difficulty = difficulty; });
    // Built from the enumeration, so a new model becomes an option without a change here.
    std::map<std::string, VehicleModel> models;
    for (int model = 0; model < kVehicleModelCount; ++model)
        models[NameOf(VehicleModel{model})] = VehicleModel{model};
    AddChoice<VehicleModel>(app, "--vehicle", "The model", models,
                            [&](VehicleModel model) { plan.vehicle = model; });

    app.add_option("--level", plan.level, "Of the track mode, from 1")->check(CLI::Range(1, 1000));
    app.add_option("--seed", plan.seed, "The same seed gives the same run");
    app.add_option("--seconds", plan.seconds, "The most game time to drive")
        ->check(CLI::Range(0.f, 1e6f))
        ->capture_default_str();
    app.add_option("--fps", plan.framesPerSecond, "Frames in a second of game time")
        ->check(CLI::Range(10.f, 1000.f))
        ->capture_default_str();
    // The exclamation mark makes the flag store false, so giving it turns steer off.
    app.add_flag("!--no-steering", plan.steer, "Leave the keys alone");
    app.add_flag("--trace", plan.trace, "Describe the vehicle on standard error, ten times a second");
}

void AddRoomOptions(CLI::App& app, RoomTrial& trial) {
    auto* room = app.add_option("--room", trial.name, "Drive only rooms/NAME.json; getting past it is a win");
    // Without --room this option is refused, so its value cannot be silently ignored.
    app.add_option("--room-difficulty", trial.difficulty, "Raised to the least at which the room appears")
        ->check(CLI::Range(0.f, 1.f))
        ->needs(room);
    app.add_flag("--reversed", trial.reversed, "From the room's exit to its entry")->needs(room);
    // These are looked up by name, so AddRunOptions has to run first. A room run has no use for
    // the mode, the difficulty or the level of a normal run.
    room->excludes("--mode", "--difficulty", "--level");
}

void AddScreenOptions(CLI::App& app, DrivePlan& plan) {
    app.add_flag("--phone", plan.engine.phone, "Behave as the phone build");
    CommandLine::AddSizeOption(app, plan.engine);
    app.add_option("--style", plan.style, "The visual style, from 0")->check(CLI::NonNegativeNumber);
    app.add_flag("--render", plan.render, "Draw every frame, without a display");
    // Just the folder is stored here; render itself stays as it was.
    app.add_option("--shots", plan.shotsFolder, "Save a picture each second here; implies --render")
        ->option_text("DIR");
}

}  // namespace
}  // namespace vantoro

int main(int argc, char** argv) {
    using namespace vantoro;
    // Plan and trial have to outlive the parsing, since the options hold references to them.
    DrivePlan plan;
    RoomTrial trial;
    CLI::App app(
        "Drives the real game with the left and right keys, and reports on the run in one line of JSON.",
        "vantoro-drive");
    AddRunOptions(app, plan);
    AddRoomOptions(app, trial);
    AddScreenOptions(app, plan);

    return CommandLine::Run(app, argc, argv, [&] {
        // Without a name the plan's room stays unset, which means a normal run.
        if (!trial.name.empty()) plan.room = trial;
        const DriveReport report = TestDrive(plan);
        // Standard output carries the JSON line alone, so that a script can read it; the place
        // where a run was lost goes to standard error.
        fmt::print("{}\n", report.ToJson());
        if (report.outcome != "won" && report.outcome != "running")
            fmt::print(stderr, "{} at {}\n", report.outcome, report.place);
    });
}
