#pragma once

#include "engine/ui/layout/Canvas.h"
#include "engine/ui/layout/CanvasScaler.h"
#include "scenes/widgets/Widgets.h"
#include "tests/support/EngineFixture.h"

namespace vantoro {

/// An empty canvas on a screen of 1280 by 720, with a unit to the pixel.
class UiFixture : public EngineFixture {
protected:
    UiFixture() { MakeCanvas(); }

    void MakeCanvas() {
        SceneObject& root = SceneObject::Create("Canvas");
        canvas = root.Add<Canvas>();
        scaler = root.Add<CanvasScaler>();
        scaler->referenceResolution = {720, 720};
    }

    Ref<Canvas> canvas;
    Ref<CanvasScaler> scaler;
};

}  // namespace vantoro
