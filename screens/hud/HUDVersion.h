#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace vantoro {

/// Writes the game's version into the label on its object.
class HUDVersion : public Component {
public:
    std::string version = "0.0.1";

    void OnFirstFrame() override;
};

}  // namespace vantoro
