/*
 * Times the frames of a driven run against empty frames and prints how many empty ones a game
 * frame is worth. For each look, main has Bench start an engine of its own, pass through the menu
 * and begin a run, which Compare then measures. Compare keeps two Timings and fills them in turn,
 * and what it prints are their percentiles.
 */
#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <chrono>

#include "apps/CommandLine.h"
#include "core/GCtrl.h"
#include "core/record/Global.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/gl/Device.h"
#include "presentation/styles/CameraEffectsScript.h"
#include "tests/drive/driver/Driver.h"
#include "tests/support/Menus.h"
#include "tests/support/TempFolder.h"

namespace vantoro {
namespace {

// The game is told this step however long a frame really takes, so a slow machine does not get
// further in the run than a fast one.
constexpr float kFrame = 1.f / 60;

class Timings {
public:
    template <class Draw>
    void Measure(Draw draw) {
        const auto start = std::chrono::steady_clock::now();
        draw();
        // Counted in the time, as drawing calls can return before the graphics processor has done
        // their work.
        Rendering::Finish();
        const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - start;
        // Kept in order on insertion, so that Percentile can index directly. The clock has been
        // read by now, so the insertion is not timed.
        sorted.insert(std::ranges::upper_bound(sorted, taken.count()), taken.count());
    }
    // Rounds down to a measured value: of 1200 frames the median is at index 599 and the 99th
    // percentile at 1187. It needs at least one measurement, which the range of --frames ensures.
    double Percentile(int percent) const { return sorted[(sorted.size() - 1) * percent / 100]; }

private:
    std::vector<double> sorted;
};

/// Clear, copy, present.
void DrawEmptyFrame(const std::shared_ptr<RenderTexture>& picture) {
    Device& device = Device::Current();
    device.TakeOver();
    device.DrawInto(picture.get());
    device.ClearDepth();
    device.ClearColor(kBlack);
    Rendering::Copy(picture, nullptr);
    SDL_GL_SwapWindow(Display::NativeWindow());
}

void TurnEffectsOff(GCtrl& game) {
    game.global->visualStyleIndex = game.global->antialiasing = 0;
    game.global->bloom = game.global->chromaticAberration = false;
    game.SetBloom();
    game.SetChromaticAberration();
    game.cameraEffectsScript->CheckArtStyle();
}

/// The game's frames and empty ones take turns, so that both meet the same load on the machine.
void Compare(Engine& engine, const char* name, int frames) {
    Driver driver(true);
    const auto picture = RenderTexture::Create({Display::Size(), true});
    Timings game, empty;
    int triangles = 0, compiled = 0;
    for (int frame = 0; frame < frames; ++frame) {
        // Outside the measured call, so the driver's own work does not count as the game's.
        driver.BeforeFrame(kFrame);
        game.Measure([&] { engine.Frame(kFrame); });
        // Read before the empty frame is drawn, so that the figures are those of the game's frame.
        triangles = std::max(triangles, Rendering::Statistics().triangles);
        compiled += Rendering::Statistics().shadersCompiled;
        empty.Measure([&] { DrawEmptyFrame(picture); });
    }
    fmt::print(
        "{}: {:.2f} ms = {:.2f} empty frames of {:.2f} ms; 99th percentile {:.2f} times the median; "
        "at most {} triangles; {} shaders compiled\n",
        name, game.Percentile(50), game.Percentile(50) / empty.Percentile(50), empty.Percentile(50),
        game.Percentile(99) / game.Percentile(50), triangles, compiled);
}

void Bench(EngineOptions options, bool plain, int frames) {
    constexpr int kMenuFrames = 90;
    // Declared before the engine and so destroyed after it. A new folder for each look keeps the
    // first run's saved data out of the second.
    const TempFolder dataFolder;
    options.dataFolder = dataFolder.Path();
    Engine engine(options);
    Menus::OpenMainScene();
    // Otherwise presenting could wait for the display's refresh, and the times would show that
    // wait instead of the drawing.
    Display::SetVerticalSync(false);
    if (plain) TurnEffectsOff(*GCtrl::instance);
    for (int frame = 0; frame < kMenuFrames; ++frame) engine.Frame(kFrame);
    Display::SetFullScreen(false);
    Menus::StartInfiniteRun();
    Compare(engine, plain ? "style 0, effects off" : "default look", frames);
}

}  // namespace
}  // namespace vantoro

int main(int argc, char** argv) {
    using namespace vantoro;
    EngineOptions options{.product = "Vantoro", .seed = 1};
    bool window = false;
    int frames = 1200;
    CLI::App app("Times the frames of a driven run against empty ones.", "vantoro-bench-drawing");
    CommandLine::AddSizeOption(app, options);
    app.add_flag("--window", window, "Present to a real window, and not offscreen");
    app.add_option("--frames", frames, "For each look")->check(CLI::Range(1, 100000))->capture_default_str();

    return CommandLine::Run(app, argc, argv, [&] {
        // Set inside the callback, as the flag has its value only once the arguments are parsed.
        options.video = window ? Video::Window : Video::Offscreen;
        for (const bool plain : {false, true}) Bench(options, plain, frames);
    });
}
