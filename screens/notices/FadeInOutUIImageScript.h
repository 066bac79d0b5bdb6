/*
 * Moves the image's alpha in a straight line from the initial to the final value over the given
 * time, then holds it there or destroys the object.
 */
#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/UiImage.h"

namespace vantoro {

/// Fades an image from one alpha to another, once.
class FadeInOutUIImageScript : public Component {
public:
    Ref<UiImage> image;
    float timeToFadeInS = 1;
    float InitialAlpha = 1, FinalAlpha = 0;
    bool DestroyOnEnd = false;

    void OnFirstFrame() override { image->color.a = InitialAlpha; }
    void OnUpdate(float deltaTime) override {
        const float change = FinalAlpha - InitialAlpha;
        float& alpha = image->color.a;
        alpha += change / timeToFadeInS * deltaTime;
        // The product turns positive once alpha has passed the end, in either direction. Fading
        // from 1 to 0, alpha 0.3 gives -0.3 and goes on, while -0.02 gives 0.02 and is set to 0.
        if ((alpha - FinalAlpha) * change <= 0) return;
        alpha = FinalAlpha;
        if (DestroyOnEnd) GetObject().Destroy();
    }
};

}  // namespace vantoro
