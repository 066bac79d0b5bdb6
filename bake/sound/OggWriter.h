#pragma once

#include <string>

#include "bake/sound/synth/Signal.h"

namespace vantoro::synth {

/// `quality` runs from 0 to 1. The file appears whole or not at all.
void WriteOgg(const std::string& path, const Signal& signal, float quality);

}  // namespace vantoro::synth
