#pragma once

namespace CLI {
class App;
}

namespace vantoro {

// Each adds one sub-command with its options and a callback. A callback reports a failure by throwing.
void AddDiamondsCommand(CLI::App& app);
void AddMeshCommands(CLI::App& app);
void AddNoiseCommand(CLI::App& app);
void AddGradientCommand(CLI::App& app);

}  // namespace vantoro
