/*
 * Declares the row that applies a volume to the record, the player and the controls together.
 */
#pragma once

#include "screens/settings/SettingsRow.h"

namespace vantoro {

/// The volumes of music and sound, 0 to 1.
class AudioPanelScript : public SettingsRow {
public:
    static void SetMusicVolume(float volume);
    static void SetSoundsVolume(float volume);
    void changeMusicVolume(float level);
    void changeSoundsVolume(float level);

    // Init copies this into the sliders' keyStep, so a change after Init reaches only the buttons.
    float volumeChangeStep = 0.1f;

    void Init() override;
    void Refresh() override;

private:
    float Stepped(float volume, float direction) const;
};

}  // namespace vantoro
