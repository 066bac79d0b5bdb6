#pragma once

#include <vector>

#include "services/ServiceScreen.h"

namespace vantoro {

class Button;
class Label;
class UiImage;
class UiRect;

/// The local service's video: a few seconds of the game's own card, with a countdown.
class VideoCard : public ServiceScreen {
public:
    /// Raised once, when the countdown ends.
    Event<> watched;

    float seconds = 5;
    Ref<Label> countdownText;
    Ref<UiRect> progress;
    Ref<SceneObject> whileWatching, afterWatching;
    Ref<Button> continueButton;
    /// They rush from the top of their parent, the horizon, towards the viewer.
    std::vector<Ref<UiImage>> roadLines;

    void OnUpdate(float deltaTime) override;

private:
    void MoveRoad();
    void CountDown();

    float elapsed = 0;
};

}  // namespace vantoro
