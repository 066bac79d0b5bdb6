/*
 * Ties a slider to an audio source both ways: each frame the position moves the handle, and a
 * change made on the slider sets the position.
 */
#include "presentation/music/PlayHeadControls.h"

#include "engine/audio/AudioSource.h"
#include "engine/ui/controls/Slider.h"

namespace vantoro {

void PlayHeadControls::OnFirstFrame() {
    slider->minValue = 0;
    // Samples are counted over all channels, so two seconds of stereo at 48000 Hz end at 191999.
    slider->maxValue = audioSource->Clip()->Length() * SamplesPerSecond() - 1;
    slider->onValueChanged.Add(*this, [this](float) { Scrub(); });
}

// Silently, or following the sound would count as scrubbing it.
void PlayHeadControls::OnUpdate(float) {
    slider->SetValueSilently(audioSource->Position() * SamplesPerSecond());
}

void PlayHeadControls::Scrub() { audioSource->SetPosition(slider->Value() / SamplesPerSecond()); }

float PlayHeadControls::SamplesPerSecond() const {
    return static_cast<float>(audioSource->Clip()->Frequency() * audioSource->Clip()->Channels());
}

}  // namespace vantoro
