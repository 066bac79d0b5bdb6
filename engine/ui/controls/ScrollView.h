#pragma once

#include "engine/ui/UiElement.h"

namespace vantoro {

class CanvasGroup;

/// A window on a taller content, moved by the wheel, a drag or the focus. It prefers its content's height,
/// and scrolls when it is given less.
class ScrollView : public UiElement {
public:
    Ref<UiRect> content;  ///< A child.
    /// The scroll bar, optional: it shows only when needed, and the anchors of its thumb follow the view.
    Ref<CanvasGroup> bar;
    Ref<UiRect> thumb;

    /// From the top, in canvas units.
    float Offset() const { return offset; }
    void SetOffset(float value);
    /// Glides by that many units, positive towards the end. Returns whether there was anywhere to go.
    bool ScrollBy(float distance);
    /// Glides until this descendant is in view, with some of its surroundings.
    void Reveal(const UiRect& descendant);

    void OnUpdate(float deltaTime) override;
    float PreferredWidth() const override;
    float PreferredHeight(float width) const override;
    bool CanShrink() const override { return true; }
    bool Arrange(Placement& inherited) override;
    bool BlocksPointer() const override { return true; }
    bool TakesPointer() const override { return true; }
    bool KeepsDrag(const PointerEvent&) const override { return true; }
    void OnPointerDown(const PointerEvent& pointer) override;
    void OnPointerDrag(const PointerEvent& pointer) override;
    void OnPointerUp(const PointerEvent& pointer, bool inside) override;

private:
    void PlaceThumb(float viewHeight);

    float offset = 0, target = 0, range = 0;
    float dragSpeed = 0;  // Units a second.
    bool draggingThumb = false;
};

}  // namespace vantoro
