#pragma once

namespace vantoro {

class HoverCarControlCustom3;
struct VehicleInfo;

/// Gives a vehicle that is being built its visible body, wheels and shadow, in the entry's paint.
void AddVehicleLook(HoverCarControlCustom3& controller, const VehicleInfo& entry);

}  // namespace vantoro
