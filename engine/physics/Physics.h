#pragma once

#include <memory>
#include <optional>
#include <span>

#include "engine/math/Bounds.h"
#include "engine/physics/RaycastHit.h"

namespace vantoro {

class SphereCollider;
class System;

/// Which colliders a query sees.
struct QueryFilter {
    int layers = ~0;  ///< One bit for each layer.
    bool triggers = false;
};

/// The shortest move that takes one shape out of another.
struct Penetration {
    Vec3 direction;
    float depth = 0;
};

/// Questions to the live colliders, in world space. None allocates. Those that fill a buffer return how many
/// entries they wrote, one for each collider; casts keep the nearest hits, nearest first.
namespace Physics {

std::unique_ptr<System> MakeSystem();

Vec3 Gravity();
void SetGravity(Vec3 acceleration);

/// A ray does not meet a collider that it starts in.
std::optional<RaycastHit> Raycast(const Ray& ray, float length, QueryFilter filter = {});
int RaycastAll(const Ray& ray, float length, std::span<RaycastHit> hits, QueryFilter filter = {});

/// Passes through colliders that the sphere touches at its start.
std::optional<RaycastHit> SphereCast(const Ray& ray, float radius, float length, QueryFilter filter = {});
/// Colliders that the sphere touches at its start are hits at distance 0, facing against the ray.
int SphereCastAll(const Ray& ray, float radius, float length, std::span<RaycastHit> hits,
                  QueryFilter filter = {});

int OverlapSphere(Vec3 center, float radius, std::span<Collider*> found, QueryFilter filter = {});
/// Of `sphere`, were it at `position` and unscaled, in `other`. Nothing when they are apart.
std::optional<Penetration> ComputePenetration(const SphereCollider& sphere, Vec3 position,
                                              const Collider& other);

}  // namespace Physics
}  // namespace vantoro
