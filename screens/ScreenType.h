#pragma once

#include <string>

namespace vantoro {

enum class GameMode;

enum class ScreenType {
    MainMenuScreen,
    TutorialScreen,
    PlayScreen,
    SettingsScreen,
    AboutScreen,
    PlayPausedScreen,
    ChooseGameModeScreen,
    ChooseInfiniteGameModeScreen,
    ChooseTrackLevelScreen,
    InfiniteDefeatScreen,
    TrackSuccessFailScreen,
    ConsentPersonalizedAdsScreen,
    WorkshopScreen,
    PaintScreen,
    FailedToLoadSettingsScreen,
};

/// Also the screen's title in analytics.
std::string NameOf(ScreenType screen);

// Where a mode's runs are chosen, and where they end. An unknown mode throws NotImplementedError.
ScreenType ChoiceScreenOf(GameMode mode);
ScreenType ResultScreenOf(GameMode mode);

}  // namespace vantoro
