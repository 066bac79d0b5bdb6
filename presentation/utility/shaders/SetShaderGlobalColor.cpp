/*
 * Publishes a colour as a global shader value, on the first frame and on later updates while
 * enabled.
 */
#include "presentation/utility/shaders/SetShaderGlobalColor.h"

#include "engine/render/resources/ShaderValues.h"

namespace vantoro {

void SetShaderGlobalColor::OnFirstFrame() {
    UpdateLightValues();
    if (SetOnStartAndDisable) SetEnabled(false);
}

void SetShaderGlobalColor::UpdateLightValues() {
    // An id of 0 means not looked up yet; once it is found, changes to ColorName have no effect.
    if (ColorNameId == 0) ColorNameId = PropertyId(ColorName);
    GlobalValues().SetColor(ColorNameId, color);
}

}  // namespace vantoro
