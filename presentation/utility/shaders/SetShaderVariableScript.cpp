#include "presentation/utility/shaders/SetShaderVariableScript.h"

#include "core/GCtrl.h"
#include "engine/render/resources/Material.h"
#include "vehicle/HoverCarControlCustom3.h"

namespace vantoro {

void SetShaderVariableScript::OnFirstFrame() { variableNameId = PropertyId(VariableName); }

const Transform* SetShaderVariableScript::Source() const {
    if (SetVehiclePositionTransform && GCtrl::instance && GCtrl::instance->hoverCarControlCustom3)
        return &GCtrl::instance->hoverCarControlCustom3->GetTransform();
    return transformTarget ? &transformTarget->transform : nullptr;
}

// Late, so that a restart or a shift of the origin in this frame is already in the position.
void SetShaderVariableScript::OnLateUpdate(float) {
    const Transform* source = Source();
    if (!source) return;
    for (const auto& material : materialArray)
        material->SetVector(variableNameId, WithW(source->Position(), 0));
}

}  // namespace vantoro
