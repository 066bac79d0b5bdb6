#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Event.h"
#include "engine/math/Vec.h"

namespace vantoro {

class Data;

/// Something the player can do, bound to device controls. It follows whichever of them is furthest from rest.
class Action {
public:
    explicit Action(const Data& description);

    const std::string& Name() const { return name; }
    /// A button or a single axis is in x.
    Vec2 Value() const { return value; }
    /// Whether it was performed in this frame.
    bool Triggered() const { return triggered; }

    /// Leaving rest starts and performs it, each further change of a value action performs it again, and
    /// coming to rest, or being disabled, cancels it.
    Event<const Action&> started, performed, cancelled;

private:
    friend class ActionMap;
    struct Binding {
        Vec2 (*read)();
        bool axisDeadZone;
    };

    Vec2 ReadBindings() const;
    void MoveTo(Vec2 next);

    std::string name;
    std::vector<Binding> bindings;
    Vec2 value;
    bool isButton, triggered = false;
};

/// Actions that are switched on and off together.
class ActionMap {
public:
    explicit ActionMap(const Data& description);

    const std::string& Name() const { return name; }
    /// Throws FatalError when there is none of that name.
    Action& Find(std::string_view actionName);
    std::vector<Action>& Actions() { return actions; }

    bool Enabled() const { return enabled; }
    void Enable() { enabled = true; }
    void Disable();
    /// The engine's side: reads the devices and raises the events.
    void Poll();

private:
    std::string name;
    std::vector<Action> actions;
    bool enabled = false;
};

/// Action maps read from JSON. While the document lives, its enabled maps follow the devices.
///
///   {"maps": [{"name", "actions": [{"name", "kind": "value" | "button",
///                                   "bindings": [{"control", "axisDeadZone": false}]}]}]}
class ActionDocument : public Object {
public:
    explicit ActionDocument(const Data& description);

    /// Throws FatalError when there is none of that name.
    ActionMap& Find(std::string_view mapName);
    bool Contains(const Action& action);
    void Enable();
    void Disable();

    /// The engine's side, once a frame.
    static void PollAll();

private:
    std::vector<ActionMap> maps;
};

}  // namespace vantoro
