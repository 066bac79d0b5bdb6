#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/System.h"

namespace vantoro {

class Window;

enum class Video {
    None,       ///< No GL at all: meshes, materials and textures exist, but nothing is drawn.
    Offscreen,  ///< Draws without a display.
    Window,
};

struct EngineOptions {
    std::string company, product;  ///< They name the window and the data folder.
    Video video = Video::None;
    int width = 1280, height = 720;  ///< The window's, and what it returns to from full screen.
    /// Opens covering its display, as if SetFullScreen had been called before the first frame.
    bool fullScreen = false;
    int leastWidth = 1, leastHeight = 1;  ///< Nobody can make the window smaller.
    bool phone = false;        ///< Behave as a phone: the mouse is a finger, and the window can turn.
    bool audioDevice = false;  ///< Without one, sound advances on the clock.
    /// A game stops while its window is not in front: its clock stands, input is dropped and it is silent.
    /// A desktop tool works on beside other windows.
    bool stopsInBackground = true;
    std::optional<std::int64_t> seed;  ///< Makes every random number repeatable.
    std::string dataFolder;            ///< Replaces the user's own. It must end in a separator.
};

/// Owns the subsystems and the scenes, and runs frames. There is one at a time.
class Engine {
public:
    /// Throws FatalError when there is no usable display or GL.
    explicit Engine(EngineOptions options);
    ~Engine();
    static Engine& Current();
    static bool Exists();

    /// Runs frames on the wall clock until Quit, or until `done` says so after one of them.
    void Run(bool (*done)() = nullptr);
    /// Runs one frame, `seconds` after the last. A stopped program's frame reads events, loads, runs routines
    /// and draws, but its game clock stands.
    void Frame(double seconds);

    void Quit() { quitting = true; }
    bool Quitting() const { return quitting; }
    /// While the window is minimised, hidden or without the keyboard, or the phone shows another app.
    bool InBackground() const { return inBackground; }
    /// In the background, for a program that stops there.
    bool Stopped() const { return inBackground && options.stopsInBackground; }
    const EngineOptions& Options() const { return options; }
    /// For a program's own additions to the frame. It runs after the engine's systems.
    void AddSystem(std::unique_ptr<System> system) { systems.push_back(std::move(system)); }

    int targetFrameRate = 0;  ///< Run's limit; 0 is none.
    bool drawing = true;      ///< Off, frames skip drawing even though there is a GL context.

private:
    void MakeSystems();
    void ShutDown();
    void PumpEvents();
    void FollowWindow(const SDL_Event& event);
    void RunPhysicsSteps();
    void RunUpdates();
    void Draw();

    EngineOptions options;
    std::unique_ptr<Window> window;
    std::vector<std::unique_ptr<System>> systems;
    bool quitting = false, inBackground = false;
    bool windowShown = true, windowFocused = true;  // Until the platform says otherwise.
};

}  // namespace vantoro
