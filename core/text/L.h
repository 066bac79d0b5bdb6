#pragma once

#include <string>
#include <string_view>

#include "core/text/Language.h"

/// Every text key. A KEYWORD is one that C++ reserves: its field takes a trailing underscore.
// clang-format off
#define VANTORO_TEXT_KEYS(KEY, KEYWORD) \
    KEY(settings) KEY(language) KEY(errorLoadingSettingsAppVersion) KEY(antialiasing) KEY(pause) \
    KEY(bottom) KEY(top) KEY(left) KEY(right) KEY(pleaseRateThisGame) KEY(rate) KEY(cancel) KEYWORD(auto) \
    KEY(portrait) KEY(portraitUpsideDown) KEY(landscapeLeft) KEY(landscapeRight) KEY(orientation) \
    KEY(failedLoadSettings) KEY(sound) KEY(music) KEY(usualControls) KEY(inverse) KEY(resolution) KEY(on) \
    KEY(off) KEY(winRTPortraitUpsDownToast) KEY(controls) KEY(tryAgain) KEY(createNewSettingsStr) \
    KEY(menu) KEY(resume) KEY(restart) KEY(copyAudioToClipboard) KEY(copiedToClipboard) KEY(privacyPolicy) \
    KEY(canIMonetizaVideos) KEY(createdBy) KEY(easy) KEY(normal) KEY(hard) KEY(extreme) KEY(zenModeHint) \
    KEY(standartModeHint) KEY(initialDifficultyHint) KEY(failedToLoad) KEY(stillLoading) KEY(kmShort) \
    KEY(hourShort) KEY(audio) KEY(cameraZoom) KEY(cameraDistance) KEY(touch) KEY(tilt) KEY(accelerometer) \
    KEY(graphics) KEY(bloom) KEY(chromaticAberration) KEY(snow) KEY(vSync) KEY(debug) KEY(zen) \
    KEY(standart) KEY(play) KEY(returnOnTrackIn) KEY(distance) KEY(bestToday) KEY(bestThisWeek) \
    KEY(bestThisMonth) KEY(bestOverall) KEY(endRun) KEY(secondShort) KEY(revive) KEY(initialDifficulty) \
    KEY(yes) KEY(no) KEY(personalizedAds) KEY(canWeUseYourData) KEY(thisAppMayServeAdsDescr) \
    KEY(youMayOptForNonPersAds) KEY(byPressingYesConfirmAds) KEY(youCanWithdrawConsentAnyTime) \
    KEY(continueStr) KEY(back) KEY(home) KEY(playAgain) KEY(needToAddAttributionLinks) KEY(withHelpOf) \
    KEY(CannotShowAchievementsNotLoggedIn) KEY(GooglePlaySignInFailed) KEY(GooglePlaySignedIn) \
    KEY(LoadedCloudSave) KEY(SavedToCloud) KEY(ErrorSavingToCloudPlaceholder) \
    KEY(ErrorLoadingDataIsNullOrEmpty) KEY(ErrorLoadingPlaceholder) KEY(SignIn) KEY(SignOut) \
    KEY(RequiredForAchievementsAndCloudSaves) KEY(CloudAutoSave) KEY(CloudAutoSaveHint) KEY(Achievements) \
    KEY(LoadCloudSave) KEY(OverwriteCloudSave) KEY(OverwriteCloudSaveHint) \
    KEY(CannotShowLeaderboardsNotLoggedIn) KEY(Leaderboards) KEY(hardSaveConfirmQuestion) KEY(result) \
    KEY(touchLeftRightSide) KEY(endurance) KEY(enduranceModeHint) KEY(copyLogsToClipboard) \
    KEY(vehicleBody) KEY(frontLights) KEY(tailLights) KEY(windows) KEY(defaultStr) KEY(notEnoughFunds) \
    KEY(paint) KEY(areYouSure) KEY(hue) KEY(saturation) KEY(brightness) KEY(collected) KEY(multiplier) \
    KEY(overall) KEY(visualStyle) KEY(uiPostProcessing) KEY(landscape) KEY(pressKeyToTurn) KEY(fullscreen) \
    KEY(rateGameToGetForFree) KEY(shadowQuality) KEY(tireSmokeQuality) KEY(qualityOff) KEY(qualityLow) \
    KEY(qualityMedium) KEY(qualityHigh) KEY(qualityUltra) KEY(uiSize) KEY(chapter) KEY(levelStr) \
    KEY(reward) KEY(time) KEY(previousBest) KEY(previousBestOverall) KEY(success) KEY(fail) KEY(infinite) \
    KEY(track) KEY(errorSavingPlaceholder)
// clang-format on

/// The game's texts in the chosen language, from assets/texts/: one field for each key, as in L::settings.
namespace vantoro::L {

#define VANTORO_FIELD(key) extern std::string key;
#define VANTORO_KEYWORD_FIELD(key) extern std::string key##_;
VANTORO_TEXT_KEYS(VANTORO_FIELD, VANTORO_KEYWORD_FIELD)
#undef VANTORO_FIELD
#undef VANTORO_KEYWORD_FIELD

extern bool initialized;
/// The name of the language last loaded.
extern std::string lang_initialized;

/// Loads a language and refills the fields. A failure is logged and leaves the fields as they were.
bool init(Language lang);
void initStaticStrings();
/// The key's text, or a marker that says what is missing.
std::string str(std::string_view name);
/// `placeholderText` with its "{0}" replaced.
std::string Fill(std::string placeholderText, std::string_view value);

// Debug exports.
std::string PrintAllStringNames();
std::string PrintAllStringsValues();

}  // namespace vantoro::L
