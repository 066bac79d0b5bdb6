#pragma once

#include <string>

namespace vantoro {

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

}  // namespace vantoro
