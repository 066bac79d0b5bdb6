#include "screens/ScreenType.h"

#include "core/EnumNames.h"

namespace vantoro {

std::string NameOf(ScreenType screen) {
    return NameAmong(
        screen,
        {"MainMenuScreen", "TutorialScreen", "PlayScreen", "SettingsScreen", "AboutScreen",
         "PlayPausedScreen", "ChooseGameModeScreen", "ChooseInfiniteGameModeScreen", "ChooseTrackLevelScreen",
         "InfiniteDefeatScreen", "TrackSuccessFailScreen", "ConsentPersonalizedAdsScreen", "WorkshopScreen",
         "PaintScreen", "FailedToLoadSettingsScreen"});
}

}  // namespace vantoro
