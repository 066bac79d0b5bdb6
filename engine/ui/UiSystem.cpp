/*
 * Joins the tree, focus, pointers and painter into one frame, and answers the static Ui functions
 * through the current system. Input is read after events. Drawing lays the tree out first, then
 * updates the hover, then animates and paints the rectangles in the order the layout gives. The
 * constructor registers the system as current and as the overlay, and the destructor clears both.
 */
#include "engine/ui/UiSystem.h"

#include "engine/base/Time.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/events/Navigation.h"
#include "engine/ui/layout/Canvas.h"

namespace vantoro {
namespace {

UiSystem* current = nullptr;

}  // namespace

UiSystem::UiSystem() {
    current = this;
    Rendering::SetOverlay(this);
}

UiSystem::~UiSystem() {
    Rendering::SetOverlay(nullptr);
    current = nullptr;
}

UiSystem& UiSystem::Current() {
    if (!current) throw std::logic_error("The interface is used without an engine");
    return *current;
}

void UiSystem::AfterEvents() {
    focus.ReadInput();
    pointers.ReadInput();
}

void UiSystem::DrawOverlay(PixelSize size) {
    const std::vector<UiRect*>& rects = tree.Layout();
    if (rects.empty()) return;
    // Stores the time of this picture while taking the last one. The early return above leaves it
    // alone, so the gap then counts towards the next picture that has rectangles.
    const float elapsed = Time::Real() - std::exchange(lastPictureTime, Time::Real());
    pointers.UpdateHover();
    const Selectable* focused = focus.Shown();
    painter.Begin(size);
    for (const UiRect* rect : rects) {
        // Comes before the painter's check, so elements go on easing on rectangles that are not
        // painted.
        for (UiElement* element : rect->elements) element->Animate(elapsed);
        if (!painter.MoveTo(rect->placement)) continue;
        for (UiElement* element : rect->elements) element->Paint(painter);
        // Painted straight after the control's own elements, so rectangles later in the list can
        // cover the ring.
        if (focused && rect == &focused->Rect()) PaintFocusRing(*focused);
    }
    painter.Flush();
}

void UiSystem::PaintFocusRing(const Selectable& control) {
    const Canvas& canvas = control.Rect().placement.canvas->Root();
    // A copy, so fitting the corners to this control leaves the canvas's own ring as it was.
    UiShape ring = canvas.focusRing;
    if (const auto* face = control.GetObject().Get<UiImage>()) {
        // A cut corner keeps its distance from the ring when the cut grows by this share of the gap.
        constexpr float kChamferGrowth = 0.586f;
        if (face->shape.chamfer > 0)
            ring.chamfer = face->shape.chamfer + canvas.focusRingGap * kChamferGrowth;
        // Keeps the two curves concentric: a radius of 8 with a gap of 4 gives the ring 12.
        if (face->shape.radius > 0) ring.radius = face->shape.radius + canvas.focusRingGap;
    }
    // Swings between 0.76 and 1, so the ring never fades away.
    const float breath = 0.88f + 0.12f * std::sin(5 * Time::Real());
    painter.DrawBox(control.Rect().placement.area.Grown(canvas.focusRingGap), ring, kWhite.WithAlpha(breath));
}

std::unique_ptr<System> Ui::MakeSystem() { return std::make_unique<UiSystem>(); }

const std::vector<UiRect*>& Ui::Layout() { return UiSystem::Current().tree.Layout(); }

UiRect* Ui::HitTest(Vec2 screenPoint) {
    Layout();
    return UiSystem::Current().tree.RectAt(screenPoint);
}

bool Ui::IsAppearing(const SceneObject& object) {
    const auto* rect = object.Get<UiRect>();
    // An inactive object could otherwise answer from an old placement.
    if (!rect || !object.ActiveInScene()) return false;
    Layout();
    return rect->placement.appearing;
}

Selectable* Ui::Selected() { return UiSystem::Current().focus.Selected(); }

void Ui::ClearSelection() { UiSystem::Current().focus.Select(nullptr); }

Selectable* Ui::Neighbour(const Selectable& from, Vec2 direction) {
    const std::vector<UiRect*>& rects = Layout();
    // Wrapping round is tried only when nothing lies in that direction.
    Selectable* next = Navigation::Next(rects, from, direction);
    return next ? next : Navigation::WrapAround(rects, from, direction);
}

void Ui::SetHanStyle(HanStyle style) {
    if (current) current->hanStyle = style;  // Texts can be loaded without an engine.
}

}  // namespace vantoro
