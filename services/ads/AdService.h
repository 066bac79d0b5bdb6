#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace vantoro {

struct AdRequest {
    std::string testDevice;
    std::map<std::string, std::string> extras;
    // The consent, as each of the two mediation partners takes it.
    bool firstPartnerConsent = false;
    bool secondPartnerConsentRequired = false;
    std::string secondPartnerConsent;
};

/// A service may call these from any thread.
struct VideoNotifications {
    std::function<void()> loaded;
    std::function<void(std::string message)> failedToLoad;
    std::function<void()> opening;
    std::function<void(std::string message)> failedToShow;
    std::function<void(std::string type, double amount)> earnedReward;
    std::function<void()> closed;
};

/// Is loaded once and shown once.
class RewardedVideo {
public:
    virtual ~RewardedVideo() = default;

    virtual void Load(const AdRequest& request) = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
};

/// An advertising service.
class AdService {
public:
    virtual ~AdService() = default;

    virtual void Initialize(const std::string& applicationId) = 0;
    virtual bool InTestMode() const = 0;
    virtual std::shared_ptr<RewardedVideo> CreateRewardedVideo(const std::string& unitId,
                                                               VideoNotifications notifications) = 0;
};

}  // namespace vantoro
