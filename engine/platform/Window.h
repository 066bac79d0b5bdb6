#pragma once

#include <cstdint>
#include <memory>

#include "engine/Engine.h"
#include "engine/platform/Display.h"

namespace vantoro {

/// SDL's lifetime, and the window with its GL context when there is video. The game uses Display.
class Window {
public:
    explicit Window(const EngineOptions& options);
    ~Window();
    static Window& Current();

    void OnEvent(const SDL_Event& event);
    void Present();
    void Resize(PixelSize size);
    void SetFullScreen(bool on);
    /// Whether a person can see it.
    bool OnDesktop() const { return video == Video::Window; }
    SDL_Window* Native() const { return native.get(); }
    /// What the platform's window events name it by: 0 without a window.
    std::uint32_t Id() const;

    PixelSize pixels;  ///< What GL draws to.
    PixelSize points;  ///< What SDL reports pointers in; less than `pixels` on a dense screen.
    Vec2 resolutionShare{1, 1};
    bool fullScreen = false, verticalSync = false, cursorVisible = true;
    ScreenTurn turn = ScreenTurn::LandscapeLeft;

private:
    struct Library {
        explicit Library(Video video);
        ~Library();
    };

    void Open(PixelSize size);
    void ReadSize();
    void SetSize(PixelSize inPixels, PixelSize inPoints);

    Video video;
    std::string title;
    PixelSize windowed;  // The size to return to from full screen.
    Library library;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> native;
    std::unique_ptr<void, void (*)(void*)> context;
};

}  // namespace vantoro
