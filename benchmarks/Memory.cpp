/*
 * Measures the peak memory of a run and its crash twice, in separate processes, since a peak never
 * falls and the second figure would include the first. Both share one shader cache, which the
 * first run fills.
 */
#include "benchmarks/Benchmarks.h"
#include "benchmarks/Figures.h"
#include "benchmarks/LaunchedGame.h"
#include "benchmarks/Process.h"
#include "tests/drive/driver/Driver.h"
#include "tests/support/Menus.h"

namespace vantoro::Benchmarks {
namespace {

/// Draws only some of the frames, which fills memory as much and takes far less time.
void DriveAndCrash(LaunchedGame& game) {
    constexpr int kDrivenFrames = 3600, kIdleFrames = 1800, kDrawnEvery = 20;
    const auto frame = [&](int index) {
        // Of 3600 driven frames, 180 are drawn.
        Engine::Current().drawing = index % kDrawnEvery == 0;
        game.Frame();
    };
    Menus::StartInfiniteRun();
    {
        // The driver ends with this block, and the idle frames go on without it.
        Driver driver;
        for (int i = 0; i < kDrivenFrames; ++i) {
            driver.BeforeFrame(kFrame);
            frame(i);
        }
    }
    for (int i = 0; i < kIdleFrames; ++i) frame(i);
}

double PeakInPlay(const Settings& settings) {
    LaunchedGame game(settings.engine);
    game.Linger();
    DriveAndCrash(game);
    return PeakResidentMebibytes();
}

}  // namespace

void Memory(const Settings& settings) {
    constexpr double kTarget = 160;
    // Set before the forks, so that both children inherit it.
    const EmptyShaderCache cache;
    InOwnProcess(
        [&] { Figure::AtMost(kTarget, "after the very first launch", PeakInPlay(settings), "MiB"); });
    InOwnProcess(
        [&] { Figure::AtMost(kTarget, "with the driver's shader cache", PeakInPlay(settings), "MiB"); });
}

}  // namespace vantoro::Benchmarks
