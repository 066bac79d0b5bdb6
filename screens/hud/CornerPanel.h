#pragma once

#include "core/record/Options.h"
#include "engine/scene/Component.h"

namespace vantoro {

/// Keeps a panel of the display in a corner of its parent, and moves it aside when the player has put the
/// pause button there.
class CornerPanel : public Component {
public:
    CornerPanel(ButtonPosition corner, float roomForButton) : corner(corner), roomForButton(roomForButton) {}

    void OnEnable() override;

private:
    ButtonPosition corner;
    float roomForButton;
};

}  // namespace vantoro
