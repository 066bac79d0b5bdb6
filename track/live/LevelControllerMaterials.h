#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/physics/RaycastHit.h"
#include "engine/scene/Component.h"
#include "track/rooms/TrackTileType.h"

namespace vantoro {

class LevelController;
class Material;
class MeshRenderer;
class Shader;
class TrackTileTypeComponent;

/// A tile that is growing in, and how far it has come, 0 to 1.
struct GameObjMRFloatStruct {
    Ref<SceneObject> gameObj;
    Ref<MeshRenderer> meshRenderer;
    float floatVal = 0;
};

/// How tiles are drawn: their materials, the see-through clones of those, and the growing in of new tiles.
class LevelControllerMaterials : public Component {
public:
    void InitTransparentMaterials();
    void Init();

    // DoNotChange leaves the renderer as it is.
    void SetRendererMaterialOpaque(MeshRenderer& renderer, TrackTileMaterial tileMaterial);
    void SetRendererMaterialTransparent(MeshRenderer& renderer, TrackTileMaterial tileMaterial);
    /// Gives each of the tile's renderers the tile's own material; for DoNotChange, its template's.
    void SetTileOpaque(TrackTileTypeComponent& tile);

    void SetMaterialTransparent(Material& material) const;
    /// Brings the clones up to date with what difficulty and theme have written into the opaque materials.
    void UpdateTransparentMaterials();
    /// Makes the tiles that were hit see-through, but not those hit near the end of a cast of that length.
    void ProcessCastsForTransparency(std::span<const RaycastHit> hits, float castLength,
                                     std::span<const RaycastHit> excluded = {});

    /// Shows a tile that has just been placed, at full size or growing from nothing.
    void ShowNewTile(SceneObject& tile, bool growIn);
    void SetTileObjInstanceScaler(MeshRenderer* renderer, float scale) const;
    void TileInstancePropScaleUpdate(float deltaTime);
    /// Lights up a checkpoint's gate as the next one to pass.
    void SetHighlight(SceneObject& tile, bool on) const;

    Ref<LevelController> levelController;
    std::shared_ptr<Material> SimpleMaterial;  ///< For the fracture swap; no tile uses it.
    std::shared_ptr<Material> FracturedMaterial, FracturedGlowingMaterial, ReflectiveMaterial,
        FracturedDecorativeMaterial, DecorativeReflectiveMaterial, DecorativeGlowingMaterial;
    std::shared_ptr<Shader> TransparentFractureShader;
    std::shared_ptr<Material> FracturedMaterialTransparent, FracturedGlowingMaterialTransparent,
        ReflectiveMaterialTransparent, FracturedDecorativeMaterialTransparent,
        DecorativeReflectiveMaterialTransparent, DecorativeGlowingMaterialTransparent;

    float TileInstancePropertyScaleTime = 3;  ///< Seconds to grow in.
    std::vector<GameObjMRFloatStruct> tileScalerList;

    std::string _BlendSrcVar = "_BlendSrc", _BlendDstVar = "_BlendDst", _ZTestVar = "_ZTest",
                _ZWriteVar = "_ZWrite", _CullingVar = "_Culling", colorVar = "_Color";
    std::string InstanceScaleInvVar = "_InstanceScaleInv", InstanceIdVar = "_InstanceId",
                InstanceHighlightVar = "_InstanceHighlight";

private:
    void MakeSeeThrough(TrackTileTypeComponent& tile);

    int _BlendSrcVarId = 0, _BlendDstVarId = 0, _ZTestVarId = 0, _ZWriteVarId = 0, _CullingVarId = 0,
        colorVarId = 0;
    int InstanceScaleInvVarId = 0, InstanceIdVarId = 0, InstanceHighlightVarId = 0;
};

}  // namespace vantoro
