#pragma once

#include <functional>
#include <vector>

#include "vehicle/catalogue/VehicleInfo.h"

namespace vantoro {

/// The entries of assets/vehicles/catalogue.json, each with the template that `templateOf` makes for it.
std::vector<VehicleInfo> LoadVehicleCatalogue(const std::function<Template(VehicleModel)>& templateOf);

}  // namespace vantoro
