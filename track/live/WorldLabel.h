#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace vantoro {

/// A line of text at its object's place in the world. The editor draws these.
struct WorldLabel : Component {
    std::string text;
};

}  // namespace vantoro
