#pragma once

#include "bake/sound/score/Score.h"

namespace vantoro::synth {

/// Reads the text format of docs/sound.md. Throws std::runtime_error naming the file and line of a mistake.
Score ReadScore(const std::string& path);

}  // namespace vantoro::synth
