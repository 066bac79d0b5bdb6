#pragma once

#include "services/ads/AdService.h"

namespace vantoro {

class VideoCard;

/// Advertising without a network: its only video is the game's own card.
class LocalAdService : public AdService {
public:
    static constexpr float kLoadSeconds = 1.5f;

    /// `openCard` puts a new card on the screen.
    explicit LocalAdService(std::function<VideoCard&()> openCard) : openCard(std::move(openCard)) {}

    void Initialize(const std::string&) override { initialized = true; }
    bool InTestMode() const override { return false; }
    std::shared_ptr<RewardedVideo> CreateRewardedVideo(const std::string& unitId,
                                                       VideoNotifications notifications) override;

private:
    class Video;

    std::function<VideoCard&()> openCard;
    bool initialized = false;
};

}  // namespace vantoro
