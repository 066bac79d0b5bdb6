/*
 * Turns the vehicle catalogue's data into a list of entries. The paint slots are described once
 * for all vehicles, then copied for each entry and coloured with that entry's own paint. Names in
 * the data become enum values on the way, and an unknown name or a wrong number of colours is
 * reported through the data node where it stands.
 */
#include "scenes/vehicles/VehicleCatalogue.h"

#include <algorithm>

#include "core/EnumNames.h"
#include "engine/assets/Data.h"
#include "engine/render/resources/Material.h"

namespace vantoro {
namespace {

using Slots = std::vector<MaterialColorNameStruct>;

// Nothing is returned after Fail, so it must not come back to this function.
template <class Enum>
Enum Named(const Data& name, int count) {
    if (const auto value = ValueNamed<Enum>(name.As<std::string>(), count)) return *value;
    name.Fail("is not a known name");
}

Slots ReadSlots(const Data& list) {
    Slots slots;
    for (const Data& slot : list.Items()) {
        const auto part = Named<VehiclePaintPart>(slot["part"], kVehiclePaintPartCount);
        // Counts the slots of the same part read so far, before this one joins them. The first
        // slot of a part gets -1, the second 2 and the third 3, so the order of slots in the data
        // decides the numbers.
        const auto indexInPart = std::ranges::count(slots, part, &MaterialColorNameStruct::vehiclePaintPart);
        slots.emplace_back(Material::Load(slot["material"].As<std::string>()), kWhite,
                           slot["property"].As<std::string>(), part,
                           indexInPart > 0 ? static_cast<int>(indexInPart) + 1 : -1);
    }
    return slots;
}

// Takes the slots by value, so colouring one vehicle leaves the shared list as it was for the
// next. Colours match slots by position.
Slots Painted(Slots slots, const Data& paint) {
    const auto colors = paint.As<std::vector<Color>>();
    if (colors.size() != slots.size()) paint.Fail("needs one colour for each slot");
    for (std::size_t i = 0; i < slots.size(); ++i) slots[i].SetColor(colors[i]);
    return slots;
}

}  // namespace

std::vector<VehicleInfo> LoadVehicleCatalogue(const std::function<Template(VehicleModel)>& templateOf) {
    const Data data = Data::Load("vehicles/catalogue.json");
    const Slots slots = ReadSlots(data["slots"]);
    std::vector<VehicleInfo> catalogue;
    for (const Data& entry : data["vehicles"].Items()) {
        const auto model = Named<VehicleModel>(entry["model"], kVehicleModelCount);
        catalogue.push_back({model, entry["name"].As<std::string>(), entry.Or("price", 0.f),
                             templateOf(model), Painted(slots, entry["paint"])});
    }
    return catalogue;
}

}  // namespace vantoro
