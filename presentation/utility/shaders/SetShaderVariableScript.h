#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace vantoro {

class Material;

/// Each frame writes a position into a vector property of its materials.
class SetShaderVariableScript : public Component {
public:
    std::vector<std::shared_ptr<Material>> materialArray;
    bool SetVehiclePositionTransform = false;  ///< The vehicle's, while there is one.
    Ref<SceneObject> transformTarget;
    std::string VariableName;

    void OnFirstFrame() override;
    void OnLateUpdate(float deltaTime) override;

private:
    const Transform* Source() const;

    int variableNameId = 0;
};

}  // namespace vantoro
