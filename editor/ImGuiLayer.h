#pragma once

#include <array>
#include <utility>

#include "engine/System.h"

namespace vantoro {

/// Runs Dear ImGui inside the engine's frame. Without GL the panels still work, and are just not drawn.
class ImGuiLayer : public System {
public:
    ImGuiLayer();
    ~ImGuiLayer() override;

    void OnEvent(const SDL_Event& event) override;
    void AfterUpdates(float deltaTime) override;
    void Draw() override;

private:
    /// A press counts for one frame even when it is released within that frame.
    struct Switch {
        bool held = false, pressed = false;

        void Set(bool down) { pressed |= held = down; }
        bool Take() { return std::exchange(pressed, false) || held; }
    };

    /// Lays out this frame's panels.
    virtual void Describe() = 0;
    void FeedInput();

    std::array<Switch, 3> buttons;
    std::array<Switch, 512> keys;  // By scancode.
};

}  // namespace vantoro
