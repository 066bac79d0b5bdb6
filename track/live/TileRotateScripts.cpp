/*
 * Turns one live tile step by step, within the limits of its mode. Start loads the settings and
 * clears what the last motion left, then Update spends the head start once and, within range,
 * passes each step to Rotate. Rotate and Swing decide how much time counts, and RotateEuler
 * applies the turn, either to the tile's rotation or to its position about a pivot.
 */
#include "track/live/TileRotateScripts.h"

#include <algorithm>

#include "engine/physics/SteppedMotion.h"
#include "engine/scene/SceneObject.h"

namespace vantoro {

void TileMotionRunner::Start(const TileMotion& motion, SceneObject& tile) {
    tileRotate = motion;
    transform = tile;
    finishedRotation = false;
    RotAdv = motion.RotAdv;
    time = 0;
    direction = 1;
    // Moved in physics steps, the tile is drawn between them as the vehicle is.
    auto& steps = tile.GetOrAdd<SteppedMotion>();
    steps.SetEnabled(true);
    steps.Settle();
}

void TileMotionRunner::Update(float deltaTime, Vec3 vehiclePos, float TileSize) {
    // The head start is applied whatever the distance, and before the finished check, since it may
    // complete a one-way motion by itself.
    if (RotAdv > 0) Rotate(std::exchange(RotAdv, 0));
    if (finishedRotation) return;
    if (tileRotate.ActD == 0 ||
        Distance(transform->transform.Position(), vehiclePos) <= tileRotate.ActD * TileSize)
        Rotate(deltaTime);
}

void TileMotionRunner::Rotate(float timeToRotate) {
    switch (tileRotate.RotMode) {
        case RotateMode::None: break;
        case RotateMode::FullLooping: RotateEuler(tileRotate.Rot * timeToRotate); break;
        case RotateMode::LimitedLooping: Swing(timeToRotate); break;
        case RotateMode::LimitedNonLooping:
            finishedRotation = time + timeToRotate >= tileRotate.LimLoopTime;
            // The last step is cut to land on the limit: at 1.9 of 2 seconds, a step of 0.25
            // counts as 0.1.
            const float step = finishedRotation ? tileRotate.LimLoopTime - time : timeToRotate;
            time += step;
            RotateEuler(tileRotate.Rot * step);
    }
}

// Split at each end of a swing, so the tile never drifts. The phase restarts there: a running total
// would in time be too coarse to reach the end.
void TileMotionRunner::Swing(float seconds) {
    const float length = tileRotate.LimLoopTime;
    if (length <= 0 || seconds <= 0) return;
    // A swing out and back changes nothing, so whole pairs are dropped. With a length of 2 and
    // time at 1.5, one second turns 0.5 forward and 0.5 back, and leaves time at 0.5 with
    // direction -1.
    seconds = std::fmod(seconds, 2 * length);
    while (seconds >= length - time) {
        RotateEuler(tileRotate.Rot * (direction * (length - time)));
        seconds -= length - time;
        time = 0;
        direction = -direction;
    }
    RotateEuler(tileRotate.Rot * (direction * seconds));
    time += seconds;
}

void TileRotateSelfScript::RotateEuler(Vec3 euler) {
    Transform& tile = transform->transform;
    tile.SetLocalRotation((tile.LocalRotation() * Quat::Euler(euler)).Normalized());
}

void TileRotateAroundPivotScript::Reset(const TileRotateAroundPivot& settings, SceneObject& tile,
                                        float scale) {
    Start(settings, tile);
    PivotPointWorldPos =
        tile.transform.Position() + tile.transform.Rotation() * (settings.PivotPoint * scale);
}

void TileRotateAroundPivotScript::RotateEuler(Vec3 euler) {
    Transform& tile = transform->transform;
    // The turn is given about the tile's own axes, and this restates it in world axes to move the
    // position. The tile's rotation itself stays as it was.
    const Quat turn = (tile.Rotation() * Quat::Euler(euler) * tile.Rotation().Inverse()).Normalized();
    tile.SetPosition(RotatePointAroundPivot(tile.Position(), PivotPointWorldPos, turn));
}

}  // namespace vantoro
