#pragma once

#include <string>

namespace vantoro {

/// Saved by name. What the player reads is VehicleInfo::name.
enum class VehicleModel {
    Blade,
    Thunder,
    Onyx,
    Scorpion,
    Twister,
    Legacy,
    Cybertruck,
    Renegade,
    Apex,
    Ranger,
    Dusk,
};
inline constexpr int kVehicleModelCount = 11;

enum class VehiclePaintPart { Body, FrontLights, TailLights, Windows };
inline constexpr int kVehiclePaintPartCount = 4;

std::string NameOf(VehicleModel model);
std::string NameOf(VehiclePaintPart part);

}  // namespace vantoro
