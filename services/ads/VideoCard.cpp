/*
 * Animates the road and counts down to the reward, both from the same elapsed time.
 */
#include "services/ads/VideoCard.h"

#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/controls/Button.h"

namespace vantoro {

void VideoCard::OnUpdate(float deltaTime) {
    elapsed += deltaTime;
    MoveRoad();
    // CountDown() hides this object when time is up, which keeps `watched` from being raised
    // again.
    if (whileWatching->ActiveSelf()) CountDown();
    ServiceScreen::OnUpdate(deltaTime);
}

void VideoCard::MoveRoad() {
    constexpr float kPassesPerSecond = 0.25f;
    float phase = elapsed * kPassesPerSecond;
    for (const Ref<UiImage>& line : roadLines) {
        const float nearness = Repeat(phase, 1);
        // The cube makes a line start slowly and then rush: nearness 0.5 puts it at 0.875, just
        // below the top, and 1 at the bottom.
        line->Rect().anchorMin.y = line->Rect().anchorMax.y = 1 - nearness * nearness * nearness;
        line->color.a = nearness;
        phase += 1 / static_cast<float>(roadLines.size());
    }
}

void VideoCard::CountDown() {
    // Rounded up, so 0.8 seconds left still reads 1.
    countdownText->SetText(std::to_string(static_cast<int>(std::ceil(seconds - elapsed))));
    progress->anchorMax.x = Clamp01(elapsed / seconds);
    if (elapsed < seconds) return;
    whileWatching->SetActive(false);
    afterWatching->SetActive(true);
    continueButton->Select();
    watched.Invoke();
}

}  // namespace vantoro
