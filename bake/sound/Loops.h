#pragma once

#include <string>

#include "bake/sound/synth/Signal.h"

namespace vantoro::synth {

/// "engine-1" to "engine-4", or "screech". Everything in a loop repeats a whole number of times, so its
/// end runs into its start.
Signal MakeLoop(const std::string& name);

}  // namespace vantoro::synth
