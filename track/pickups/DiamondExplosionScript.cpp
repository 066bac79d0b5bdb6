#include "track/pickups/DiamondExplosionScript.h"

#include "core/GCtrl.h"
#include "presentation/music/MusicManager.h"
#include "track/pools/TrackTileObjectPoolManager.h"

namespace vantoro {

void DiamondExplosionScript::OnEnable() {
    if (MusicManager::instance) MusicManager::instance->PlayTriggerSound();
}

void DiamondExplosionScript::OnUpdate(float) {
    GCtrl::instance->trackTileObjectPoolManager->PushDiamondExplosionObject(GetObject());
}

}  // namespace vantoro
