#include "tests/drive/driver/MovingObstacles.h"

#include <algorithm>

#include "engine/assets/MeshData.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SteppedMotion.h"
#include "track/LevelController.h"
#include "track/live/TrackTileTypeComponent.h"

namespace vantoro {

MovingObstacles::~MovingObstacles() {
    for (const auto& standIn : standIns)
        if (standIn) standIn->DestroyNow();
}

void MovingObstacles::Reset(Vec3 vehicle) {
    const LevelController& level = *LevelController::instance;
    movers.clear();
    tileSize = level.TileSize;
    for (const auto& spin : level.tileRotateSelfList)
        if (Mover* mover = MoverOf(*spin.transform, vehicle))
            mover->spin.emplace(spin).transform = mover->standIn;
    for (const auto& swing : level.tileRotateAroundPivotList)
        if (Mover* mover = MoverOf(*swing.transform, vehicle))
            mover->swing.emplace(swing).transform = mover->standIn;
}

// The pointer holds only until the next call, which may grow `movers` and move its elements.
MovingObstacles::Mover* MovingObstacles::MoverOf(SceneObject& tile, Vec3 vehicle) {
    constexpr float kSight = 220;
    const Transform& pose = tile.transform;
    if (Distance(pose.Position(), vehicle) > kSight) return nullptr;
    const auto* collider = tile.GetInChildren<MeshCollider>();
    if (!collider || tile.Get<TrackTileTypeComponent>()->collidersAlwaysDisabled) return nullptr;
    if (const auto known = std::ranges::find(movers, Ref<SceneObject>(tile), &Mover::tile);
        known != movers.end())
        return &*known;

    if (standIns.size() == movers.size()) standIns.push_back(SceneObject::Create("Stand-in", false));
    Mover& mover = movers.emplace_back(tile, standIns[movers.size()], collider->mesh.get());
    // Its motion goes on from where the last physics step left it, not from where it is drawn.
    const auto* steps = tile.Get<SteppedMotion>();
    mover.standIn->transform.SetLocal(steps ? steps->StepPosition() : pose.Position(),
                                      steps ? steps->StepRotation() : pose.Rotation(), pose.Scale());
    const BoundingBox bounds = mover.mesh->Bounds();
    // The farthest a corner can be from the origin, however the tile turns: bounds from -1 to 3
    // and from -2 to 2 count as 3 and 2.
    mover.reach = (Max(bounds.max, -bounds.min) * pose.Scale()).Length();
    return &mover;
}

void MovingObstacles::Advance(float seconds, Vec3 vehicle) {
    blocked.clear();
    for (Mover& mover : movers) {
        if (mover.spin) mover.spin->Update(seconds, vehicle, tileSize);
        if (mover.swing) mover.swing->Update(seconds, vehicle, tileSize);
        mover.stale = true;
    }
}

const Spans& MovingObstacles::At(const CrossSection& section) {
    // Keyed by address, so the sections must stay where they are between calls to Advance.
    const auto [entry, isNew] = blocked.try_emplace(&section);
    if (!isNew) return entry->second;
    for (Mover& mover : movers) {
        const Transform& pose = mover.standIn->transform;
        if (!section.IsNear({pose.LocalPosition(), mover.reach})) continue;
        // Placing a whole mesh is put off until a section is near it, and then done once for each
        // Advance.
        if (std::exchange(mover.stale, false)) mover.placed.Place(*mover.mesh, pose.LocalToWorld());
        section.FindObstacles(mover.placed, entry->second);
    }
    return entry->second;
}

}  // namespace vantoro
