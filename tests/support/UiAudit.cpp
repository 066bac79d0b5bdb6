/*
 * Checks the laid-out interface and describes each fault in a line of text. AuditInterface passes
 * one list through the checks of texts, places and reach, and an empty list means that none found
 * anything. Labels are compared only with labels and controls only with controls, so a button's
 * caption does not count as overlapping its button. FindLabel and PointOn help a test to find and
 * press what is shown.
 */
#include "tests/support/UiAudit.h"

#include <algorithm>
#include <set>

#include "engine/ui/Label.h"
#include "engine/ui/Ui.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Slider.h"

namespace vantoro {
namespace {

constexpr float kTolerance = 1;  // Canvas units.

using Faults = std::vector<std::string>;

template <class T>
std::vector<T*> Visible() {
    // Clipping is not looked at here, so elements that are scrolled away are returned too. The
    // cast also accepts derived types: asking for Selectable yields buttons and sliders.
    std::vector<T*> found;
    for (const UiRect* rect : Ui::Layout())
        for (UiElement* element : rect->elements)
            if (auto* match = dynamic_cast<T*>(element); match && rect->placement.alpha > 0)
                found.push_back(match);
    return found;
}

std::vector<Label*> VisibleLabels() {
    auto labels = Visible<Label>();
    std::erase_if(labels, [](const Label* label) { return label->Text().empty() || label->color.a <= 0; });
    return labels;
}

std::string PathOf(const SceneObject& object) {
    return object.Parent() ? PathOf(*object.Parent()) + "/" + object.name : object.name;
}

std::string NameOf(const UiElement& element) {
    const auto* label = dynamic_cast<const Label*>(&element);
    return PathOf(element.GetObject()) + (label ? " \"" + label->Text() + "\"" : "");
}

/// For a label, without the leading above and below its letters.
Area InkOf(const UiElement& element) {
    const auto* label = dynamic_cast<const Label*>(&element);
    if (!label) return element.Rect().placement.area;
    const Area text = label->TextArea();
    // Takes a fifth of the font size from both the top and the bottom, but no more than a fifth of
    // the text's height. Size 30 in a text 36 high loses 6 at each end; in one 20 high it loses 4,
    // so the area can never turn inside out.
    const Vec2 leading{0, std::min(0.2f * label->fontSize, 0.2f * text.Size().y)};
    return {text.min + leading, text.max - leading};
}

bool IsCutOff(const UiElement& element) {
    const Placement& placement = element.Rect().placement;
    const Area ink = InkOf(element);
    const Area room = placement.clip.Grown(kTolerance);
    const bool sideways = ink.min.x < room.min.x || ink.max.x > room.max.x;
    // Scrolling can reveal what is above or below, so only the view's height matters: it must show
    // the whole element or 80 units of it, whichever is less. An element 120 high passes in a view
    // of 80, one 40 high in a view of 40.
    if (placement.scrollView) return sideways || placement.clip.Size().y < std::min(ink.Size().y, 80.f);
    return sideways || ink.min.y < room.min.y || ink.max.y > room.max.y;
}

bool Overlap(const UiElement& a, const UiElement& b) {
    const Placement &first = a.Rect().placement, &second = b.Rect().placement;
    // A toast or a dialog is meant to cover what is behind it.
    if (first.canvas != second.canvas || first.behindModal != second.behindModal) return false;
    Area both = InkOf(a).Within(InkOf(b));
    // Rows scrolled out of a list still have areas beyond it, which may lie over controls outside.
    // Only the parts that both clips let through count then. Within one view everything moves
    // together, so whole areas are compared.
    if (first.scrollView != second.scrollView) both = both.Within(first.clip).Within(second.clip);
    // Shrinking the shared area forgives elements that merely touch.
    return !both.Grown(-kTolerance).Empty();
}

template <class T>
void AuditPlaces(const std::vector<T*>& elements, Faults& faults) {
    for (auto element = elements.begin(); element != elements.end(); ++element) {
        if (IsCutOff(**element)) faults.push_back(NameOf(**element) + " is cut off");
        // Looking only at earlier elements reports each pair once and never compares an element
        // with itself.
        for (auto other = elements.begin(); other != element; ++other)
            if (Overlap(**element, **other))
                faults.push_back(NameOf(**element) + " overlaps " + NameOf(**other));
    }
}

void AuditTexts(Faults& faults) {
    for (const Label* label : VisibleLabels()) {
        const auto holds = [&](const char* text) { return label->Text().find(text) != std::string::npos; };
        if (label->Overflows()) faults.push_back(NameOf(*label) + " does not fit");
        if (label->LacksGlyphs()) faults.push_back(NameOf(*label) + " lacks a glyph");
        if (holds("STR_") || holds("LOCALIZATION_") || holds("{0}"))
            faults.push_back(NameOf(*label) + " is a marker");
    }
}

// Follows the navigation in depth and collects each control it meets. A control already in the set
// ends that branch, which is what stops the recursion where neighbours lead back to each other.
void Explore(const Selectable* control, std::set<const Selectable*>& reached) {
    if (!control || !reached.insert(control).second) return;
    const bool usesSideways = dynamic_cast<const Slider*>(control);
    for (const Vec2 direction : {Vec2{0, 1}, Vec2{0, -1}, Vec2{-1, 0}, Vec2{1, 0}})
        if (direction.x == 0 || !usesSideways) Explore(Ui::Neighbour(*control, direction), reached);
}

void AuditReach(Faults& faults) {
    auto controls = Visible<Selectable>();
    std::erase_if(controls,
                  [](const Selectable* control) { return !control->navigable || !control->WasUsable(); });
    if (controls.empty()) return;
    std::set<const Selectable*> reached;
    // Starts at the focus if it is on one of these controls, otherwise at the first of them, as
    // when nothing is selected.
    Explore(std::ranges::count(controls, Ui::Selected()) ? Ui::Selected() : controls.front(), reached);
    for (const Selectable* control : controls)
        if (!reached.contains(control)) faults.push_back(NameOf(*control) + " cannot be reached");
}

}  // namespace

std::vector<std::string> AuditInterface() {
    Faults faults;
    AuditTexts(faults);
    AuditPlaces(VisibleLabels(), faults);
    AuditPlaces(Visible<Selectable>(), faults);
    AuditReach(faults);
    return faults;
}

// An empty text is found in every label, so it gives the first visible one.
Label* FindLabel(std::string_view text) {
    for (Label* label : VisibleLabels())
        if (label->Text().find(text) != std::string::npos) return label;
    return nullptr;
}

Vec2 PointOn(const UiElement& element) {
    // A scroll view is not scrolled to reach itself.
    if (auto* view = element.GetObject().GetInParents<ScrollView>(); view && view != &element) {
        Ui::Layout();
        const float below = view->Rect().placement.area.Centre().y - element.Rect().placement.area.Centre().y;
        // A larger offset moves the content up. With the view's middle at 300 and the element's at
        // 100, the offset grows by 200.
        view->SetOffset(view->Offset() + below);
    }
    return element.Rect().ScreenArea().Centre();
}

}  // namespace vantoro
