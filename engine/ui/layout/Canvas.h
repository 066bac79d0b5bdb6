#pragma once

#include "engine/ui/UiElement.h"
#include "engine/ui/draw/UiShape.h"

namespace vantoro {

enum class CanvasMode {
    Overlay,        ///< Drawn last, over the finished picture.
    ThroughCamera,  ///< Drawn before the main camera's image effects, which then touch it too.
};

/// The root of an interface, as large as the screen. A canvas under another only gives its part of the
/// tree a sorting order of its own.
class Canvas : public UiElement {
public:
    /// Higher orders are drawn later and hit first. Within one order, later siblings are in front.
    int sortingOrder = 0;
    CanvasMode mode = CanvasMode::Overlay;
    /// How far in front of the camera it stands: of two canvases of one order, the nearer is in front.
    float planeDistance = 100;
    /// Drawn round the control that has the focus, this far outside it and with the control's corners.
    UiShape focusRing{.fill = kClear, .border = kWhite, .borderWidth = 3};
    float focusRingGap = 5;

    /// The outermost canvas: this one, unless it is under another.
    const Canvas& Root() const;

    void OnEnable() override;
    void Adjust(Placement& placement) override { placement.canvas = this; }
};

}  // namespace vantoro
