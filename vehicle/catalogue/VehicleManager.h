#pragma once

#include "engine/scene/Component.h"
#include "vehicle/catalogue/VehicleInfo.h"

namespace vantoro {

/// The catalogue of vehicles, in the workshop's order. Between saves it alone holds the player's paint.
class VehicleManager : public Component {
public:
    /// Takes the present colours as the defaults, once. Call it before a record is loaded.
    void Init();
    /// -1 when the catalogue lacks the model.
    int GetVehicleModelIndexInArray(VehicleModel vehicleModel) const;
    std::string GetVehicleModelName(VehicleModel vehicleModel) const;
    SceneObject& InstantiateCarModel(int indexInArray, Vec3 worldPos, Quat worldRotation);
    /// Puts the entry's paint on the materials, which all models share. A negative index does nothing.
    void ReapplyCurrentVehicleColors(int indexInArray);

    std::vector<VehicleInfo> vehicleInfoArray;
    bool initialized = false;
};

}  // namespace vantoro
