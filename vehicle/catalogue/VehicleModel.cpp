/*
 * Names the enum values from lists that must follow the order of the enumerators in the header, so
 * extend both together.
 */
#include "vehicle/catalogue/VehicleModel.h"

#include "core/EnumNames.h"

namespace vantoro {

std::string NameOf(VehicleModel model) {
    return NameAmong(model, {"Blade", "Thunder", "Onyx", "Scorpion", "Twister", "Legacy", "Cybertruck",
                             "Renegade", "Apex", "Ranger", "Dusk"});
}

std::string NameOf(VehiclePaintPart part) {
    return NameAmong(part, {"Body", "FrontLights", "TailLights", "Windows"});
}

}  // namespace vantoro
