#pragma once

#include <string>

#include "engine/audio/AudioSource.h"

/// The way to a sound effect that obeys the player's sound volume.
namespace vantoro::GameSounds {

inline constexpr char kMasterMixer[] = "audio/master-mixer.json";

/// The baked sound of that name: "explosion", "screech", "engine-1" and so on.
std::shared_ptr<AudioClip> Clip(const std::string& name);
/// Adds a source that plays through the mixer's sounds group. Without a name it has no clip yet.
AudioSource& AddSource(SceneObject& object, const std::string& clipName = "", bool loop = false);

}  // namespace vantoro::GameSounds
