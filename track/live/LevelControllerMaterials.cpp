/*
 * Decides which material and which per-renderer values a tile is drawn with. Each opaque material
 * has one see-through clone shared by the tiles that use it, so making a tile see-through is a
 * swap of pointers and refreshing a clone reaches all its users. Cast hits start the swap and
 * enter the tile in the level's list, whose ageing later calls SetTileOpaque. Growth, highlight
 * and id differ from tile to tile and therefore go into each renderer's property block. Both init
 * methods must run before tiles are shown, since they look up the property ids.
 */
#include "track/live/LevelControllerMaterials.h"

#include <algorithm>

#include "core/GCtrl.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/resources/Material.h"
#include "presentation/utility/shaders/SetShaderVariableScript.h"
#include "track/LevelController.h"
#include "track/live/TrackTileTypeComponent.h"

namespace vantoro {
namespace {

using Materials = LevelControllerMaterials;

// Pointers to members rather than to materials, so the table can be constant and still reads
// whichever material the component holds at the time.
struct MaterialPair {
    std::shared_ptr<Material> Materials::*opaque, Materials::*seeThrough;
};

/// In the order of TrackTileMaterial.
constexpr MaterialPair kPairs[] = {
    {&Materials::FracturedMaterial, &Materials::FracturedMaterialTransparent},
    {&Materials::FracturedGlowingMaterial, &Materials::FracturedGlowingMaterialTransparent},
    {&Materials::ReflectiveMaterial, &Materials::ReflectiveMaterialTransparent},
    {&Materials::FracturedDecorativeMaterial, &Materials::FracturedDecorativeMaterialTransparent},
    {&Materials::DecorativeReflectiveMaterial, &Materials::DecorativeReflectiveMaterialTransparent},
    {&Materials::DecorativeGlowingMaterial, &Materials::DecorativeGlowingMaterialTransparent},
};

/// Null for DoNotChange.
const MaterialPair* PairOf(TrackTileMaterial material) {
    if (material == TrackTileMaterial::DoNotChange) return nullptr;
    const auto index = static_cast<std::size_t>(material);
    // Catches a material that was added to the enum without a row in the table, before it is used
    // as an index.
    if (index >= std::size(kPairs)) throw NotImplementedError("tileMaterial: " + NameOf(material));
    return &kPairs[index];
}

// Colliders may sit on the tile itself or on a direct child, so the search goes one level up and
// no further. Null when neither has the component.
TrackTileTypeComponent* TileOf(const SceneObject& object) {
    auto* tile = object.Get<TrackTileTypeComponent>();
    return tile || !object.Parent() ? tile : object.Parent()->Get<TrackTileTypeComponent>();
}

// Also matches when the hit was on the object's parent. With no hits to exclude, the default, the
// answer is false.
bool IsAmong(const SceneObject& object, std::span<const RaycastHit> hits) {
    return std::ranges::any_of(hits, [&](const RaycastHit& hit) {
        return &hit.collider->GetObject() == &object || &hit.collider->GetObject() == object.Parent();
    });
}

}  // namespace

void LevelControllerMaterials::InitTransparentMaterials() {
    colorVarId = PropertyId(colorVar);
    _BlendSrcVarId = PropertyId(_BlendSrcVar);
    _BlendDstVarId = PropertyId(_BlendDstVar);
    _ZTestVarId = PropertyId(_ZTestVar);
    _ZWriteVarId = PropertyId(_ZWriteVar);
    _CullingVarId = PropertyId(_CullingVar);

    // The clones join the materials that SetShaderVariableScript holds in its array, next to those
    // already there.
    auto& followers =
        levelController->gameController->GetObject().Get<SetShaderVariableScript>()->materialArray;
    for (const auto& [opaque, seeThrough] : kPairs) {
        // A clone of its own is needed because changing the shader or blending on the opaque
        // material would alter each tile that shares it.
        this->*seeThrough = (this->*opaque)->Clone();
        (this->*seeThrough)->shader = TransparentFractureShader;
        followers.push_back(this->*seeThrough);
    }
    // Relies on the property ids looked up at the top of this method.
    UpdateTransparentMaterials();
}

void LevelControllerMaterials::Init() {
    InstanceScaleInvVarId = PropertyId(InstanceScaleInvVar);
    InstanceIdVarId = PropertyId(InstanceIdVar);
    InstanceHighlightVarId = PropertyId(InstanceHighlightVar);
}

void LevelControllerMaterials::SetRendererMaterialOpaque(MeshRenderer& renderer,
                                                         TrackTileMaterial tileMaterial) {
    if (const MaterialPair* pair = PairOf(tileMaterial)) renderer.material = this->*pair->opaque;
}

void LevelControllerMaterials::SetRendererMaterialTransparent(MeshRenderer& renderer,
                                                              TrackTileMaterial tileMaterial) {
    if (const MaterialPair* pair = PairOf(tileMaterial)) renderer.material = this->*pair->seeThrough;
}

void LevelControllerMaterials::SetTileOpaque(TrackTileTypeComponent& tile) {
    // The loop below leaves DoNotChange renderers alone, so their materials have to come back from
    // the template here.
    if (tile.tileMaterial == TrackTileMaterial::DoNotChange) tile.RestoreTemplateMaterials();
    for (const auto& renderer : tile.rendererArray) SetRendererMaterialOpaque(*renderer, tile.tileMaterial);
}

// Blends by alpha: at 0.3, a pixel is 30 percent tile and 70 percent of what lies behind. Depth is
// still written, so surfaces drawn later behind a see-through one are hidden instead of blending
// through it.
void LevelControllerMaterials::SetMaterialTransparent(Material& material) const {
    material.renderType = "Transparent";
    material.renderQueue = Material::kTransparentQueue;
    material.SetInt(_BlendSrcVarId, static_cast<int>(BlendFactor::SourceAlpha));
    material.SetInt(_BlendDstVarId, static_cast<int>(BlendFactor::OneMinusSourceAlpha));
    material.SetInt(_ZTestVarId, static_cast<int>(DepthTest::LessOrEqual));
    material.SetInt(_ZWriteVarId, 1);
    material.SetInt(_CullingVarId, static_cast<int>(Culling::Back));
    material.SetKeyword("MULTIPLY_TRANSPARENCY", true);
}

void LevelControllerMaterials::UpdateTransparentMaterials() {
    for (const auto& [opaque, seeThrough] : kPairs) {
        Material& clone = *(this->*seeThrough);
        // Copying comes first, as it overwrites the clone's properties; the blend state and alpha
        // have to be set again on top. The colour is then read from the clone, so it keeps the
        // opaque material's tint and changes only in alpha.
        clone.CopyPropertiesFrom(*(this->*opaque));
        SetMaterialTransparent(clone);
        clone.SetColor(colorVarId, clone.GetColor(colorVarId).WithAlpha(levelController->Transparency));
    }
}

void LevelControllerMaterials::ProcessCastsForTransparency(std::span<const RaycastHit> hits, float castLength,
                                                           std::span<const RaycastHit> excluded) {
    for (const RaycastHit& hit : hits) {
        // Leaves out what is close to the cast's target. For a cast of 20 with a threshold of 3, a
        // hit at 18 is skipped, since 2 remain, while one at 15 counts.
        if (castLength - hit.distance < levelController->RaycastHitDistanceThreshold) continue;
        const SceneObject& object = hit.collider->GetObject();
        TrackTileTypeComponent* tile = TileOf(object);
        if (tile && !IsAmong(object, excluded)) MakeSeeThrough(*tile);
    }
}

// Starts or restarts the see-through time of a tile. A tile with DoNotChange keeps its materials
// but is entered in the list too.
void LevelControllerMaterials::MakeSeeThrough(TrackTileTypeComponent& tile) {
    for (const auto& renderer : tile.rendererArray)
        SetRendererMaterialTransparent(*renderer, tile.tileMaterial);
    auto& seeThrough = levelController->transparentTrackTileComponents;
    // Tested before the old entry is erased, or a lone tile that is hit again would pass for the
    // first one and refresh the clones each time.
    if (seeThrough.empty()) UpdateTransparentMaterials();  // They have not been refreshed since the last one.
    // Replacing the old entry keeps one per tile and sets its age back to 0, so a tile stays
    // see-through for as long as casts keep hitting it.
    std::erase_if(seeThrough, [&](const auto& entry) { return entry.trackTileTypeComponent == &tile; });
    seeThrough.push_back({tile, 0});
}

// A tile without a renderer is left as it is. The values are all written anew, because a pooled
// tile can still carry the highlight or scale of its last use.
void LevelControllerMaterials::ShowNewTile(SceneObject& tile, bool growIn) {
    auto* renderer = tile.GetInChildren<MeshRenderer>();
    if (!renderer) return;
    renderer->block.SetFloat(InstanceIdVarId, static_cast<float>(tile.Id()));
    SetHighlight(tile, false);
    SetTileObjInstanceScaler(renderer, growIn ? 0 : 1);
    if (growIn) tileScalerList.push_back({tile, renderer, 0});
}

// The shader value is the inverse of the size: 1 for a tile at nothing, 0 for one at full size. A
// null renderer is allowed, since a tile may lose its renderer while growing.
void LevelControllerMaterials::SetTileObjInstanceScaler(MeshRenderer* renderer, float scale) const {
    if (renderer) renderer->block.SetFloat(InstanceScaleInvVarId, 1 - scale);
}

void LevelControllerMaterials::TileInstancePropScaleUpdate(float deltaTime) {
    for (GameObjMRFloatStruct& tile : tileScalerList) {
        // With 3 seconds to grow, a frame of 0.3 seconds adds 0.1. The cap makes the last value
        // exactly 1, and it is written before the entry is erased below, so no tile stops just
        // short of full size.
        tile.floatVal = std::min(1.f, tile.floatVal + deltaTime / TileInstancePropertyScaleTime);
        SetTileObjInstanceScaler(tile.meshRenderer.Get(), tile.floatVal);
    }
    std::erase_if(tileScalerList, [](const GameObjMRFloatStruct& tile) { return tile.floatVal >= 1; });
}

// Only the first renderer found under the tile is lit; on becomes 1 and off becomes 0.
void LevelControllerMaterials::SetHighlight(SceneObject& tile, bool on) const {
    if (auto* renderer = tile.GetInChildren<MeshRenderer>())
        renderer->block.SetFloat(InstanceHighlightVarId, on);
}

}  // namespace vantoro
