/*
 * Loads sound clips by bare name and adds audio sources already routed to the mixer's sounds
 * group, so that callers need to know neither the folder nor the mixer.
 */
#include "presentation/music/GameSounds.h"

#include "engine/scene/SceneObject.h"

namespace vantoro::GameSounds {

std::shared_ptr<AudioClip> Clip(const std::string& name) {
    return AudioClip::Load("sounds/" + name + ".ogg");
}

AudioSource& AddSource(SceneObject& object, const std::string& clipName, bool loop) {
    auto& source = object.Add<AudioSource>();
    source.output = AudioMixer::Load(kMasterMixer)->Group("Sounds");
    source.loop = loop;
    if (!clipName.empty()) source.SetClip(Clip(clipName));
    return source;
}

}  // namespace vantoro::GameSounds
