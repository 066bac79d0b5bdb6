/*
 * Creates the track objects, links the LevelController and GCtrl to each other, and shares the
 * tile pool.
 */
#include "core/GCtrl.h"
#include "scenes/MainScene.h"
#include "scenes/track/TrackObjects.h"
#include "track/LevelController.h"

namespace vantoro {

void BuildTrack(GCtrl& game) {
    LevelController& level = CreateTrackObjects();
    level.gameController = game;
    game.levelController = level;
    game.trackTileObjectPoolManager = level.trackTileObjectPoolManager;
}

}  // namespace vantoro
