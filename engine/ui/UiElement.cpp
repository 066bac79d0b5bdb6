/*
 * Lists an element with its object's rectangle while it is enabled; the rectangle is looked up
 * once and remembered.
 */
#include "engine/ui/UiElement.h"

namespace vantoro {

UiRect& UiElement::Rect() const {
    if (!rect) rect = &GetObject().GetOrAdd<UiRect>();
    return *rect;
}

void UiElement::OnEnable() { Rect().elements.push_back(this); }

void UiElement::OnDisable() { std::erase(Rect().elements, this); }

}  // namespace vantoro
