#pragma once

#include <map>
#include <optional>

#include "tests/drive/driver/CrossSection.h"
#include "track/live/TileRotateScripts.h"

namespace vantoro {

/// Plays the moving tiles' motions ahead of time, on stand-ins that touch nothing.
class MovingObstacles {
public:
    ~MovingObstacles();

    /// Starts again from the tiles near the vehicle, as they are now.
    void Reset(Vec3 vehicle);
    /// `vehicle` is where it is expected then, for the tiles that wait for it.
    void Advance(float seconds, Vec3 vehicle);
    /// What blocks this section at the time reached.
    const Spans& At(const CrossSection& section);

private:
    struct Mover {
        Ref<SceneObject> tile, standIn;
        const MeshData* mesh = nullptr;
        std::optional<TileRotateSelfScript> spin;
        std::optional<TileRotateAroundPivotScript> swing;
        PlacedMesh placed;
        bool stale = true;
        float reach = 0;  // From its origin.
    };
    /// Null for a tile that is far away or stops nothing.
    Mover* MoverOf(SceneObject& tile, Vec3 vehicle);

    std::vector<Mover> movers;
    std::vector<Ref<SceneObject>> standIns;
    std::map<const CrossSection*, Spans> blocked;
    float tileSize = 0;
};

}  // namespace vantoro
