/*
 * Keeps particles in a ring of fixed size and rebuilds one mesh from the living ones before each
 * draw. Play only sets flags; OnLateUpdate then fires the burst, emits at the rates and reports
 * the end once the emitter and its layers are idle. Spawn writes a birth record into the next slot
 * and moves `lastDeath` on, which both the idle test and the draw rely on.
 */
#include "engine/particles/ParticleEmitter.h"

#include <algorithm>

#include "engine/base/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/resources/Mesh.h"
#include "engine/scene/SceneObject.h"

namespace vantoro {
namespace {

std::shared_ptr<Mesh> MeshWithRoomFor(std::size_t quads) {
    // Starts with one empty submesh, because quads are appended to subMeshes[0].
    auto mesh = Mesh::Create({.subMeshes = {{}}});
    MeshData& data = mesh->Edit();
    data.vertices.reserve(4 * quads);
    data.colors.reserve(4 * quads);
    data.uvs[0].reserve(4 * quads);
    data.subMeshes[0].reserve(6 * quads);
    return mesh;
}

}  // namespace

// The ring has at least one slot, since `next` is taken modulo its size. `recipe` is declared
// before `ring`, so its capacity can be read here.
ParticleEmitter::ParticleEmitter(ParticleRecipe made, std::shared_ptr<Material> look)
    : recipe(std::move(made)), ring(std::max(recipe.capacity, 1)) {
    mesh = MeshWithRoomFor(ring.size());
    material = std::move(look);
    castShadows = false;
    worldSpace = true;
}

void ParticleEmitter::OnCreate() { random.Seed(GetObject().Id()); }

void ParticleEmitter::Play() {
    // While it is already playing, another Play brings no second burst.
    if (!playing) playing = burstDue = finishDue = true;
    for (const auto& layer : layers) {
        layer->velocity = velocity;
        layer->Play();
    }
}

void ParticleEmitter::Stop() {
    playing = burstDue = false;
    for (const auto& layer : layers) layer->Stop();
}

void ParticleEmitter::Restart() {
    // Clear also resets `playing`, without which Play would skip the burst.
    Clear();
    for (const auto& layer : layers) layer->Clear();
    Play();
}

void ParticleEmitter::Clear() {
    // A life of 0 makes AliveAt false, so the slots stay in place. Clearing `finishDue` as well
    // means that onFinished is not raised.
    for (Particle& particle : ring) particle.life = 0;
    lastDeath = 0;
    playing = burstDue = finishDue = false;
}

void ParticleEmitter::Emit(int count) {
    // More than the capacity would only overwrite particles of the same call: Emit(100) with room
    // for 64 spawns 64.
    for (int i = 0; i < std::min(count, recipe.capacity); ++i) Spawn(0);
}

void ParticleEmitter::EmitFrom(const Mesh& surface, Vec3 scale) {
    surfaceCorners.clear();
    for (const auto& corners : surface.GetData().subMeshes)
        for (const int corner : corners) surfaceCorners.push_back(surface.GetData().vertices[corner] * scale);
}

std::vector<Vec3> ParticleEmitter::Positions() const {
    std::vector<Vec3> positions;
    for (const Particle& particle : ring)
        if (particle.AliveAt(Time::Game())) positions.push_back(particle.PositionAt(Time::Game(), recipe));
    return positions;
}

void ParticleEmitter::OnLateUpdate(float deltaTime) {
    // The flag is taken down as it is read, so the burst happens once. A recipe that is not
    // continuous stops playing straight after it.
    if (std::exchange(burstDue, false)) {
        Emit(recipe.burst);
        playing = recipe.continuous;
    }
    if (playing) EmitAtRates(deltaTime);
    if (finishDue && !Busy()) {
        // Cleared before the call, so that a handler may Play again and be told of that end too.
        finishDue = false;
        onFinished.Invoke();
    }
}

bool ParticleEmitter::Busy() const {
    // `lastDeath` keeps it busy while particles outlive Stop.
    return playing || Time::Game() < lastDeath ||
           std::ranges::any_of(layers, [](const auto& layer) { return layer->Busy(); });
}

/// Births are spread over the frame, or a fast emitter would leave clumps.
void ParticleEmitter::EmitAtRates(float deltaTime) {
    const float rate = perSecond + perDistance * velocity.Length();
    // A long frame cannot owe more than the ring holds. At a rate of 100 with 2.5 owed, the loop
    // spawns at ages 0.015 and 0.005 and carries 0.5 over. Less than 1 is left each time, so a
    // rate of 0 never reaches the division.
    owed = std::min(owed + rate * deltaTime, static_cast<float>(ring.size()));
    while (owed >= 1) Spawn(--owed / rate);
}

void ParticleEmitter::Spawn(float age) {
    const Transform& pose = GetTransform();
    const float scale = pose.Scale().Largest();
    // Leans away from the emitter's centre with a random spread. A birth at the centre itself has
    // only the random part.
    const Vec3 place = BirthPlace(), outwards = (place.Normalized() + random.OnUnitSphere()).Normalized();
    // An age above zero dates the birth back and moves the origin to where the emitter was then.
    const Particle& born =
        ring[next] = {.birth = Time::Game() - age,
                      .life = Draw(recipe.life),
                      .origin = pose.Position() + pose.Rotation() * place + velocity * (recipe.lead - age),
                      .velocity = pose.Rotation() * (outwards * Draw(recipe.speed) + recipe.push) * scale,
                      .emitterVelocity = velocity,
                      .size = Draw(recipe.size) * scale,
                      .axis = random.OnUnitSphere(),
                      .angle = recipe.spin == 0 ? 0 : Draw({0, 360}),
                      .spin = Draw({-recipe.spin, recipe.spin})};
    lastDeath = std::max(lastDeath, born.birth + born.life);
    // The slot after the newest holds the oldest particle, which is replaced next.
    next = (next + 1) % ring.size();
}

Vec3 ParticleEmitter::BirthPlace() {
    if (surfaceCorners.empty())
        return (Vec3{random.Value(), random.Value(), random.Value()} - kOne / 2) * recipe.box *
               GetTransform().Scale();
    // Triangles are picked evenly whatever their area, so finely divided parts of a surface emit
    // more.
    const Vec3* corners = &surfaceCorners[3 * random.Range(0, static_cast<int>(surfaceCorners.size() / 3))];
    const Vec3 onSide = Lerp(corners[1], corners[2], random.Value());
    // The root spreads births evenly within the triangle: the half nearest corner 0 has a quarter
    // of the area and, as sqrt(0.25) is 0.5, gets a quarter of them.
    return Lerp(corners[0], onSide, std::sqrt(random.Value()));
}

void ParticleEmitter::OnDisable() {
    MeshRenderer::OnDisable();
    Clear();
}

void ParticleEmitter::OnOriginShift(Vec3 offset) {
    // The other vectors are directions and speeds, which a shift leaves alone.
    for (Particle& particle : ring) particle.origin += offset;
}

void ParticleEmitter::BeforeDraw(const Camera& camera) {
    // Clearing keeps the reserved memory, and comes before the early return so that dead particles
    // are not drawn again.
    MeshData& data = mesh->Edit();
    data.vertices.clear();
    data.colors.clear();
    data.uvs[0].clear();
    data.subMeshes[0].clear();
    const float now = Time::Game();
    if (now >= lastDeath) return;

    const Transform& eye = camera.GetTransform();
    const ParticleView view{eye.Position(), eye.Right(), eye.Up(), eye.Forward()};
    for (std::size_t i = 0; i < ring.size(); ++i) {
        // Starts at the oldest, so that newer particles come later in the mesh.
        const Particle& particle = ring[(next + i) % ring.size()];
        if (particle.AliveAt(now)) AppendParticle(data, particle, recipe, now, view);
    }
}

}  // namespace vantoro
