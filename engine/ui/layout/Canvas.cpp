/*
 * Finds the outermost canvas by climbing through the canvases above, and registers a canvas with
 * the UI tree when it is enabled.
 */
#include "engine/ui/layout/Canvas.h"

#include "engine/ui/UiSystem.h"

namespace vantoro {

const Canvas& Canvas::Root() const {
    const SceneObject* parent = GetObject().Parent();
    const Canvas* above = parent ? parent->GetInParents<Canvas>() : nullptr;
    return above ? above->Root() : *this;
}

void Canvas::OnEnable() {
    UiElement::OnEnable();
    UiSystem::Current().tree.Add(*this);
}

}  // namespace vantoro
