/*
 * Makes the templates from which track tiles, diamonds and diamond bursts are copied. For tiles
 * and diamonds, a TileAssets is loaded once when the template is made and captured by its
 * function, so copies share meshes, collider data and bounds. That function then adds components
 * to each new object and enters its renderers and colliders in the TrackTileTypeComponent, through
 * which other code reaches them.
 */
#include "scenes/track/TileTemplates.h"

#include "core/Layers.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/SteppedMotion.h"
#include "engine/render/resources/Material.h"
#include "engine/render/resources/Mesh.h"
#include "presentation/utility/SetRandomizedMeshForTriggerScript.h"
#include "scenes/effects/ParticleEffects.h"
#include "track/live/LevelControllerMaterials.h"
#include "track/live/TrackTileTypeComponent.h"
#include "track/pickups/DiamondExplosionScript.h"
#include "track/pickups/SpinningGem.h"
#include "track/pickups/TriggerScript.h"
#include "track/rooms/shapes/TileShape.h"

namespace vantoro {
namespace {

/// What every copy of a kind shares.
struct TileAssets {
    // A kind without a role loads nothing. Road and solid kinds get a mesh to draw and one to
    // collide with, a trigger only the one to draw. Diamond is left out of the collision mesh
    // whatever its role, because its template uses a sphere.
    explicit TileAssets(TrackTileType type) : shape(TileShape::Of(type)) {
        if (shape.role != TileRole::None) mesh = Mesh::Load(shape.MeshAsset());
        if (type != TrackTileType::Diamond && (shape.role == TileRole::Road || shape.role == TileRole::Solid))
            solid = std::make_shared<MeshData>(MeshData::Load(shape.ColliderAsset()));
    }

    // Must stay declared before the bounds, whose initialiser reads it: members are initialised in
    // the order of declaration. Being a reference, it also relies on the shape outliving the
    // template.
    const TileShape& shape;
    std::shared_ptr<const TileBoundsSO> bounds = std::make_shared<TileBoundsSO>(TileBoundsSO{shape.spheres});
    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<const MeshData> solid;
};

// Fills in what the shape says about the kind. The renderer and collider lists are left to the
// caller.
TrackTileTypeComponent& AddTileComponent(SceneObject& object, const TileAssets& assets) {
    auto& tile = object.Add<TrackTileTypeComponent>();
    tile.trackTileType = assets.shape.type;
    tile.tileMaterial = assets.shape.material;
    tile.tileBoundsSO = assets.bounds;
    return tile;
}

// A box over the shape's extent that reports contact without blocking. Every kind other than the
// checkpoint is tagged as an accelerate arrow, so a further trigger kind would need its own tag
// here.
Collider& AddTriggerVolume(SceneObject& object, const TileShape& shape) {
    object.tag =
        shape.type == TrackTileType::CheckpointTrigger ? Tags::kCheckpointTrigger : Tags::kAccelerateArrow;
    auto& volume = object.Add<BoxCollider>(shape.extent.Size(), shape.extent.Center());
    volume.isTrigger = true;
    return volume;
}

}  // namespace

// The materials are read through the reference when a tile is made, not when the template is, so
// they must be loaded before the first copy and must still exist at the last.
Template TileTemplate(TrackTileType type, LevelControllerMaterials& materials) {
    return {
        NameOf(type), [assets = TileAssets(type),
                       materials = Ref<LevelControllerMaterials>(materials)](SceneObject& object) {
            object.layer = Layers::kTiles;
            TrackTileTypeComponent& tile = AddTileComponent(object, assets);
            if (assets.mesh)
                tile.rendererArray = {object.Add<MeshRenderer>(assets.mesh, materials->FracturedMaterial)};
            // Comes after the renderer is entered in the tile, since the tile is all that this
            // call is given.
            materials->SetTileOpaque(tile);
            // Solid data and the trigger role exclude each other, so at most one of these two
            // assignments sets the list.
            if (assets.solid) tile.colliderArray = {object.Add<MeshCollider>(assets.solid)};
            if (assets.shape.role == TileRole::Trigger)
                tile.colliderArray = {AddTriggerVolume(object, assets.shape)};
            // Ready for a room that moves the tile, so that such a room allocates nothing.
            object.Add<SteppedMotion>().SetEnabled(false);
        }};
}

// The object itself carries the trigger and the tile data, while the visible gem is a child.
// Spinning the gem thus leaves the trigger volume alone.
Template DiamondTemplate(float triggerRadius) {
    return {"Diamond", [=, assets = TileAssets(TrackTileType::Diamond)](SceneObject& object) {
                auto& volume = object.Add<SphereCollider>(triggerRadius);
                volume.isTrigger = true;
                object.Add<TriggerScript>().isVisible = true;
                auto& gem = object.AddChild("Gem").Add<SpinningGem>(assets.mesh, Material::Load("diamond"));
                gem.castShadows = false;
                gem.GetObject().Add<SetRandomizedMeshForTriggerScript>();

                TrackTileTypeComponent& tile = AddTileComponent(object, assets);
                // Has to follow AddTileComponent, which has just set the material from the shape.
                tile.tileMaterial = TrackTileMaterial::DoNotChange;
                // The renderer belongs to the child, but is listed in the parent's tile so that it
                // is handled like that of any other tile.
                tile.rendererArray = {gem};
                tile.colliderArray = {volume};
            }};
}

Template DiamondExplosionTemplate() {
    return {"DiamondExplosion", [](SceneObject& object) {
                // The pickup shrinks the burst to a ninth of the diamond; its effect is measured in diamonds.
                ParticleEmitter& effect = AddParticleEffect(object.AddChild("Effect"), "pickup");
                // A ninth times nine is one, which brings the effect back to its measured size.
                effect.GetTransform().SetLocalScale(kOne * 9);
                object.Add<DiamondExplosionScript>(effect);
            }};
}

}  // namespace vantoro
