#pragma once

#include <memory>

#include "engine/render/Listed.h"

namespace vantoro {

class Material;

/// Throws its material along its object's forward direction onto the opaque surfaces inside a box.
/// The object's scale is ignored.
class Projector : public Listed<Projector> {
public:
    std::shared_ptr<Material> material;
    Vec2 size{2, 2};  ///< The box's whole width and height.
    float range = 20;
    unsigned ignoreLayers = 0;  ///< One bit for each layer.
};

}  // namespace vantoro
