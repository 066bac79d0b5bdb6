#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Vec.h"

namespace vantoro {

class Selectable;
class UiTree;

/// The control that keys and gamepads act on. A focus whose control has gone finds the nearest other.
class Focus {
public:
    explicit Focus(UiTree& tree);

    void ReadInput();

    /// A control that is still fading in takes the focus once it can be seen; until then none has it.
    void Select(Selectable* control);
    /// A press moves the focus too, but hides it until a key or a gamepad is used again.
    void FollowPointer(Selectable* pressed);

    Selectable* Selected() const;
    /// The selected control if it is to look focused, as of the last layout.
    Selectable* Shown() const;
    bool IsPressing(const Selectable& control) const { return submitting == &control; }
    bool MovedThisFrame() const { return moved; }

private:
    void ReadDirection();
    void ReadSubmit();
    void Move(Vec2 direction);
    void Watch();
    void Recover();
    void MoveTo(Selectable* control);
    void TakeAwaited();

    UiTree& tree;
    Ref<Selectable> selected, submitting, awaited;
    Vec2 lastPlace;  // As shares of the screen.
    bool visible, moved = false;
    Vec2 heldDirection;
    float nextRepeat = 0, nextWatch = 0, lastSeen = 0;  // Real times.
};

}  // namespace vantoro
