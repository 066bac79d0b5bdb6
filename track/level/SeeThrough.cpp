/*
 * Swaps tiles that hide the vehicle or its coming path from the camera to see-through materials,
 * and back once no cast has hit them for a while. An update first ages the entries of
 * transparentTrackTileComponents, then casts. Hits go to LevelControllerMaterials, which swaps the
 * materials and enters the tile again with age 0.
 */
#include <array>

#include "core/GCtrl.h"
#include "core/Layers.h"
#include "core/record/Global.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "screens/ScreenCtrl.h"
#include "track/LevelController.h"
#include "track/live/LevelControllerMaterials.h"
#include "track/live/TrackTileTypeComponent.h"
#include "vehicle/HoverCarControlCustom3.h"

namespace vantoro {
namespace {

constexpr float kSeeThroughSeconds = 1.1f;
constexpr float kLeastDistanceTravelled = 10;  // Until then the camera is still swinging into place.
constexpr int kMostHits = 5;
constexpr QueryFilter kTiles{.layers = 1 << Layers::kTiles};

// A cast ends at its target. Any further, it would find the road that the vehicle drives on.
void ClearLine(LevelControllerMaterials& materials, Vec3 from, Vec3 to) {
    std::array<RaycastHit, kMostHits> hits;
    const float length = Distance(from, to);
    const int count = Physics::RaycastAll({from, (to - from).Normalized()}, length, hits, kTiles);
    materials.ProcessCastsForTransparency(std::span(hits).first(count), length);
}

// The tiny sphere finds a tile that already encloses the start, which a ray starting inside it may
// not report.
bool IsWayOpen(Vec3 from, Vec3 to) {
    std::array<Collider*, 1> touched;
    return Physics::OverlapSphere(from, 0.01f, touched, kTiles) == 0 &&
           !Physics::Raycast({from, (to - from).Normalized()}, Distance(from, to), kTiles);
}

}  // namespace

void LevelController::MakeTilesInTheWayTransparentUpdate(float deltaTime) {
    const GCtrl& game = *gameController;
    if (!transparentTrackTileComponents.empty() && game.screenCtrl->TimeScaleEnabled()) {
        FadeTilesBack(deltaTime);
        levelControllerMaterials->UpdateTransparentMaterials();
    }
    if (game.screenCtrl->CurrentScreen() == ScreenType::PlayScreen &&
        game.global->cameraZoom >= CheckTransparencyCameraZoomThreshold &&
        game.distanceTravelled > kLeastDistanceTravelled)
        CastForTilesInTheWay();
}

// Nothing fades gradually: a tile keeps its see-through material until its age reaches the limit.
// An entry whose tile is gone is dropped at that age without a material change.
void LevelController::FadeTilesBack(float seconds) {
    for (auto& [tile, age] : transparentTrackTileComponents) {
        age += seconds;
        if (age >= kSeeThroughSeconds && tile) levelControllerMaterials->SetTileOpaque(*tile);
    }
    std::erase_if(transparentTrackTileComponents,
                  [](const auto& entry) { return entry.value >= kSeeThroughSeconds; });
}

// Ages start at 0, so adding the full 1.1 seconds takes each entry to the limit at once.
void LevelController::MakeAllTilesOpaque() { FadeTilesBack(kSeeThroughSeconds); }

void LevelController::CastForTilesInTheWay() {
    const Vec3 camera = gameController->mainCameraTransform->transform.Position(),
               vehicle = VehiclePosition();
    // Hits near the end of a cast are ignored, so its direction matters: this one spares tiles
    // close to the camera, the ones below spare tiles close to the predicted point.
    ClearLine(*levelControllerMaterials, vehicle, camera);
    for (int step = 1; step <= RaycastPredictionCount; ++step) {
        // A straight line at the present velocity; gravity and steering are left out.
        const Vec3 ahead =
            vehicle + Vehicle().m_body->Velocity() * (RaycastPredictionTime * static_cast<float>(step));
        if (IsWayOpen(vehicle, ahead)) ClearLine(*levelControllerMaterials, camera, ahead);
    }
}

}  // namespace vantoro
