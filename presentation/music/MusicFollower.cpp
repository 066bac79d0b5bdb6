/*
 * Renews the analyser's source on every update, so it follows the music manager when that swaps
 * sources or falls silent.
 */
#include "presentation/music/MusicFollower.h"

#include "engine/Engine.h"
#include "engine/platform/Display.h"
#include "presentation/music/AnalyzeAudio.h"
#include "presentation/music/MusicManager.h"

namespace vantoro {

void MusicFollower::OnUpdate(float) {
    const bool drawing = Engine::Current().drawing && Display::CanDraw();
    analyzer->audioSource = drawing ? musicManager->CurrentMusicSource() : nullptr;
}

}  // namespace vantoro
