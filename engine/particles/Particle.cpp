/*
 * Turns a particle's birth record into a textured quad for a given moment. AppendParticle works
 * out position, colour and size from the age, lets the recipe's form choose how the quad is laid
 * out, and appends the result to the mesh. No state is kept between calls, so a particle can be
 * evaluated at whatever time is asked for.
 */
#include "engine/particles/Particle.h"

#include <algorithm>

#include "engine/assets/MeshData.h"
#include "engine/math/Quat.h"

namespace vantoro {
namespace {

struct Quad {
    Vec3 center, halfAcross, halfAlong;
    float brightness = 1;
};

Quad PuffQuad(Vec3 center, float radius, float angle, const ParticleView& view) {
    const float cos = std::cos(angle * kDegToRad) * radius, sin = std::sin(angle * kDegToRad) * radius;
    return {center, view.right * cos + view.up * sin, view.up * cos - view.right * sin};
}

// `head` is the particle's present place and the quad trails behind it by `path`. The second cross
// product points along the path as the eye sees it, which lengthens both ends by the radius.
Quad StreakQuad(Vec3 head, float radius, Vec3 path, const ParticleView& view) {
    const Vec3 toEye = (view.eye - head).Normalized(), across = Cross(path, toEye).Normalized();
    // A path that is zero or points straight at the eye has no sideways direction, so the streak
    // is drawn as a puff.
    if (across == Vec3{}) return PuffQuad(head, radius, 0, view);
    return {head - path / 2, across * radius, path / 2 + Cross(toEye, across) * radius};
}

/// Slanted, so that it reads as a splinter, and glinting as it turns to the eye.
Quad ShardQuad(Vec3 center, float radius, Quat turn, const ParticleView& view) {
    return {center, turn * Vec3{0.45f, 0.35f, 0} * radius, turn * kUp * radius,
            Lerp(0.35f, 1, std::abs(Dot(turn * kForward, view.forward)))};
}

void AppendQuad(MeshData& mesh, const Quad& quad, Color color) {
    // Indices count from the vertices already there: after two quads the next one uses 8, 9, 10
    // and 8, 10, 11.
    const int first = static_cast<int>(mesh.vertices.size());
    // The particle's own alpha is put back, so that brightness does not alter how transparent it
    // is.
    const Color32 shaded = Color32::From((color * quad.brightness).WithAlpha(color.a));
    for (const Vec2 uv : {Vec2{0, 0}, {0, 1}, {1, 1}, {1, 0}}) {
        mesh.vertices.push_back(quad.center + quad.halfAcross * (2 * uv.x - 1) +
                                quad.halfAlong * (2 * uv.y - 1));
        mesh.colors.push_back(shaded);
        mesh.uvs[0].push_back({uv.x, uv.y});
    }
    for (const int corner : {0, 1, 2, 0, 2, 3}) mesh.subMeshes[0].push_back(first + corner);
}

}  // namespace

Vec3 Particle::PositionAt(float time, const ParticleRecipe& recipe) const {
    const float age = time - birth;
    // The integral of exp(-drag * t), in seconds of undragged flight: drag 2 at age 1 gives about
    // 0.43. Without drag the formula would divide by zero, and its limit is the age itself.
    const float coasted = recipe.drag > 0 ? (1 - std::exp(-recipe.drag * age)) / recipe.drag : age;
    return origin + velocity * coasted + emitterVelocity * (recipe.carried * age) +
           recipe.fall * (age * age / 2);
}

// The time derivative of PositionAt less the emitter's velocity, hence `carried - 1`. The two must
// change together.
Vec3 Particle::ApparentVelocityAt(float time, const ParticleRecipe& recipe) const {
    const float age = time - birth;
    return velocity * std::exp(-recipe.drag * age) + emitterVelocity * (recipe.carried - 1) +
           recipe.fall * age;
}

void AppendParticle(MeshData& mesh, const Particle& particle, const ParticleRecipe& recipe, float time,
                    const ParticleView& view) {
    const Vec3 center = particle.PositionAt(time, recipe);
    // Needs a life above zero, which AliveAt ensures.
    const float age = time - particle.birth, share = age / particle.life;
    Color color = recipe.colorOverLife.Evaluate(share);
    // Uses depth along the view, not distance: with a fade of 0.5 to 2, a depth of 1.25 halves the
    // alpha. Behind the eye it is 0.
    color.a *= InverseLerp(recipe.nearFade.x, recipe.nearFade.y, Dot(center - view.eye, view.forward));
    if (color.a < 0.01f) return;

    const float radius = particle.size * recipe.sizeOverLife.Evaluate(share) / 2;
    const float angle = particle.angle + particle.spin * age;
    switch (recipe.form) {
        case ParticleForm::Puff: return AppendQuad(mesh, PuffQuad(center, radius, angle, view), color);
        case ParticleForm::Shard:
            return AppendQuad(mesh, ShardQuad(center, radius, Quat::AngleAxis(angle, particle.axis), view),
                              color);
        case ParticleForm::Streak:
            // A young streak reaches back no further than its age, or it would stick out behind
            // its birthplace.
            const Vec3 path = particle.ApparentVelocityAt(time, recipe) * std::min(age, recipe.streakSeconds);
            return AppendQuad(mesh, StreakQuad(center, radius, path, view), color);
    }
}

}  // namespace vantoro
