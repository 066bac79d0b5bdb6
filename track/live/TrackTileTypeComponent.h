#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "track/placement/LevelControllerBounds.h"

namespace vantoro {

class Material;
class MeshRenderer;

/// On the root of every tile and diamond: what it is, its parts, and how it was last placed.
class TrackTileTypeComponent : public Component {
public:
    /// Takes the tile's material kind, motions and solidity, and shows itself. The pose is left to the
    /// caller.
    void TakeSettingsOf(const TrackTile& tile);
    void SetRenderersOn(bool on);
    void SetCollidersOn(bool on);
    /// Gives the renderers the materials that they had when the tile was first active.
    void RestoreTemplateMaterials();
    /// Its own spheres, or else its kind's.
    const SphereSet& Spheres() const {
        return OverrideSphereBounds.empty() ? tileBoundsSO->sphereBounds : OverrideSphereBounds;
    }
    /// Refills the list with those spheres, where the object is now.
    void GetBoundingSpheresForTile(SphereList& boundSphereList) const;

    TrackTileType trackTileType = TrackTileType::Empty;
    TrackTileMaterial tileMaterial = TrackTileMaterial::DefaultAvoidFracture;
    bool renderersDisabled = false;
    std::vector<Ref<MeshRenderer>> rendererArray;
    bool collidersAlwaysDisabled = false, collidersDisabled = false;
    std::vector<Ref<Collider>> colliderArray;  ///< A checkpoint's first is its volume.
    std::shared_ptr<const TileBoundsSO> tileBoundsSO;
    SphereSet OverrideSphereBounds;
    TileRotateSelf tileRotateSelf;
    TileRotateAroundPivot tileRotateAroundPivot;
    bool DeactivatedUntilDesctruction = false;  ///< A collected diamond, hidden until it is back in its pool.

    void OnCreate() override;

private:
    std::vector<std::shared_ptr<Material>> templateMaterials;
};

}  // namespace vantoro
