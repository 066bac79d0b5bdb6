#pragma once

#include <memory>
#include <string>

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace vantoro {

class AdService;
class RewardedVideo;
struct AdRequest;
struct VideoNotifications;

enum class RewardedAdType { Revive, GetDiamonds };
std::string NameOf(RewardedAdType type);

/// Keeps one rewarded video loaded, shows it on request and turns its reward into an event.
class GMA : public Component {
public:
    /// Needs the record, for the player's consent.
    void Init();
    /// Returns whether a video started. When none is ready the player is told why.
    bool ShowRewardedAd(RewardedAdType adType);
    void CreateAndLoadRewardedAd(bool automatic);
    AdRequest CreateAdRequest() const;

    Event<> OnShowVideoAdFailed, OnSuccesfulRewardRevive, OnSuccesfulRewardGetDiamonds;

    // Set by the scene.
    std::shared_ptr<AdService> service;
    std::string adApplicationId, adRewardUnitId, smartTestDeviceID;
    int maxAutomaticLoadTryAttempts = 3;

private:
    bool ShowLoadedVideo(RewardedAdType adType);
    VideoNotifications Notifications();
    void HandleRewardedAdLoaded();
    void HandleRewardedAdFailedToLoad(std::string message);
    void HandleRewardedAdOpening();
    void HandleRewardedAdFailedToShow(std::string message);
    void HandleUserEarnedReward(std::string type, double amount);
    void HandleRewardedAdClosed();

    std::shared_ptr<RewardedVideo> rewardedAd;
    RewardedAdType rewardedAdType = RewardedAdType::Revive;
    bool failedToLoadRewardInterstitial = false, showedLoadedReward = false;
    int automaticLoadTryAttempts = 0;
};

}  // namespace vantoro
