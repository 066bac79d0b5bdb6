/*
 * Opens the editor's window, or runs one command-line tool in its place. Both share a single
 * parser, and the window opens only when parsing has selected no sub-command.
 */
#include "apps/CommandLine.h"
#include "editor/Editor.h"
#include "editor/commands/Commands.h"

using namespace vantoro;

namespace {

void OpenWindow(const EngineOptions& options, const std::string& room) {
    Engine engine(options);
    engine.targetFrameRate = 60;
    Editor& editor = Editor::Start();
    if (!room.empty()) {
        editor.document.path = room;
        // Open takes no argument, so the path has to be set first.
        editor.document.Open();
        editor.viewport.LookAtAll();
    }
    engine.Run();
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Vantoro's room editor. A sub-command runs a tool without the window.", "vantoro-editor");
    EngineOptions options = Editor::Options();
    std::string room;
    CommandLine::AddSizeOption(app, options);
    app.add_option("--open", room, "A room file to start with");
    // Zero is allowed so that the window can open; two tools at once are refused.
    app.require_subcommand(0, 1);
    AddDiamondsCommand(app);
    AddMeshCommands(app);
    AddNoiseCommand(app);
    AddGradientCommand(app);
    return CommandLine::Run(app, argc, argv, [&] {
        if (app.get_subcommands().empty()) OpenWindow(options, room);
    });
}
