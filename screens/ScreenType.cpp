/*
 * Turns screens into names, and game modes into the screens where their runs are chosen and where
 * they end. Both mode lookups go through one check, so a mode other than Infinity or Track throws
 * before a screen is picked.
 */
#include "screens/ScreenType.h"

#include "core/EnumNames.h"
#include "core/GameMode.h"
#include "engine/base/Errors.h"

namespace vantoro {
namespace {

bool IsTrack(GameMode mode) {
    if (mode != GameMode::Infinity && mode != GameMode::Track)
        throw NotImplementedError("gameMode:" + NameOf(mode));
    return mode == GameMode::Track;
}

}  // namespace

std::string NameOf(ScreenType screen) {
    // The names stand in the order of the enumerators, so a new screen goes into both lists at the
    // same place.
    return NameAmong(
        screen,
        {"MainMenuScreen", "TutorialScreen", "PlayScreen", "SettingsScreen", "AboutScreen",
         "PlayPausedScreen", "ChooseGameModeScreen", "ChooseInfiniteGameModeScreen", "ChooseTrackLevelScreen",
         "InfiniteDefeatScreen", "TrackSuccessFailScreen", "ConsentPersonalizedAdsScreen", "WorkshopScreen",
         "PaintScreen", "FailedToLoadSettingsScreen"});
}

ScreenType ChoiceScreenOf(GameMode mode) {
    return IsTrack(mode) ? ScreenType::ChooseTrackLevelScreen : ScreenType::ChooseInfiniteGameModeScreen;
}

ScreenType ResultScreenOf(GameMode mode) {
    return IsTrack(mode) ? ScreenType::TrackSuccessFailScreen : ScreenType::InfiniteDefeatScreen;
}

}  // namespace vantoro
