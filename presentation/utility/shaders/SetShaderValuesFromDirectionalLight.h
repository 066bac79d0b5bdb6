#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace vantoro {

class Light;

/// Keeps one light's colour, direction and intensity in global shader values.
class SetShaderValuesFromDirectionalLight : public Component {
public:
    std::string LightColorManualName, LightDirectionManualName, LightAttenuationManualName;
    bool SetOnStartAndDisable = false;
    Ref<Light> light;  ///< The one on this object when not set.

    void OnFirstFrame() override;
    void OnUpdate(float) override { WriteValues(); }

private:
    void WriteValues();

    int colorId = 0, directionId = 0, attenuationId = 0;
};

}  // namespace vantoro
