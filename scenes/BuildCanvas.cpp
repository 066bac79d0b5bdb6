/*
 * Creates the root interface canvas with its focus ring and scaler, then places the toast box on
 * it.
 */
#include "core/GCtrl.h"
#include "core/Layers.h"
#include "core/Toast.h"
#include "engine/ui/layout/Canvas.h"
#include "engine/ui/layout/CanvasScaler.h"
#include "scenes/MainScene.h"
#include "scenes/widgets/Looks.h"
#include "scenes/widgets/Widgets.h"

namespace vantoro {
namespace {

void BuildToast(Canvas& canvas) {
    constexpr float kBelowTopButtons = 112;  // Where it hides a heading at worst, and no main button.
    UiRect& box = Widgets::Plate(canvas, "Toast").Place(Anchor::kTop, {0, -kBelowTopButtons});
    box.keepInside = 2 * Metrics::kMargin;
    SceneObject& object = box.GetObject();
    // A canvas of its own gives the toast a sorting order apart from the canvas it sits on.
    object.Add<Canvas>().sortingOrder = 100;
    object.Get<LayoutGroup>()->padding = {36, 20};

    UiShape& shape = object.Get<UiImage>()->shape = Looks::PanelShape();
    // Both ends of the fill get the same alpha, or the box would fade across. PanelShape must
    // supply a fillEnd, as it is dereferenced here.
    shape.fill.a = shape.fillEnd->a = 0.98f;
    shape.border = Palette::kAccent;
    shape.chamfer = 16;
    object.Add<Toast>().text = Widgets::Paragraph(box, "Text");
}

}  // namespace

void BuildCanvas(GCtrl& game) {
    SceneObject& root = SceneObject::Create("Canvas");
    root.layer = Layers::kInterface;
    root.Add<UiRect>();
    game.UICanvas = root.Add<Canvas>();
    game.UICanvas->focusRing = Looks::FocusRing();
    game.canvasScaler = root.Add<CanvasScaler>();
    // Comes last because it dereferences UICanvas, which is set above.
    BuildToast(*game.UICanvas);
}

}  // namespace vantoro
