#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "engine/math/Random.h"
#include "engine/particles/Particle.h"
#include "engine/render/MeshRenderer.h"

namespace vantoro {

/// Emits particles at its object's pose, and draws them. They live in world space, on game time.
/// It allocates nothing once made, and disabling it ends its particles.
class ParticleEmitter : public MeshRenderer {
public:
    ParticleEmitter(ParticleRecipe recipe, std::shared_ptr<Material> material);

    // These three also reach the layers.
    /// The burst comes after this frame's updates, so the object may still be put in place. The
    /// layers take over the velocity.
    void Play();
    /// The particles that are out live on.
    void Stop();
    /// Ends every particle, and plays.
    void Restart();

    /// At once, whether or not it is playing.
    void Emit(int count);
    /// From now on particles are born on this surface, in the emitter's axes, and not in the box.
    void EmitFrom(const Mesh& surface, Vec3 scale);

    bool IsPlaying() const { return playing; }
    /// Where the living particles are now.
    std::vector<Vec3> Positions() const;

    float perSecond = 0, perDistance = 0;      ///< The rates of a continuous recipe.
    Vec3 velocity;                             ///< The emitter's own, kept up by whoever moves it.
    std::vector<Ref<ParticleEmitter>> layers;  ///< The other emitters of the same effect.
    Event<> onFinished;  ///< After Play, once it has stopped and the last particle of every layer is gone.

    void OnCreate() override;
    void OnLateUpdate(float deltaTime) override;
    void OnDisable() override;
    void OnOriginShift(Vec3 offset) override;
    void BeforeDraw(const Camera& camera) override;

private:
    void EmitAtRates(float deltaTime);
    void Spawn(float age);
    Vec3 BirthPlace();
    float Draw(Vec2 range) { return random.Range(range.x, range.y); }
    bool Busy() const;
    void Clear();

    const ParticleRecipe recipe;
    Random random;  // Its own, so that what is only seen cannot change a run.
    std::vector<Particle> ring;
    std::size_t next = 0;
    std::vector<Vec3> surfaceCorners;  // Three for each triangle.
    float owed = 0;                    // The part of a particle that the rates have not yet delivered.
    float lastDeath = 0;
    bool playing = false, burstDue = false, finishDue = false;
};

}  // namespace vantoro
