#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Template.h"
#include "vehicle/catalogue/VehicleModel.h"

namespace vantoro {

class Material;

/// One paintable colour of a vehicle: a colour property of a shared material.
struct MaterialColorNameStruct {
    std::shared_ptr<Material> material;
    Color color, defaultColor;
    std::string name;  ///< Of the shader property.
    VehiclePaintPart vehiclePaintPart = VehiclePaintPart::Body;
    int vehiclePaintPartIndex = 0;  ///< Tells apart the colours of one part; a negative one is not shown.

    MaterialColorNameStruct() = default;
    MaterialColorNameStruct(std::shared_ptr<Material> material, Color color, std::string name,
                            VehiclePaintPart part, int indexInPart)
        : material(std::move(material)),
          color(color),
          defaultColor(color),
          name(std::move(name)),
          vehiclePaintPart(part),
          vehiclePaintPartIndex(indexInPart) {}

    void SetColor(Color value) { color = value; }
    void CopyColorToDefaultColor() { defaultColor = color; }
    void CopyDefaultColorToColor() { color = defaultColor; }
};

/// One entry of the catalogue.
struct VehicleInfo {
    VehicleModel vehicleModel = VehicleModel::Blade;
    std::string name;
    float priceInCredits = 0;  ///< Diamonds.
    Template template_;
    /// Saves know a slot by its place here, so new ones go at the end.
    std::vector<MaterialColorNameStruct> materialColorArray;
};

}  // namespace vantoro
