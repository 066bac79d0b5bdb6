#pragma once

#include "engine/audio/mix/Block.h"

namespace vantoro {

/// Keeps the mix under a ceiling. It delays the sound by a block, to be down already when a peak arrives.
class Limiter {
public:
    static constexpr float kCeiling = 0.95f;

    Block Process(const Block& next);

private:
    Block delayed;
    float gain = 1, delayedAllows = 1;
};

}  // namespace vantoro
