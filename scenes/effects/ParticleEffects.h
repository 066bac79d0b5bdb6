#pragma once

#include <string>

#include "engine/particles/ParticleEmitter.h"

namespace vantoro {

/// Adds the effect of that name in effects/particles.json: its first layer on the object, and each further
/// one on a child.
ParticleEmitter& AddParticleEffect(SceneObject& object, const std::string& name);

}  // namespace vantoro
