#pragma once

#include "engine/scene/Component.h"

namespace vantoro {

class Label;
class UiImage;
class UiRect;

inline constexpr char kLoaderSceneName[] = "IntroScene";
inline constexpr char kMainSceneName[] = "SampleScene";

/// Loads the main scene behind the loader scene, shows how far it is, and hands over under a fade.
class MainSceneLoader : public Component {
public:
    /// 0 to 1.
    void SetProgressIndication(float progress);

    // Each of these three displays may be left out.
    Ref<Label> progressText;
    Ref<UiRect> progressBarRT;
    Ref<SceneObject> MoveObject, InitialPositionTransform, FinalPositionTransform;
    float minWidth = 140, maxWidth = 3000;

    Ref<UiImage> imageFade;
    float TimeForFadeIntoBlack = 1;

    void OnFirstFrame() override { StartRoutine(LoadMainScene()); }

private:
    Routine LoadMainScene();
};

}  // namespace vantoro
