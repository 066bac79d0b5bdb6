/*
 * Compares the distance to a target with a limit on each update, and sets mesh and material
 * together for the near or the far look.
 */
#include "presentation/utility/SimpleFractureSwapScript.h"

#include "core/GCtrl.h"
#include "engine/render/MeshRenderer.h"
#include "track/LevelController.h"
#include "track/live/LevelControllerMaterials.h"
#include "vehicle/HoverCarControlCustom3.h"

namespace vantoro {

void SimpleFractureSwapScript::OnFirstFrame() {
    if (!meshRenderer) meshRenderer = GetObject().GetInChildren<MeshRenderer>();
    if (!SetFracturedOnStartAndDisable) return;
    meshRenderer->mesh = FracturedMesh;
    // Once disabled, the component no longer runs OnUpdate, so the fractured mesh stays whatever
    // the distance; the material is left as it was.
    SetEnabled(false);
}

// Looked up anew on each update, so a vehicle that appears later is picked up. With no target the
// last look stays.
const Transform* SimpleFractureSwapScript::Target() const {
    if (FollowTransform) return &FollowTransform->transform;
    const auto& vehicle = GCtrl::instance->hoverCarControlCustom3;
    return vehicle ? &vehicle->GetTransform() : nullptr;
}

void SimpleFractureSwapScript::OnUpdate(float) {
    const Transform* target = Target();
    if (!target) return;
    const auto& level = LevelController::instance;
    const float limit = SwapDistance != 0 ? SwapDistance : level->SwapDistance;
    // The comparison is strict: with a limit of 30, a distance of 29.9 shows the plain mesh and
    // exactly 30 the fractured one.
    if (limit > Distance(GetTransform().Position(), target->Position())) {
        meshRenderer->material =
            SimpleMaterial ? SimpleMaterial : level->levelControllerMaterials->SimpleMaterial;
        meshRenderer->mesh = SimpleMesh;
    } else {
        meshRenderer->material =
            FracturedMaterial ? FracturedMaterial : level->levelControllerMaterials->FracturedMaterial;
        meshRenderer->mesh = FracturedMesh;
    }
}

}  // namespace vantoro
