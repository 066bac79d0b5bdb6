#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Quat.h"
#include "track/rooms/TileMotion.h"

namespace vantoro {

class SceneObject;

/// Carries out one live tile's motion, a physics step at a time. The two kinds below say what a turn does to
/// the tile.
class TileMotionRunner {
public:
    virtual ~TileMotionRunner() = default;

    /// One physics step of motion.
    void Update(float deltaTime, Vec3 vehiclePos, float TileSize);
    /// Advances the motion by this many seconds.
    void Rotate(float timeToRotate);
    virtual void RotateEuler(Vec3 euler) = 0;

    Ref<SceneObject> transform;
    bool finishedRotation = false;

protected:
    void Start(const TileMotion& motion, SceneObject& tile);

private:
    void Swing(float seconds);

    TileMotion tileRotate;
    float RotAdv = 0;     // The head start still to apply.
    float time = 0;       // Seconds into the current swing, or into the one motion.
    float direction = 1;  // -1 on the way back.
};

class TileRotateSelfScript final : public TileMotionRunner {
public:
    void Reset(const TileRotateSelf& settings, SceneObject& tile) { Start(settings, tile); }
    void RotateEuler(Vec3 euler) override;
};

class TileRotateAroundPivotScript final : public TileMotionRunner {
public:
    /// Fixes the pivot from the tile's present pose. `scale` is world units to a tile.
    void Reset(const TileRotateAroundPivot& settings, SceneObject& tile, float scale);
    void RotateEuler(Vec3 euler) override;
    static Vec3 RotatePointAroundPivot(Vec3 point, Vec3 pivot, Quat rotation) {
        return rotation * (point - pivot) + pivot;
    }

    Vec3 PivotPointWorldPos;
};

}  // namespace vantoro
