/*
 * Turns device readings into named actions with events. Control names are resolved to plain
 * functions when the JSON is read, so polling needs no lookup by name. PollAll visits the
 * documents that still exist, each enabled map reads its actions, and MoveTo compares the new
 * value with the old one to decide which events to raise. The shared document list holds
 * references that may go dead; they are skipped in polling and removed when another document is
 * created.
 */
#include "engine/input/Actions.h"

#include <algorithm>
#include <utility>

#include "engine/assets/Data.h"
#include "engine/input/Gamepads.h"

namespace vantoro {
namespace {

template <auto kButton>
Vec2 ReadButton() {
    // The type of kButton selects the overload of Held, which gives gamepad and mouse buttons the
    // same signature as sticks.
    return {Input::Held(kButton) ? 1.f : 0.f, 0};
}

constexpr std::pair<std::string_view, Vec2 (*)()> kControls[] = {
    {"gamepad/south", ReadButton<GamepadButton::South>},
    {"gamepad/east", ReadButton<GamepadButton::East>},
    {"gamepad/dpadLeft", ReadButton<GamepadButton::DpadLeft>},
    {"gamepad/dpadRight", ReadButton<GamepadButton::DpadRight>},
    {"gamepad/leftShoulder", ReadButton<GamepadButton::LeftShoulder>},
    {"gamepad/rightShoulder", ReadButton<GamepadButton::RightShoulder>},
    {"gamepad/leftStick", Input::LeftStick},
    {"gamepad/rightStick", Input::RightStick},
    {"mouse/left", ReadButton<MouseButton::Left>},
    {"mouse/middle", ReadButton<MouseButton::Middle>},
    {"mouse/right", ReadButton<MouseButton::Right>},
    {"mouse/position", Input::MousePosition},
    {"mouse/wheel", Input::Wheel},
};

auto ControlNamed(const Data& name) {
    for (const auto& [known, read] : kControls)
        if (known == name.As<std::string>()) return read;
    name.Fail("is not the name of a control");
}

/// So that a stick pushed nearly straight along one axis reads nothing on the other.
Vec2 WithoutSmallAxes(Vec2 value) {
    // With a dead zone of 0.15, (0.98, 0.1) becomes (0.98, 0).
    const auto kept = [](float axis) { return std::abs(axis) < kDeadZone ? 0 : axis; };
    return {kept(value.x), kept(value.y)};
}

template <class Item>
Item& Named(std::vector<Item>& items, std::string_view name, std::string_view kind) {
    const auto found = std::ranges::find(items, name, &Item::Name);
    if (found == items.end())
        throw FatalError("There is no input " + std::string(kind) + " " + std::string(name));
    return *found;
}

std::vector<Ref<ActionDocument>> documents;

}  // namespace

// Any kind other than "button" makes a value action.
Action::Action(const Data& description)
    : name(description["name"].As<std::string>()),
      isButton(description["kind"].As<std::string>() == "button") {
    for (const Data& binding : description["bindings"].Items())
        bindings.push_back({ControlNamed(binding["control"]), binding.Or("axisDeadZone", false)});
}

Vec2 Action::ReadBindings() const {
    Vec2 furthest;
    for (const Binding& binding : bindings) {
        const Vec2 read = binding.axisDeadZone ? WithoutSmallAxes(binding.read()) : binding.read();
        // Only a strictly longer reading replaces the one before, so the earlier binding wins a
        // tie.
        if (read.SqrLength() > furthest.SqrLength()) furthest = read;
    }
    return furthest;
}

void Action::MoveTo(Vec2 next) {
    // Cleared on every poll, so a button that stays down is triggered for one poll only.
    triggered = false;
    if (next == value) return;
    // The new value is stored before any event, so listeners that ask for Value get it. Going from
    // 0 to 0.4 and then 0.7, a value action performs twice and a button once.
    const bool wasAtRest = std::exchange(value, next) == Vec2{};
    if (next == Vec2{}) return cancelled.Invoke(*this);
    if (wasAtRest) started.Invoke(*this);
    triggered = wasAtRest || !isButton;
    if (triggered) performed.Invoke(*this);
}

ActionMap::ActionMap(const Data& description) : name(description["name"].As<std::string>()) {
    for (const Data& action : description["actions"].Items()) actions.emplace_back(action);
}

Action& ActionMap::Find(std::string_view actionName) { return Named(actions, actionName, "action"); }

void ActionMap::Disable() {
    // Actions away from rest raise cancelled here; those already at rest stay silent.
    enabled = false;
    for (Action& action : actions) action.MoveTo({});
}

void ActionMap::Poll() {
    for (Action& action : actions)
        if (enabled) action.MoveTo(action.ReadBindings());
}

ActionDocument::ActionDocument(const Data& description) {
    for (const Data& map : description["maps"].Items()) maps.emplace_back(map);
    std::erase_if(documents, [](const auto& document) { return !document; });
    documents.push_back(this);
}

ActionMap& ActionDocument::Find(std::string_view mapName) { return Named(maps, mapName, "action map"); }

bool ActionDocument::Contains(const Action& action) {
    for (ActionMap& map : maps)
        for (const Action& own : map.Actions())
            if (&own == &action) return true;
    return false;
}

void ActionDocument::Enable() { std::ranges::for_each(maps, &ActionMap::Enable); }

void ActionDocument::Disable() { std::ranges::for_each(maps, &ActionMap::Disable); }

void ActionDocument::PollAll() {
    // A listener may create a document and make the vector grow, which would invalidate the
    // iterators of a range-based loop.
    for (std::size_t i = 0; i < documents.size(); ++i)
        if (documents[i]) std::ranges::for_each(documents[i]->maps, &ActionMap::Poll);
}

}  // namespace vantoro
