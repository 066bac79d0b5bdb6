#pragma once

namespace CLI {
class App;
}

namespace vantoro {

// Each adds one sub-command with its options and a callback. A callback reports a failure by throwing.
void AddDiamondsCommand(CLI::App& app);

}  // namespace vantoro
