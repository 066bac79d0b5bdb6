/*
 * Looks up three shader names once, then copies the light's values to them on the first frame and
 * on updates while enabled.
 */
#include "presentation/utility/shaders/SetShaderValuesFromDirectionalLight.h"

#include "engine/render/Light.h"
#include "engine/render/resources/ShaderValues.h"
#include "engine/scene/SceneObject.h"

namespace vantoro {

void SetShaderValuesFromDirectionalLight::OnFirstFrame() {
    colorId = PropertyId(LightColorManualName);
    directionId = PropertyId(LightDirectionManualName);
    attenuationId = PropertyId(LightAttenuationManualName);
    if (!light) light = GetObject().Get<Light>();
    // Needs both the ids and the light, so it follows their lookup.
    WriteValues();
    if (SetOnStartAndDisable) SetEnabled(false);
}

void SetShaderValuesFromDirectionalLight::WriteValues() {
    GlobalValues().SetColor(colorId, light->color);
    // Negated to point back towards the light: one facing (0, -1, 0) writes (0, 1, 0, 0).
    GlobalValues().SetVector(directionId, WithW(-light->GetTransform().Forward(), 0));
    GlobalValues().SetFloat(attenuationId, light->intensity);
}

}  // namespace vantoro
