/*
 * Times the game's frames during a driven run and the crash after it, and judges them against
 * frames in which almost nothing is drawn. The order matters: the shader cache, the game, its
 * effects, a moment on the menu, and only then the run, whose texture takes the display's size at
 * that point. The targets for time are ratios, to the empty frame or to the median, so that they
 * do not hang on one machine's speed.
 */
#include <SDL.h>
#include <fmt/core.h>

#include "benchmarks/Benchmarks.h"
#include "benchmarks/Figures.h"
#include "benchmarks/LaunchedGame.h"
#include "core/GCtrl.h"
#include "core/record/Global.h"
#include "engine/render/gl/Device.h"
#include "engine/render/resources/RenderTexture.h"
#include "presentation/styles/CameraEffectsScript.h"
#include "tests/drive/driver/Driver.h"
#include "tests/drive/run/Allocations.h"
#include "tests/support/Menus.h"

namespace vantoro::Benchmarks {
namespace {

/// The least that a game drawing through a texture does: clear its colour and depth, copy it, present.
void DrawEmptyFrame(const std::shared_ptr<RenderTexture>& picture) {
    Device& device = Device::Current();
    device.TakeOver();
    device.DrawInto(picture.get());
    device.ClearDepth();
    device.ClearColor(kBlack);
    Rendering::Copy(picture, nullptr);
    SDL_GL_SwapWindow(Display::NativeWindow());
    // LaunchedGame::Frame ends with the same call, so both kinds of frame are timed to the same
    // point.
    Rendering::Finish();
}

void TurnEffectsOff(GCtrl& game) {
    game.global->visualStyleIndex = game.global->antialiasing = 0;
    game.global->bloom = game.global->chromaticAberration = false;
    game.SetBloom();
    game.SetChromaticAberration();
    game.cameraEffectsScript->CheckArtStyle();
}

/// A driven run and the crash that ends it. The game's frames and empty ones take turns, so that both meet
/// the same load on the machine.
class TimedRun {
public:
    TimedRun(LaunchedGame& game, const Settings& settings) : game(game), settings(settings) {
        // Outside the samples, so that whatever only a first empty frame costs does not count.
        DrawEmptyFrame(picture);
        Menus::StartInfiniteRun();
    }

    void Drive() {
        Driver driver;
        for (int frame = 0; frame < settings.frames && game.Playing(); ++frame) {
            // Before the clock starts, so the driver's own work is not measured.
            driver.BeforeFrame(kFrame);
            frames.Add(TimeFrame());
            // With 360 frames or fewer, none is steady and the sum stays 0.
            if (frame >= kSettlingFrames) steadyAllocations += allocations;
            triangles = std::max(triangles, Rendering::Statistics().triangles);
            emptyFrames.Add(MillisecondsOf([&] { DrawEmptyFrame(picture); }));
        }
    }

    void Crash() {
        constexpr int kLongestWait = 1800, kAftermath = 120;
        // The driver is gone by now. These frames count towards the slowest one and the shaders
        // compiled, but not towards the median or percentile. The wait is 30 seconds of game time
        // at most, and the aftermath 2.
        for (int frame = 0; frame < kLongestWait && game.Playing(); ++frame) TimeFrame();
        for (int frame = 0; frame < kAftermath; ++frame) TimeFrame();
    }

    void Report(double mostEmptyFrames) const {
        const double median = frames.Median();
        Figure::Show("median frame", median, "ms");
        Figure::Show("median empty frame", emptyFrames.Median(), "ms");
        // A median of 4.5 ms over an empty 2 ms costs 2.25, within a limit of 3 but not of 1.6.
        Figure::AtMost(mostEmptyFrames, "cost of a frame", median / emptyFrames.Median(), "empty frames");
        Figure::AtMost(1.5, "99th percentile", frames.Percentile(99) / median, "medians");
        Figure::Show("the same of empty frames (the machine's noise)",
                     emptyFrames.Percentile(99) / emptyFrames.Median(), "medians");
        Figure::Show("slowest frame, the crash included", slowest / median, "medians");
        Figure::AtMost(0, "shaders compiled in play", compiled, "");
        Figure::AtMost(0, "allocations in steady play", static_cast<double>(steadyAllocations), "in all");
        Figure::Show("most triangles", triangles, "");
    }

private:
    double TimeFrame() {
        const std::int64_t before = AllocationCount();
        const double time = MillisecondsOf([&] { game.Frame(); });
        // Taken before the trace prints, so that its allocations are left out.
        allocations = AllocationCount() - before;
        slowest = std::max(slowest, time);
        compiled += Rendering::Statistics().shadersCompiled;
        if (settings.trace)
            fmt::print(stderr, "{:.2f} ms, {} allocations, {} triangles{}\n", time, allocations,
                       Rendering::Statistics().triangles, game.Playing() ? "" : ", lost");
        return time;
    }

    LaunchedGame& game;
    const Settings& settings;
    const std::shared_ptr<RenderTexture> picture = RenderTexture::Create({Display::Size(), true});
    Samples frames, emptyFrames;
    double slowest = 0;
    std::int64_t allocations = 0, steadyAllocations = 0;  // In the last frame, and in all steady ones.
    int triangles = 0, compiled = 0;
};

void TimeLook(const Settings& settings, bool plain, double mostEmptyFrames) {
    // Made before the game, so that the driver finds the folder when the engine starts, and
    // destroyed after it.
    const EmptyShaderCache cache;
    LaunchedGame game(settings.engine);
    if (plain) TurnEffectsOff(*GCtrl::instance);
    game.Linger();
    TimedRun run(game, settings);
    run.Drive();
    run.Crash();
    run.Report(mostEmptyFrames);
}

}  // namespace

void DefaultLook(const Settings& settings) { TimeLook(settings, false, 3); }
void PlainLook(const Settings& settings) { TimeLook(settings, true, 1.6); }

}  // namespace vantoro::Benchmarks
