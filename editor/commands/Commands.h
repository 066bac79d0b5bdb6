#pragma once

namespace CLI {
class App;
}

namespace vantoro {

/// The editor's command line, which opens the window when it names no sub-command. Returns the exit code.
int RunEditorCommandLine(int argc, const char* const* argv);

// Each adds one sub-command with its options and a callback. A callback reports a failure by throwing.
void AddDiamondsCommand(CLI::App& app);

}  // namespace vantoro
