#pragma once

#include "engine/particles/ParticleRecipe.h"

namespace vantoro {

struct MeshData;

/// A particle as it was born, in world space. The rest follows from its age, so nothing is simulated
/// and a particle that is not drawn costs nothing.
struct Particle {
    float birth = 0, life = 0;  ///< Game time, and seconds.
    Vec3 origin, velocity, emitterVelocity;
    float size = 0;
    Vec3 axis;  ///< What it spins about.
    float angle = 0, spin = 0;

    bool AliveAt(float time) const { return life > 0 && time < birth + life; }
    Vec3 PositionAt(float time, const ParticleRecipe& recipe) const;
    /// As seen from an emitter that has kept its speed.
    Vec3 ApparentVelocityAt(float time, const ParticleRecipe& recipe) const;
};

/// Where particles are seen from.
struct ParticleView {
    Vec3 eye, right, up, forward;
};

/// Adds a quad whose uv runs 0 to 1, unless the particle is behind the eye or has faded.
void AppendParticle(MeshData& mesh, const Particle& particle, const ParticleRecipe& recipe, float time,
                    const ParticleView& view);

}  // namespace vantoro
