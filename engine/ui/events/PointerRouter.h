#pragma once

#include <vector>

#include "engine/ui/UiElement.h"

namespace vantoro {

class Focus;
class UiTree;

/// Hands the mouse's and the fingers' presses, drags and releases to the elements under them.
class PointerRouter {
public:
    PointerRouter(UiTree& tree, Focus& focus) : tree(tree), focus(focus) {}

    void ReadInput();
    /// Finds what the mouse is over, as of the last layout.
    void UpdateHover();

    bool IsPressing(const UiElement& element) const;
    bool IsOver(const UiElement& element) const { return hovered == &element; }

private:
    struct Press {
        int id;
        Ref<UiElement> element;
        PointerEvent event;
        bool dragging = false;
    };

    void ReadMouse();
    void ReadWheel();
    void Begin(int id, Vec2 position, bool isTouch);
    void Move(int id, Vec2 position);
    void End(int id, Vec2 position);
    void StartDrag(Press& press);
    Press* Find(int id);
    UiElement* ElementAt(Vec2 position) const;

    UiTree& tree;
    Focus& focus;
    std::vector<Press> presses;
    Ref<UiElement> hovered;
    Vec2 lastMousePosition;
    bool mouseInUse = false;
};

}  // namespace vantoro
