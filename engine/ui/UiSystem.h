#pragma once

#include "engine/System.h"
#include "engine/render/Rendering.h"
#include "engine/ui/Ui.h"
#include "engine/ui/draw/Painter.h"
#include "engine/ui/events/Focus.h"
#include "engine/ui/events/PointerRouter.h"
#include "engine/ui/layout/UiTree.h"

namespace vantoro {

/// The interface's part of the frame, and the state behind the Ui functions. For the toolkit only.
class UiSystem : public System, public Overlay {
public:
    UiSystem();
    ~UiSystem() override;
    static UiSystem& Current();

    void AfterEvents() override;
    bool BeforeImageEffects() const override { return tree.ThroughCamera(); }
    void DrawOverlay(PixelSize size) override;

    UiTree tree;
    Focus focus{tree};
    PointerRouter pointers{tree, focus};
    HanStyle hanStyle = HanStyle::Japanese;

private:
    void PaintFocusRing(const Selectable& control);

    Painter painter;
    float lastPictureTime = 0;
};

}  // namespace vantoro
