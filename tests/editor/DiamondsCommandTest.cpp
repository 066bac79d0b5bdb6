/*
 * Runs the diamonds command through a parser of its own, on files in a temporary folder, and reads
 * back what it left there.
 */
#include <gmock/gmock.h>

#include <CLI/CLI.hpp>

#include "editor/commands/Commands.h"
#include "engine/platform/Files.h"
#include "tests/support/TempFolder.h"
#include "track/rooms/text/RoomText.h"

namespace vantoro {
namespace {

void RunCommand(const std::string& arguments) {
    CLI::App app;
    AddDiamondsCommand(app);
    app.parse("diamonds " + arguments);
}

TEST(DiamondsCommand, WritesPlacesIntoEveryFileOrIntoNone) {
    const TempFolder folder;
    const std::string good = folder.Path() + "good.json", bad = folder.Path() + "bad.json";
    const std::string text = "// By hand.\n{\n    \"road\": [{\"straight\": 10}]\n}\n";
    Files::WriteAtomically(good, text);
    Files::WriteAtomically(bad, "{");

    // The good file comes first in both cases, so it stays unchanged only if nothing is written
    // before every file and option has been checked.
    for (const auto& [arguments, named] : {std::pair{bad, "bad.json"}, {"--cell-size 0", "--cell-size"}}) {
        EXPECT_THAT([&] { RunCommand(good + " " + arguments); },
                    testing::ThrowsMessage<std::exception>(testing::HasSubstr(named)));
        EXPECT_EQ(Files::Read(good), text);
    }
    RunCommand(good + " --count 6");
    // The comment at the top has to outlast the rewriting of the file.
    EXPECT_THAT(Files::Read(good), testing::StartsWith("// By hand."));
    EXPECT_EQ(RoomText::Read(Files::Read(good), good).diamonds.size(), 6u);
}

}  // namespace
}  // namespace vantoro
