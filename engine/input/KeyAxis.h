#pragma once

#include <string>
#include <vector>

#include "engine/input/Input.h"

namespace vantoro {

class Data;

/// Two sets of keys as one value from -1 to 1, which ramps rather than jumps.
class KeyAxis {
public:
    KeyAxis(std::string name, const Data& description);

    void Advance(float deltaTime);

    std::string name;
    float value = 0;

private:
    std::vector<Key> negative, positive;
    float rise, fall;  // Per second.
};

}  // namespace vantoro
