/*
 * Readies a pooled tile for its next placement and switches its parts, skipping the work when
 * nothing changes. The disabled flags mirror the last switch made here, so parts have to be
 * switched through these methods, or the flags go stale.
 */
#include "track/live/TrackTileTypeComponent.h"

#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace vantoro {

void TrackTileTypeComponent::OnCreate() {
    // Kept in rendererArray's order, which must not change afterwards, as the materials are put
    // back by index.
    for (const auto& renderer : rendererArray) templateMaterials.push_back(renderer->material);
}

void TrackTileTypeComponent::TakeSettingsOf(const TrackTile& tile) {
    tileMaterial = tile.tileMaterial;
    collidersAlwaysDisabled = tile.collidersAlwaysDisabled;
    tileRotateSelf = tile.tileRotateSelf;
    tileRotateAroundPivot = tile.tileRotateAroundPivot;
    SetCollidersOn(!collidersAlwaysDisabled);
    SetRenderersOn(true);
}

void TrackTileTypeComponent::SetRenderersOn(bool on) {
    // The flag holds the opposite of the argument: asking for on while it is false finds no change
    // and returns.
    if (std::exchange(renderersDisabled, !on) == !on) return;
    for (const auto& renderer : rendererArray) renderer->SetEnabled(on);
}

void TrackTileTypeComponent::SetCollidersOn(bool on) {
    if (std::exchange(collidersDisabled, !on) == !on) return;
    for (const auto& collider : colliderArray) collider->SetEnabled(on);
}

void TrackTileTypeComponent::RestoreTemplateMaterials() {
    for (std::size_t i = 0; i < templateMaterials.size(); ++i)
        rendererArray[i]->material = templateMaterials[i];
}

void TrackTileTypeComponent::GetBoundingSpheresForTile(SphereList& boundSphereList) const {
    const Transform& tile = GetTransform();
    LevelControllerBounds::CarrySpheres(Spheres(), tile.LocalToWorld(), tile.Scale(), boundSphereList);
}

}  // namespace vantoro
