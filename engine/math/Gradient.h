#pragma once

#include <vector>

#include "engine/math/Color.h"

namespace vantoro {

/// Colours blended in straight lines between keys. Holds its end colours; without keys it is white.
struct Gradient {
    struct Key {
        float time = 0;
        Color color;
    };
    std::vector<Key> keys;  ///< In order of time.

    Color Evaluate(float time) const;
};

}  // namespace vantoro
