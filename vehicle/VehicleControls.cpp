/*
 * Loads the input actions from a JSON document and connects their events to callback interfaces.
 * The constructor parses the text, then each wrapper looks up its map's actions by name and pairs
 * them with member functions. SetCallbacks later uses those pairs to attach or detach a listener.
 */
#include "vehicle/VehicleControls.h"

#include "engine/assets/Data.h"

namespace vantoro {
namespace {

// The map and action names must match the strings looked up in the constructors below and in the
// header's accessors, so rename them together.
constexpr std::string_view kDocument = R"({"maps": [
  {"name": "Gameplay", "actions": [
    {"name": "LeftTurn", "kind": "value",
     "bindings": [{"control": "gamepad/dpadLeft"}, {"control": "gamepad/leftShoulder"}]},
    {"name": "RightTurn", "kind": "value",
     "bindings": [{"control": "gamepad/dpadRight"}, {"control": "gamepad/rightShoulder"}]},
    {"name": "Turn", "kind": "value",
     "bindings": [{"control": "gamepad/leftStick", "axisDeadZone": true},
                  {"control": "gamepad/rightStick", "axisDeadZone": true}]}]},
  {"name": "UI", "actions": [
    {"name": "Navigate", "kind": "value", "bindings": [{"control": "gamepad/leftStick"}]},
    {"name": "Submit", "kind": "button", "bindings": [{"control": "gamepad/south"}]},
    {"name": "Cancel", "kind": "button", "bindings": [{"control": "gamepad/east"}]},
    {"name": "Point", "kind": "value", "bindings": [{"control": "mouse/position"}]},
    {"name": "Click", "kind": "button", "bindings": [{"control": "mouse/left"}]},
    {"name": "ScrollWheel", "kind": "value", "bindings": [{"control": "mouse/wheel"}]},
    {"name": "MiddleClick", "kind": "value", "bindings": [{"control": "mouse/middle"}]},
    {"name": "RightClick", "kind": "value", "bindings": [{"control": "mouse/right"}]}]}]})";

}  // namespace

// Looks up each action once and keeps its address, so the map must outlive this object and its
// actions must stay where they are.
template <class Callbacks>
VehicleControls::NamedActions<Callbacks>::NamedActions(ActionMap& map, std::initializer_list<Entry> entries)
    : map(map) {
    for (const Entry& entry : entries) actions.emplace_back(&map.Find(entry.name), entry);
}

template <class Callbacks>
void VehicleControls::NamedActions<Callbacks>::SetCallbacks(Callbacks* instance) {
    // All three phases of an action go to the same callback, which has to tell them apart from the
    // action it receives.
    for (const auto& [action, entry] : actions)
        for (auto* event : {&action->started, &action->performed, &action->cancelled}) {
            // Removing first keeps a second call from leaving two listeners, and is all that
            // happens for null. The binding holds a bare pointer, so pass null before the instance
            // is destroyed.
            event->Remove(*this);
            if (instance) event->Add(*this, std::bind_front(entry.callback, instance));
        }
}

// The template's bodies are in this source file, so each callback interface needs an explicit
// instantiation here for other sources to link against.
template class VehicleControls::NamedActions<VehicleControls::IGameplayActions>;
template class VehicleControls::NamedActions<VehicleControls::IUIActions>;

VehicleControls::GameplayActions::GameplayActions(ActionMap& map)
    : NamedActions(map, {{"LeftTurn", &IGameplayActions::OnLeftTurn},
                         {"RightTurn", &IGameplayActions::OnRightTurn},
                         {"Turn", &IGameplayActions::OnTurn}}) {}

VehicleControls::UIActions::UIActions(ActionMap& map)
    : NamedActions(map, {{"Navigate", &IUIActions::OnNavigate},
                         {"Submit", &IUIActions::OnSubmit},
                         {"Cancel", &IUIActions::OnCancel},
                         {"Point", &IUIActions::OnPoint},
                         {"Click", &IUIActions::OnClick},
                         {"ScrollWheel", &IUIActions::OnScrollWheel},
                         {"MiddleClick", &IUIActions::OnMiddleClick},
                         {"RightClick", &IUIActions::OnRightClick}}) {}

VehicleControls::VehicleControls() : VehicleControls(kDocument) {}

// The document is parsed before the wrappers are built, because they take their maps from it.
VehicleControls::VehicleControls(std::string_view text)
    : document(Data::Parse(text, "VehicleControls")),
      gameplay(document.Find("Gameplay")),
      ui(document.Find("UI")) {}

}  // namespace vantoro
