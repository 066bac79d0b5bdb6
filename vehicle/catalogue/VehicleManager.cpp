/*
 * Looks up catalogue entries, creates vehicles from them and puts their paint on the shared
 * materials. Init must run before saved colours are loaded, or those would become the defaults.
 */
#include "vehicle/catalogue/VehicleManager.h"

#include <algorithm>

#include "engine/render/resources/Material.h"

namespace vantoro {

void VehicleManager::Init() {
    // The exchange marks the work as done and returns the old flag, so later calls leave the
    // defaults alone.
    if (std::exchange(initialized, true)) return;
    for (VehicleInfo& vehicle : vehicleInfoArray)
        for (MaterialColorNameStruct& slot : vehicle.materialColorArray) slot.CopyColorToDefaultColor();
}

int VehicleManager::GetVehicleModelIndexInArray(VehicleModel vehicleModel) const {
    const auto found = std::ranges::find(vehicleInfoArray, vehicleModel, &VehicleInfo::vehicleModel);
    return found == vehicleInfoArray.end() ? -1 : static_cast<int>(found - vehicleInfoArray.begin());
}

std::string VehicleManager::GetVehicleModelName(VehicleModel vehicleModel) const {
    const int index = GetVehicleModelIndexInArray(vehicleModel);
    return index < 0 ? "" : vehicleInfoArray[index].name;
}

// Unlike the repaint below, a negative index throws std::out_of_range here, so check the result of
// a lookup first.
SceneObject& VehicleManager::InstantiateCarModel(int indexInArray, Vec3 worldPos, Quat worldRotation) {
    SceneObject& vehicle = vehicleInfoArray.at(indexInArray).template_.Instantiate(worldPos, worldRotation);
    ReapplyCurrentVehicleColors(indexInArray);
    return vehicle;
}

void VehicleManager::ReapplyCurrentVehicleColors(int indexInArray) {
    if (indexInArray < 0) return;
    for (const MaterialColorNameStruct& slot : vehicleInfoArray.at(indexInArray).materialColorArray)
        slot.material->SetColor(slot.name, slot.color);
}

}  // namespace vantoro
