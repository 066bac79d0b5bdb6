/*
 * Stands in for an ad network with a timer and a card on the screen. A load ends when the timer
 * runs out, and showing the video uses that load up, opens a card and ties the card's events to
 * the caller's notifications.
 */
#include "services/ads/LocalAdService.h"

#include "engine/base/Log.h"
#include "engine/base/MainThread.h"
#include "services/ads/VideoCard.h"

namespace vantoro {

class LocalAdService::Video : public RewardedVideo, public Object {
public:
    // Copies what it needs and keeps no reference to the service. An Initialize() after this point
    // does not reach the video.
    Video(const LocalAdService& service, VideoNotifications notify)
        : openCard(service.openCard), serviceInitialized(service.initialized), notify(std::move(notify)) {}

    void Load(const AdRequest& request) override {
        Log::Info("Loading a {} video", request.extras.contains("npa") ? "non-personalised" : "personalised");
        // The Ref lets the timer find out whether the video still exists; one dropped meanwhile
        // sends no notification.
        MainThread::PostAfter(kLoadSeconds, [video = Ref<Video>(this)] {
            if (video) video->FinishLoading();
        });
    }

    bool IsLoaded() const override { return loaded; }

    void Show() override {
        // Clears the mark as it reads it, so a second call reports a failure and opens no second
        // card.
        if (!std::exchange(loaded, false)) return notify.failedToShow("No video is loaded");
        VideoCard& card = openCard();
        // Copies, as the card may outlive this video.
        card.watched.Add([earned = notify.earnedReward] { earned("Reward", 1); });
        card.closed.Add(notify.closed);
        notify.opening();
    }

private:
    void FinishLoading() {
        loaded = serviceInitialized;
        loaded ? notify.loaded() : notify.failedToLoad("The service is not initialised");
    }

    std::function<VideoCard&()> openCard;
    bool serviceInitialized, loaded = false;
    VideoNotifications notify;
};

std::shared_ptr<RewardedVideo> LocalAdService::CreateRewardedVideo(const std::string&,
                                                                   VideoNotifications notifications) {
    return std::make_shared<Video>(*this, std::move(notifications));
}

}  // namespace vantoro
