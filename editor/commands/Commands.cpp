/*
 * Parses one command line with CLI11, which runs the chosen sub-command's callback during the
 * parse, and turns the outcome into an exit code.
 */
#include "editor/commands/Commands.h"

#include <CLI/CLI.hpp>
#include <iostream>

namespace vantoro {

int RunEditorCommandLine(int argc, const char* const* argv) {
    CLI::App app("Vantoro's room editor and asset tools", "vantoro-editor");
    app.require_subcommand(0, 1);
    AddDiamondsCommand(app);
    try {
        app.parse(argc, argv);
        return 0;
    } catch (const CLI::ParseError& error) {
        // A request for help also arrives here, with exit code 0.
        return app.exit(error);
    } catch (const std::exception& error) {
        std::cerr << "vantoro-editor: " << error.what() << '\n';
        return 1;
    }
}

}  // namespace vantoro
