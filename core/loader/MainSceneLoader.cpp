#include "core/loader/MainSceneLoader.h"

#include <algorithm>

#include "engine/base/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"

namespace vantoro {

Routine MainSceneLoader::LoadMainScene() {
    const auto load = Scenes::LoadInBackground(kMainSceneName);
    load->allowActivation = false;
    while (load->progress < SceneLoad::kBuilt) {
        SetProgressIndication(load->progress);
        co_await NextFrame();
    }
    SetProgressIndication(1);

    // On the real clock, so that loading ends while the window is away; capped as the game clock is, so that
    // a stall does not skip the fade.
    while (imageFade->color.a < 1) {
        const float seconds = std::min(Time::RealDelta(), Time::kLongestFrame);
        imageFade->color.a = Clamp01(imageFade->color.a + seconds / TimeForFadeIntoBlack);
        co_await NextFrame();
    }
    load->completed.Add([] { Scenes::Unload(kLoaderSceneName); });
    load->allowActivation = true;
}

void MainSceneLoader::SetProgressIndication(float progress) {
    if (progressText) progressText->SetText(std::to_string(RoundToInt(progress * 100)) + "%");
    if (progressBarRT) progressBarRT->size.x = Lerp(minWidth, maxWidth, progress);
    if (MoveObject && InitialPositionTransform && FinalPositionTransform)
        MoveObject->transform.SetPosition(Lerp(InitialPositionTransform->transform.Position(),
                                               FinalPositionTransform->transform.Position(), progress));
}

}  // namespace vantoro
