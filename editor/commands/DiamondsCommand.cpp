/*
 * Searches room files for diamond places and writes them back into the same files. Each room is
 * built as objects in the tool scene, where candidates are computed, pruned and chosen from, and
 * the positions that remain go into the file's text. One LevelRoomManager serves all files in
 * turn, so each search first clears away the objects of the one before.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "editor/DiamondSifting.h"
#include "editor/ToolScene.h"
#include "editor/commands/Commands.h"
#include "editor/commands/OptionChecks.h"
#include "engine/Engine.h"
#include "engine/platform/Files.h"
#include "track/LevelController.h"
#include "track/rooms/text/RoomText.h"
#include "track/tool/LevelRoomManager.h"

namespace vantoro {
namespace {

struct Options {
    std::vector<std::string> files;
    // Without a value, the tool keeps its own setting.
    std::optional<int> count;
    std::optional<float> cellSize;
    int seed = 1;
};

std::vector<Vec3> FindPlaces(LevelRoomManager& tool, LevelRoom room) {
    // The file's old diamonds must not be built, or they would be returned among the new ones.
    room.diamonds.clear();
    tool.levelRoomSO->levelRoom = room;
    tool.DestroyAllChildrenObjects();
    tool.InstantiateObjectsFromRoomAsset();
    tool.CalcDiamondPossiblePlaces();
    // Pruned before the choice, so that a candidate removed here cannot use up one of the chosen
    // places.
    DestroyUnreachableDiamonds(tool);
    tool.ChooseRandomDiamonds();
    std::vector<Vec3> places = tool.GetAllChildrenTiles().diamonds;
    // Rounds to thousandths, so 1.23456 becomes 1.235.
    for (Vec3& place : places)
        for (int axis = 0; axis < 3; ++axis)
            place[axis] = std::round(place[axis] * 1000) / 1000;  // For a legible file.
    return places;
}

std::string WithNewPlaces(LevelRoomManager& tool, const std::string& file) {
    const std::string text = Files::Read(file);
    // The tool keeps this callback after the function returns, so it holds its own copy of the
    // file name.
    tool.onSearchProgress = [=](float done) { fmt::print(stderr, "\r{}: {:3.0f} %", file, 100 * done); };
    const std::vector<Vec3> places = FindPlaces(tool, RoomText::Read(text, file));
    fmt::print(stderr, "\r{}: {} diamond places\n", file, places.size());
    return RoomText::WithDiamonds(text, places);
}

void Run(const Options& options) {
    const Engine engine({.company = "Quelmar", .product = "Vantoro editor"});
    LevelRoomManager& tool = *LoadToolScene().levelRoomManager;
    tool.diamondNumberToChoose = options.count.value_or(tool.diamondNumberToChoose);
    tool.diamondGrid.cellSize = options.cellSize.value_or(tool.diamondGrid.cellSize);
    tool.seed = options.seed;

    // Nothing is written until every file has been searched.
    std::vector<std::string> texts;
    for (const std::string& file : options.files) texts.push_back(WithNewPlaces(tool, file));
    for (std::size_t i = 0; i < texts.size(); ++i) Files::WriteAtomically(options.files[i], texts[i]);
}

}  // namespace

void AddDiamondsCommand(CLI::App& app) {
    // The options write into this object during the parse, and the callback's copy of the pointer
    // keeps it alive until then.
    const auto options = std::make_shared<Options>();
    CLI::App& command =
        *app.add_subcommand("diamonds", "Find places for diamonds and write them into room files");
    command.add_option("ROOM", options->files, "Room files")->required();
    command.add_option("--count", options->count, "The most places in a room")->check(CLI::NonNegativeNumber);
    command.add_option("--cell-size", options->cellSize, "The search's step, in tiles")
        ->check(OptionChecks::AboveZero());
    command.add_option("--seed", options->seed, "The same seed picks the same places")->capture_default_str();
    command.callback([=] { Run(*options); });
}

}  // namespace vantoro
