#include "engine/Engine.h"

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/audio/AudioSystem.h"
#include "engine/base/Clock.h"
#include "engine/base/MainThread.h"
#include "engine/base/Time.h"
#include "engine/camera/CameraBrain.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Window.h"
#include "engine/render/Rendering.h"
#include "engine/scene/RoutineRunner.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"
#include "engine/ui/Ui.h"

namespace vantoro {
namespace {

Engine* current = nullptr;

/// Frames a second while the window is not in front: enough to load, follow the window and redraw it.
constexpr int kBackgroundFrameRate = 20;

/// What the event says of whether the player can see the window and has its keyboard. Closing the window
/// counts as hiding it, so that there is a last chance to save. Only the events of the window now open count:
/// one closed after its successor opened, as an offscreen surface is when it changes size, reports itself
/// hidden last.
void Follow(const SDL_Event& event, Uint32 windowId, bool& shown, bool& focused) {
    switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_WILLENTERBACKGROUND: shown = false; return;
        case SDL_APP_DIDENTERFOREGROUND: shown = true; return;
        case SDL_WINDOWEVENT: break;
        default: return;
    }
    if (event.window.windowID != windowId) return;
    switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: shown = false; return;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: shown = true; return;
        case SDL_WINDOWEVENT_FOCUS_LOST: focused = false; return;
        // Giving it the keyboard also brings a window up from wherever it was.
        case SDL_WINDOWEVENT_FOCUS_GAINED: focused = shown = true; return;
        default: return;
    }
}

/// When the display is lost, its library says so and calls exit() in the middle of a frame. Statics must not
/// be taken apart under the live engine then, and a thread's own objects are the first to go.
struct LostDisplayGuard {
    ~LostDisplayGuard() {
        if (current) std::_Exit(EXIT_FAILURE);
    }
};

}  // namespace

Engine::Engine(EngineOptions engineOptions) : options(std::move(engineOptions)) {
    if (current) throw std::logic_error("There is an engine already");
    Clock::Reset();
    if (options.seed) Random::SupplySeeds(*options.seed);
    window = std::make_unique<Window>(options);
    current = this;
    try {
        MakeSystems();
    } catch (...) {
        ShutDown();
        throw;
    }
}

void Engine::MakeSystems() {
    systems.push_back(Input::MakeSystem());

    // Physics.
    systems.push_back(Physics::MakeSystem());

    systems.push_back(CameraBrain::MakeSystem());

    systems.push_back(Ui::MakeSystem());

    systems.push_back(std::make_unique<AudioSystem>(options.audioDevice));

    // Drawing.
    systems.push_back(Rendering::MakeSystem());
}

Engine::~Engine() { ShutDown(); }

void Engine::ShutDown() {
    Scene::ShutDown();
    MainThread::Clear();
    while (!systems.empty()) systems.pop_back();
    current = nullptr;
}

Engine& Engine::Current() {
    if (!current) throw std::logic_error("There is no engine");
    return *current;
}

bool Engine::Exists() { return current != nullptr; }

void Engine::Run(bool (*done)()) {
    thread_local const LostDisplayGuard guard;
    using WallClock = std::chrono::steady_clock;
    auto last = WallClock::now(), due = last;
    while (!quitting) {
        const auto now = WallClock::now();
        Frame(std::chrono::duration<double>(now - last).count());
        last = now;
        if (done && done()) return;

        const int rate = inBackground ? kBackgroundFrameRate : targetFrameRate;
        if (rate <= 0) continue;
        // Deadlines follow each other evenly, but a late frame is not made up for.
        due = std::max(due + std::chrono::nanoseconds(1'000'000'000 / rate), WallClock::now());
        std::this_thread::sleep_until(due);
    }
}

void Engine::Frame(double seconds) {
    PumpEvents();
    Clock::BeginFrame(seconds, Stopped());
    for (const auto& system : systems) system->AfterEvents();

    MainThread::RunDue();
    Scene::AdvanceLoads();
    Scheduler::Current().RunFirstFrames();
    RunPhysicsSteps();
    RunUpdates();
    Draw();
}

void Engine::PumpEvents() {
    for (const auto& system : systems) system->BeforeEvents();
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) Quit();
        FollowWindow(event);
        window->OnEvent(event);
        for (const auto& system : systems) system->OnEvent(event);
    }
    window->AfterEvents();
}

/// A game that is not in front stops, as another window has the player's eyes or keys.
void Engine::FollowWindow(const SDL_Event& event) {
    const bool wasStopped = Stopped();
    Follow(event, window->Id(), windowShown, windowFocused);
    inBackground = !windowShown || !windowFocused;
    if (Stopped() == wasStopped) return;
    for (const auto& system : systems) system->OnStop(Stopped());
    Scene::RaiseApplicationPause(Stopped());
}

void Engine::RunPhysicsSteps() {
    for (const auto& system : systems) system->BeforePhysicsSteps();
    while (Clock::BeginPhysicsStep()) {
        Scheduler::Current().RunPhysicsStep(Time::kPhysicsStep);
        for (const auto& system : systems) system->Simulate(Time::kPhysicsStep);
        Clock::EndPhysicsStep();
    }
    for (const auto& system : systems) system->AfterPhysicsSteps();
}

void Engine::RunUpdates() {
    Scheduler::Current().RunUpdates(Time::Delta());
    RoutineRunner::Current().ResumeDue();
    Scheduler::Current().RunLateUpdates(Time::Delta());
    Scene::FinishDestruction();
    for (const auto& system : systems) system->AfterUpdates(Time::Delta());
}

/// A window that cannot be seen is not drawn, though one behind others is.
void Engine::Draw() {
    if (!drawing || options.video == Video::None || !windowShown) return;
    for (const auto& system : systems) system->Draw();
    window->Present();
}

}  // namespace vantoro
