/*
 * Handles the vehicle's touch of a diamond: tells the listeners, counts it, shows a burst if it is
 * visible and hides it. The object is deactivated, not destroyed, so that it can go back to its
 * pool.
 */
#include "track/pickups/TriggerScript.h"

#include "core/GCtrl.h"
#include "core/Layers.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "track/live/TrackTileTypeComponent.h"
#include "track/pools/TrackTileObjectPoolManager.h"

namespace vantoro {
namespace {

constexpr float kDiamondToBurstScale = 9;

}  // namespace

void TriggerScript::OnFirstFrame() {
    if (auto* renderer = GetObject().Get<MeshRenderer>()) renderer->SetEnabled(isVisible);
}

void TriggerScript::OnTriggerEnter(Collider& other) {
    if (other.GetObject().tag != Tags::kVehicle) return;
    m_callbackOnTrigger.Invoke();
    GCtrl::instance->CollectedDiamond();
    if (isVisible) Burst();
    GetObject().Get<TrackTileTypeComponent>()->DeactivatedUntilDesctruction = true;
    GetObject().SetActive(false);
}

void TriggerScript::Burst() {
    const Transform& diamond = GetTransform();
    Transform& burst = GCtrl::instance->trackTileObjectPoolManager->GetDiamondExplosionObject().transform;
    burst.SetPose(diamond.Position(), diamond.Rotation());
    // A diamond with a scale of 18 gives a burst with a scale of 2.
    burst.SetLocalScale(diamond.LocalScale() / kDiamondToBurstScale);
}

}  // namespace vantoro
