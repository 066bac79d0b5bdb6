#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Template.h"

/// What the room tool and the bounds visualisation place in a scene. No run shows any of them.
namespace vantoro::MarkerTemplates {

/// A cage of thin rings, one unit across.
Template Sphere(std::string name, Color color);
/// An arrow along its forward axis.
Template ConnectPoint();
/// One unit across.
Template DiamondPlace();
Template Label();

}  // namespace vantoro::MarkerTemplates
