#include "track/pickups/DiamondExplosionScript.h"

#include "core/GCtrl.h"
#include "engine/particles/ParticleEmitter.h"
#include "presentation/music/MusicManager.h"
#include "track/pools/TrackTileObjectPoolManager.h"
#include "vehicle/HoverCarControlCustom3.h"

namespace vantoro {

DiamondExplosionScript::DiamondExplosionScript(ParticleEmitter& effect) : ps(effect) {
    ps->onFinished.Add(*this, [this] { ReturnToPool(); });
}

void DiamondExplosionScript::OnEnable() {
    // It is swept along, or the camera would be past it before it had opened.
    if (const auto& vehicle = GCtrl::instance->hoverCarControlCustom3)
        ps->velocity = vehicle->prevFrameVelocity;
    ps->Play();
    if (MusicManager::instance) MusicManager::instance->PlayTriggerSound();
}

void DiamondExplosionScript::ReturnToPool() {
    ps->Stop();
    GCtrl::instance->trackTileObjectPoolManager->PushDiamondExplosionObject(GetObject());
}

}  // namespace vantoro
