/*
 * Passes each call to whichever AudioSystem is current at that moment and keeps no state of its
 * own.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioSystem.h"

namespace vantoro::Audio {
bool HasDevice() { return AudioSystem::Current().HasDevice(); }

void StartRecording() { AudioSystem::Current().StartRecording(); }

std::vector<float> TakeRecording() { return AudioSystem::Current().TakeRecording(); }

}  // namespace vantoro::Audio
