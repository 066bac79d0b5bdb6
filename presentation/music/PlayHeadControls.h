#pragma once

#include "engine/scene/Component.h"

namespace vantoro {

class AudioSource;
class Slider;

/// A slider that shows and moves a source's position, counted in samples.
class PlayHeadControls : public Component {
public:
    Ref<AudioSource> audioSource;
    Ref<Slider> slider;

    /// The slider's handler.
    void Scrub();

    void OnFirstFrame() override;
    void OnUpdate(float deltaTime) override;

private:
    float SamplesPerSecond() const;
};

}  // namespace vantoro
