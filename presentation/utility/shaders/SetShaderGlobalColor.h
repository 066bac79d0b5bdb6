/*
 * Declares a component that holds a colour and the shader name it is published under.
 */
#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace vantoro {

/// Keeps a global shader colour set.
class SetShaderGlobalColor : public Component {
public:
    std::string ColorName;
    Color color;
    // When set, the colour is written on the first frame, and later changes need a call to
    // UpdateLightValues.
    bool SetOnStartAndDisable = false;

    void UpdateLightValues();

    void OnFirstFrame() override;
    void OnUpdate(float) override { UpdateLightValues(); }

private:
    int ColorNameId = 0;
};

}  // namespace vantoro
