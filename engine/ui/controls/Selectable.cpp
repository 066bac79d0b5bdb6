/*
 * Decides whether a control can be used and which colours it shows. Usability joins its own flags
 * with the placement inherited at the last layout. Animate picks the wanted colours from the state
 * and eases the shown ones towards them, then hands them to the face, icon and label that are set.
 */
#include "engine/ui/controls/Selectable.h"

#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/layout/CanvasGroup.h"

namespace vantoro {
namespace {

constexpr float kEasingRate = 22;  // Per second.

ControlColors Blend(const ControlColors& from, const ControlColors& to, float t) {
    return {Lerp(from.fill, to.fill, t), Lerp(from.fillEnd, to.fillEnd, t), Lerp(from.border, to.border, t),
            Lerp(from.glow, to.glow, t), Lerp(from.content, to.content, t)};
}

void Colour(UiShape& shape, const ControlColors& colors) {
    shape.fill = colors.fill;
    shape.fillEnd = colors.fillEnd;
    shape.border = colors.border;
    shape.glow = colors.glow;
}

}  // namespace

void Selectable::Select() { UiSystem::Current().focus.Select(this); }

bool Selectable::IsSelected() const { return UiSystem::Current().focus.Selected() == this; }

bool Selectable::IsUsable() const {
    // Refreshes the placement that WasUsable reads, so the answer reflects changes made since the
    // last layout.
    UiSystem::Current().tree.Layout();
    return WasUsable();
}

bool Selectable::WasUsable() const { return WouldBeUsable() && !Rect().placement.appearing; }

bool Selectable::IsAppearing() const {
    UiSystem::Current().tree.Layout();
    return WouldBeUsable() && Rect().placement.appearing;
}

// Leaves out the fading in, which is what tells WasUsable and IsAppearing apart.
bool Selectable::WouldBeUsable() const {
    const Placement& placement = Rect().placement;
    return IsLive() && interactable && placement.interactable && !placement.behindModal;
}

void Selectable::OnEnable() {
    UiElement::OnEnable();
    // The next Animate then starts in the wanted colours instead of easing from those it had when
    // hidden.
    shown.reset();
}

void Selectable::Adjust(Placement&) {
    if (tick) tick->alpha = chosen;
}

const ControlColors& Selectable::WantedColors() const {
    // The order ranks the states: disabled beats pressed, and pressed beats chosen and focused.
    // Being behind a modal group does not count, so such a control keeps its usual colours.
    if (!interactable || !Rect().placement.interactable) return look->disabled;
    const UiSystem& ui = UiSystem::Current();
    if (ui.pointers.IsPressing(*this) || ui.focus.IsPressing(*this)) return look->pressed;
    const bool focused = ui.pointers.IsOver(*this) || ui.focus.Shown() == this;
    if (chosen) return focused ? look->chosenFocused : look->chosen;
    return focused ? look->focused : look->normal;
}

void Selectable::Animate(float seconds) {
    if (!look) return;
    // A frame of 0.05 seconds closes about two thirds of the gap, since 1 - exp(-1.1) is 0.67.
    // With nothing shown yet, the step of 1 lands on the wanted colours at once.
    const float step = shown ? 1 - std::exp(-kEasingRate * seconds) : 1;
    shown = Blend(shown.value_or(ControlColors{}), WantedColors(), step);
    if (face) Colour(face->shape, *shown);
    if (icon) icon->shape.fill = shown->content;
    if (label) label->color = shown->content;
}

}  // namespace vantoro
