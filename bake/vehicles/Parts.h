#pragma once

#include "bake/vehicles/Bodywork.h"
#include "engine/assets/Data.h"

// The formats are in docs/vehicle-models.md.
namespace vantoro {

/// Everything but the wheels, standing on y = 0 and facing +z.
Bodywork BodyOf(const Data& model, const Data& profiles, float wheelRadius);
/// A right-hand wheel about the origin, one unit wide.
Bodywork WheelOf(const Data& model, float radius);

/// Cross-sections joined from front to back. `axles` are the places along z where wheels need room.
Shell Loft(const Data& part, const Data& profiles, const std::vector<float>& axles, float wheelRadius);

}  // namespace vantoro
