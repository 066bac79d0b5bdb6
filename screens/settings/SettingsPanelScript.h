#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace vantoro {

class Button;
class ChooseInfiniteGameModePanelScript;
class GraphicsSettingsPanelScript;
class Label;
class PauseScreenPanelScript;
class ScrollView;
class SettingsRow;
class Slider;

/// The settings screen: holds the widgets of its rows, refreshes the rows, and saves when it is closed.
class SettingsPanelScript : public Component {
public:
    static inline Ref<SettingsPanelScript> instance;

    void Init();
    /// Re-applies the texts of this screen and of those that a change of language would otherwise miss.
    void SetStrings();
    /// Makes every row show what the record holds. The screen need not be open.
    void RefreshRows();
    /// Puts the pause button of a run in the corner that the record names.
    void SetBackButton();
    void SetGooglePlayGamesScreen();
    void Close();

    static void SetButtonChosenStyle(const Ref<Button>& button, bool chosen);
    static void SetCheckboxButtonChosenStyle(const Ref<Button>& button, bool chosen);

    void OnEnable() override;
    void OnFirstFrame() override;
    void OnApplicationPause(bool paused) override;

    /// Every row, and those among them that others call.
    std::vector<Ref<SettingsRow>> rows;
    Ref<GraphicsSettingsPanelScript> graphicsSettingsPanelScript;
    Ref<SettingsRow> googlePlayGamesPanelScript;

    Ref<PauseScreenPanelScript> pauseScreenPanelScript;
    Ref<ChooseInfiniteGameModePanelScript> chooseInfiniteGameModePanelScript;
    Ref<Button> PauseButton;
    Ref<ScrollView> scrollView;
    Ref<Label> SettingsText;

    // Shown on some builds only.
    Ref<SceneObject> ResolutionPanelObject, FullscreenPanelObject, orientationPanelObject,
        ControlsTouchTiltPanelObject, adConsentPanelObject;
    /// An empty column, for the games service to fill.
    Ref<SceneObject> GooglePlayGamesPanel;

    Ref<Label> LanguageText;
    Ref<Button> LanguageEnButton, LanguageRuButton, LanguageFrenchFranceButton, LanguageDeButton,
        LanguageJapaneseButton, LanguageChineseSimplifiedButton, LanguageSpanishSpainButton;

    Ref<Label> AudioText, MusicText, MusicSliderText, SoundText, SoundSliderText;
    Ref<Slider> MusicSlider, SoundSlider;
    Ref<Button> MusicDecreaseButton, MusicIncreaseButton, SoundDecreaseButton, SoundIncreaseButton;

    Ref<Label> GraphicsText, ResolutionText, ResolutionSliderText, AntialiasingText, AntialiasingValueText;
    Ref<Slider> ResolutionSlider;
    Ref<Button> ResolutionDecreaseButton, ResolutionIncreaseButton, AntialiasingDecreaseButton,
        AntialiasingIncreaseButton;
    Ref<Button> BloomButton, ChromaticAberrationButton, UIPostProcessingButton, FullscreenButton, VSyncButton,
        SnowButton;

    Ref<Label> OrientationText;
    Ref<Button> OrientationAutoButton, OrientationPortraitButton, OrientationPortraitUpsideDownButton,
        OrientationLandscapeLeftButton, OrientationLandscapeRightButton, OrientationAutoPortraitButton,
        OrientationAutoLandscapeButton;

    Ref<Label> ControlsText, PauseText;
    Ref<Button> ControlsNormalButton, ControlsInverseButton, ControlsTouchButton, ControlsTiltButton;
    Ref<Button> PauseBottomLeftButton, PauseBottomRightButton, PauseTopLeftButton, PauseTopRightButton;

    Ref<Button> PersonalizedAdsButton, PrivacyPolicyButton, DebugButton, CopyLogsToClipboardButton;

private:
    void HideOtherBuildsRows();

    float cameraZoomTemp = 0;  // As it was when the rows were last refreshed.
};

}  // namespace vantoro
