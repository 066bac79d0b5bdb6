/*
 * Keeps each volume in step across the record, the MusicManager, the slider and the percent label.
 * Slider moves, step buttons and Refresh all end in changeMusicVolume or changeSoundsVolume, which
 * write those four places in one go.
 */
#include "screens/settings/general/AudioPanelScript.h"

#include "core/record/Global.h"
#include "engine/ui/controls/Slider.h"
#include "presentation/music/MusicManager.h"
#include "screens/settings/SettingsPanelScript.h"

namespace vantoro {

// Does nothing while there is no MusicManager; the record still holds the level, and a Refresh
// once there is one passes it on.
void AudioPanelScript::SetMusicVolume(float volume) {
    if (MusicManager::instance) MusicManager::instance->SetMusicVolume(volume);
}

void AudioPanelScript::SetSoundsVolume(float volume) {
    if (MusicManager::instance) MusicManager::instance->SetSoundsVolume(volume);
}

void AudioPanelScript::Init() {
    const SettingsPanelScript& settings = Settings();
    settings.MusicSlider->keyStep = settings.SoundSlider->keyStep = volumeChangeStep;
    settings.MusicSlider->onValueChanged.Add(*this, [this](float level) { changeMusicVolume(level); });
    settings.SoundSlider->onValueChanged.Add(*this, [this](float level) { changeSoundsVolume(level); });
    // The step starts from the recorded volume at the time of the touch, so touches add up: 0.5
    // becomes 0.6, then 0.7.
    Bind(settings.MusicDecreaseButton, [this] { changeMusicVolume(Stepped(Record().musicVol, -1)); });
    Bind(settings.MusicIncreaseButton, [this] { changeMusicVolume(Stepped(Record().musicVol, 1)); });
    Bind(settings.SoundDecreaseButton, [this] { changeSoundsVolume(Stepped(Record().soundVol, -1)); });
    Bind(settings.SoundIncreaseButton, [this] { changeSoundsVolume(Stepped(Record().soundVol, 1)); });
    // A second handler on the same buttons, so that a touch clicks but a slider move does not.
    for (const auto& button : {settings.MusicDecreaseButton, settings.MusicIncreaseButton,
                               settings.SoundDecreaseButton, settings.SoundIncreaseButton})
        Bind(button, MusicManager::PlayClick);
}

void AudioPanelScript::Refresh() {
    changeMusicVolume(Record().musicVol);
    changeSoundsVolume(Record().soundVol);
}

// Clamped, so a step up from 0.95 gives 1 and a step down from 0.05 gives 0.
float AudioPanelScript::Stepped(float volume, float direction) const {
    return Clamp01(volume + direction * volumeChangeStep);
}

void AudioPanelScript::changeMusicVolume(float level) {
    Record().musicVol = level;
    SetMusicVolume(level);
    // Silently, because this also runs from the slider's own onValueChanged and must not set it
    // off again.
    Settings().MusicSlider->SetValueSilently(level);
    SetPercent(Settings().MusicSliderText, level);
}

void AudioPanelScript::changeSoundsVolume(float level) {
    Record().soundVol = level;
    SetSoundsVolume(level);
    Settings().SoundSlider->SetValueSilently(level);
    SetPercent(Settings().SoundSliderText, level);
}

}  // namespace vantoro
