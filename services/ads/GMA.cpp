/*
 * Runs the cycle of a rewarded video: load, show, reward, and load the next. Each video is created
 * with callbacks that are carried to the main thread, where the handlers update the flags. When no
 * video is ready, those flags tell a load in progress from one that failed or a video already
 * used. A closed video starts the next load, a failed load a limited number of retries, and a
 * reward raises the event of the type last requested.
 */
#include "services/ads/GMA.h"

#include "core/EnumNames.h"
#include "core/GCtrl.h"
#include "core/Toast.h"
#include "core/record/Global.h"
#include "core/text/L.h"
#include "engine/base/Log.h"
#include "engine/base/MainThread.h"
#include "services/ads/AdService.h"
#include "services/analytics/Analytics.h"

namespace vantoro {
namespace {

constexpr float kDebugToastSeconds = 5;

void TellPlayer(std::string_view message) { Toast::Show(message, 3, 1, true); }
void Report(const std::string& detail) { Analytics::gaLogEvent("RewardVideo", detail, 1); }

/// A call for any thread, which runs `handler` on the main thread if `ads` still lives then.
template <class... Args>
std::function<void(Args...)> OnMainThread(Ref<GMA> ads, void (GMA::*handler)(Args...)) {
    // The arguments are captured by value, since the service's own call may have returned before
    // the posted closure runs.
    return [=](Args... args) {
        MainThread::Post([=] {
            if (ads) (*ads.*handler)(args...);
        });
    };
}

}  // namespace

// The names stand in the order of the enumerators, and a new type needs its name at the same
// position.
std::string NameOf(RewardedAdType type) { return NameAmong(type, {"Revive", "GetDiamonds"}); }

void GMA::Init() {
    // Comes before the first load: a LocalAdService video takes over the service's state when it
    // is created, and would fail to load if that were earlier.
    service->Initialize(adApplicationId);
    CreateAndLoadRewardedAd(false);
}

void GMA::CreateAndLoadRewardedAd(bool automatic) {
    // A requested load starts the count afresh. With a maximum of 3, the first two failures give
    // counts of 1 and 2 and load again; the third gives 3 and stops, after three loads in all.
    automaticLoadTryAttempts = automatic ? automaticLoadTryAttempts + 1 : 0;
    if (automatic && automaticLoadTryAttempts >= maxAutomaticLoadTryAttempts) return;
    rewardedAd = service->CreateRewardedVideo(adRewardUnitId, Notifications());
    failedToLoadRewardInterstitial = showedLoadedReward = false;
    rewardedAd->Load(CreateAdRequest());
}

AdRequest GMA::CreateAdRequest() const {
    const bool consent = GCtrl::instance->global->consentPersonalizedAds;
    Log::Info("Ad test mode: {}", service->InTestMode());
    AdRequest request{.testDevice = smartTestDeviceID,
                      .firstPartnerConsent = consent,
                      .secondPartnerConsentRequired = true,
                      .secondPartnerConsent = consent ? "1" : "0"};
    // LocalAdService looks for the presence of this key and not its value, so with consent it is
    // left out altogether.
    if (!consent) request.extras["npa"] = "1";
    return request;
}

bool GMA::ShowRewardedAd(RewardedAdType adType) {
    if (rewardedAd && rewardedAd->IsLoaded()) return ShowLoadedVideo(adType);
    // An automatic retry clears the failure flag, so it is still set here only when the retries
    // have run out. A fresh round then begins, with its count at 0.
    if (failedToLoadRewardInterstitial || showedLoadedReward) {
        CreateAndLoadRewardedAd(false);
        TellPlayer(L::failedToLoad);
    } else {
        TellPlayer(L::stillLoading);
        Report("Cannot show - still loading");
    }
    return false;
}

bool GMA::ShowLoadedVideo(RewardedAdType adType) {
    // Recorded before the video starts, as HandleUserEarnedReward() chooses its event by it.
    rewardedAdType = adType;
    try {
        rewardedAd->Show();
    } catch (const std::exception& e) {
        if (GCtrl::instance->isDebug)
            Toast::Show(fmt::format("Exception while showing reward video, e = {}", e.what()), 10, 1, true);
        Analytics::gaLogEvent("Exception while showing reward video", e.what(), 1);
        // A video that throws is replaced by a new load, and the caller learns from the false that
        // nothing started.
        CreateAndLoadRewardedAd(false);
        return false;
    }
    Report("Show loaded type:" + NameOf(adType));
    showedLoadedReward = true;
    return true;
}

VideoNotifications GMA::Notifications() {
    return {
        .loaded = OnMainThread(this, &GMA::HandleRewardedAdLoaded),
        .failedToLoad = OnMainThread(this, &GMA::HandleRewardedAdFailedToLoad),
        .opening = OnMainThread(this, &GMA::HandleRewardedAdOpening),
        .failedToShow = OnMainThread(this, &GMA::HandleRewardedAdFailedToShow),
        .earnedReward = OnMainThread(this, &GMA::HandleUserEarnedReward),
        .closed = OnMainThread(this, &GMA::HandleRewardedAdClosed),
    };
}

void GMA::HandleRewardedAdLoaded() {
    Log::Info("HandleRewardedAdLoaded event received");
    failedToLoadRewardInterstitial = showedLoadedReward = false;
}

void GMA::HandleRewardedAdFailedToLoad(std::string message) {
    Log::Info("HandleRewardedAdFailedToLoad event received with message: {}", message);
    failedToLoadRewardInterstitial = true;
    Toast::ShowAppendInDebug("Reward video Failed to load: " + message, kDebugToastSeconds, true);
    Report("FailedLoading" + message);
    CreateAndLoadRewardedAd(true);
}

void GMA::HandleRewardedAdOpening() { Log::Info("HandleRewardedAdOpening"); }

void GMA::HandleRewardedAdFailedToShow(std::string message) {
    Log::Info("HandleRewardedAdFailedToShow event received with message: {}", message);
    Toast::ShowAppendInDebug("Reward video Failed to show: " + message, kDebugToastSeconds, true);
    Report("FailedToShow" + message);
    // No load starts here. ShowLoadedVideo() has left showedLoadedReward set, so the next request
    // begins one if the video no longer counts as loaded.
    OnShowVideoAdFailed.Invoke();
}

void GMA::HandleRewardedAdClosed() {
    Log::Info("HandleRewardedAdClosed");
    // Not an automatic retry, so the next video has its full number of attempts.
    CreateAndLoadRewardedAd(false);
}

void GMA::HandleUserEarnedReward(std::string type, double amount) {
    const int wholeAmount = RoundToInt(static_cast<float>(amount));
    if (GCtrl::instance->isDebug) {
        Toast::ShowAppend("HandleRewardBasedVideoRewarded", kDebugToastSeconds, true);
        Log::Info("Reward type: {} amount: {} amountC: {}", type, amount, wholeAmount);
    }
    Analytics::gaLogEvent("HandleRewardBasedVideoRewarded", fmt::format("{} {}", type, amount), 1);
    // An amount of 0.4 rounds to 0 and raises no event, though it has been logged. The amount
    // serves only for this test and the logs: the events carry no value.
    if (wholeAmount <= 0) return;
    switch (rewardedAdType) {
        case RewardedAdType::GetDiamonds: return OnSuccesfulRewardGetDiamonds.Invoke();
        case RewardedAdType::Revive: return OnSuccesfulRewardRevive.Invoke();
    }
    // Both enumerators return above, so only a value outside the enum gets here.
    Log::Error("HandleUserEarnedReward not implemented rewardedAdType: {}", NameOf(rewardedAdType));
}

}  // namespace vantoro
