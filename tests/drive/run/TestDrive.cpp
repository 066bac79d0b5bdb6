/*
 * Carries out one drive from launch to report. A vehicle or style is first saved by an engine of
 * its own, and the engine for the drive then starts from that record. Once the menus have led to a
 * run, Run repeats the same steps: the driver acts, one frame is played and timed, and the
 * readings are taken. Onlooker writes into the same report through a reference, while Run adds the
 * outcome and the averages after the last frame.
 */
#include "tests/drive/run/TestDrive.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <numeric>

#include "core/GCtrl.h"
#include "core/record/Global.h"
#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "engine/render/Rendering.h"
#include "presentation/styles/CameraEffectsScript.h"
#include "screens/ScreenCtrl.h"
#include "tests/drive/driver/Driver.h"
#include "tests/drive/run/Allocations.h"
#include "tests/drive/run/Onlooker.h"
#include "tests/support/Menus.h"
#include "tests/support/TempFolder.h"
#include "track/LevelController.h"
#include "track/LostCause.h"
#include "vehicle/HoverCarControlCustom3.h"
#include "vehicle/catalogue/VehicleManager.h"

namespace vantoro {
namespace {

// Takes its own copy, because sorting would lose the order of the frames.
DriveReport::FrameTimes Summarize(std::vector<float> times) {
    if (times.empty()) return {};
    std::ranges::sort(times);
    // Starting from 0.0 adds the floats up as doubles. Of 200 sorted times, the median is the one
    // at index 100 and p99 the one at 198. The index stays below the size, so a single time serves
    // for all four figures.
    return {std::accumulate(times.begin(), times.end(), 0.0) / times.size(), times[times.size() / 2],
            times[times.size() * 99 / 100], times.back()};
}

bool Draws(const DrivePlan& plan) { return plan.render || !plan.shotsFolder.empty(); }

std::unique_ptr<Engine> Launch(const DrivePlan& plan, const TempFolder& dataFolder, Video video) {
    EngineOptions options = plan.engine;
    options.video = video;
    options.seed = plan.seed;
    options.dataFolder = dataFolder.Path();
    auto engine = std::make_unique<Engine>(options);
    engine->drawing = false;
    Menus::OpenMainScene();
    return engine;
}

/// Leaves a record as an earlier visit would, with the vehicle and the style chosen.
void SaveChoices(const DrivePlan& plan, const TempFolder& dataFolder) {
    // This engine closes when the function returns, before the one for the drive is launched on
    // the same folder.
    const auto engine = Launch(plan, dataFolder, Video::None);
    const GCtrl& game = *GCtrl::instance;
    game.global->visualStyleIndex = plan.style.value_or(game.global->visualStyleIndex);
    if (plan.vehicle) {
        game.global->Owned(*plan.vehicle) = true;
        game.global->vehicleIndexChosen = game.vehicleManager->GetVehicleModelIndexInArray(*plan.vehicle);
    }
    Global::Save(game.global);
}

/// A player's shaders and meshes get ready while the loader and the menu show, and so must the driver's.
void WatchTheMenu(Engine& engine) {
    // Three quarters of a second at 60 frames a second.
    constexpr int kFrames = 45;
    engine.drawing = true;
    for (int frame = 0; frame < kFrames; ++frame) engine.Frame(1.0 / 60);
    engine.drawing = false;
}

void StartRun(const DrivePlan& plan) {
    const GCtrl& game = *GCtrl::instance;
    const auto& levels = game.levelController->GetLevelRoomSOCOllectionForChapter(0).levelRoomSOListWeighted;
    if (plan.level > std::ssize(levels))
        throw std::invalid_argument(fmt::format("There are only {} levels", levels.size()));
    // An empty optional compares as less than any number, so a plan without a style passes and
    // `*plan.style` is read only when it is there.
    if (plan.style > game.cameraEffectsScript->GetMaxArtStyleIndex())
        throw std::invalid_argument(fmt::format("There is no style {}", *plan.style));
    if (plan.vehicle && game.CurrentVehicleModel != *plan.vehicle)
        throw std::runtime_error("The game did not start with the saved vehicle");

    if (plan.mode == GameMode::Track)
        Menus::StartLevel(plan.level - 1, plan.difficulty);
    else
        Menus::StartInfiniteRun(plan.room ? InfinityMode::Zen : plan.infinityMode, plan.difficulty);
}

/// One run, from the moment it starts.
class Run {
public:
    // The onlooker belongs to the vehicle's object, and Run only refers to it. It is handed
    // `report` here, so `report` must be declared before it below.
    explicit Run(const DrivePlan& plan)
        : plan(plan),
          game(*GCtrl::instance),
          onlooker(game.hoverCarControlCustom3->GetObject().Add<Onlooker>(report, plan.trace)),
          driver(plan.steer) {
        if (plan.room) lastRoom = plan.room->Lay();
        if (!plan.shotsFolder.empty()) std::filesystem::create_directories(plan.shotsFolder);
    }
    // The component stays on the vehicle after this run, still referring to its report, so it is
    // switched off before the report is gone.
    ~Run() { onlooker.SetEnabled(false); }

    DriveReport Drive() {
        // The limit is counted in frames: 120 seconds at 60 a second are 7200, however long they
        // take to compute.
        for (int frames = RoundToInt(plan.seconds * plan.framesPerSecond); frames > 0 && !Ended(); --frames) {
            if (driver.BeforeFrame(1 / plan.framesPerSecond)) onlooker.Look(driver.Road());
            MeasureFrame();
            TakeReadings();
            // `shots` is both the number of the next picture and the second it is due. The first
            // is taken after the first frame, the next once a full second has been played.
            if (!plan.shotsFolder.empty() && report.seconds >= shots) SaveShot();
        }
        // When the time runs out first, the outcome stays "running".
        if (Ended()) report.outcome = Outcome();
        report.failedBatches = game.levelController->failedBatches;
        // A run that ends within the settling time has no steady frames, and reports 0 instead of
        // dividing by it.
        report.allocationsPerFrame = steadyFrames ? 1.0 * allocations / steadyFrames : 0;
        // Only after the loop, since TakeReadings tells the time from the number of entries.
        report.frameMilliseconds = Summarize(std::move(frameTimes));
        return report;
    }

private:
    bool Playing() const { return game.screenCtrl->CurrentScreen() == ScreenType::PlayScreen; }
    bool Ended() const { return !Playing() || PastTrialRoom(); }

    /// Far enough into the next room to show that the vehicle left under control.
    bool PastTrialRoom() const {
        constexpr int kSections = 40;
        const RoadSurvey& road = driver.Road();
        // With the vehicle at section 100, section 60 must already belong to the closing straight.
        // Below 40 there is no section to look back to. `lastRoom` is tested first because it is
        // empty without a trial.
        return lastRoom && road.nearest >= kSections &&
               road.sections[road.nearest - kSections].room >= *lastRoom &&
               game.hoverCarControlCustom3->groundedNum > 0;
    }

    std::string Outcome() const {
        const LevelController& level = *game.levelController;
        const bool finished = plan.mode == GameMode::Track &&
                              level.tileCheckpointNextToHitIndex == std::ssize(level.tileCheckpointList);
        // Asked only once the run has ended. If the play screen is still up then, it was the trial
        // room that ended it, and that is a win.
        return finished || Playing() ? "won" : NameOf(game.screenCtrl->lostCause);
    }

    void MeasureFrame() {
        constexpr float kSettlingSeconds = 3;
        const std::int64_t before = AllocationCount();
        const auto start = std::chrono::steady_clock::now();
        Engine::Current().Frame(1.0 / plan.framesPerSecond);
        // Done before the clock is read, so that its time counts towards the frame.
        if (Engine::Current().drawing) Rendering::Finish();
        const std::chrono::duration<float, std::milli> time = std::chrono::steady_clock::now() - start;
        // `report.seconds` is still that of the frame before, as TakeReadings comes later. A frame
        // that ends on another screen is left out, since building that screen is not steady
        // driving.
        if (report.seconds > kSettlingSeconds && Playing()) {
            // Read before `frameTimes` grows below, so the measuring does not count itself.
            // AllocationCount covers this thread alone.
            allocations += AllocationCount() - before;
            ++steadyFrames;
        }
        frameTimes.push_back(time.count());
    }

    void TakeReadings() {
        // Game time, not time on the clock: 90 frames at 60 a second are 1.5 seconds, even if they
        // took 4 to compute.
        report.seconds = frameTimes.size() / plan.framesPerSecond;
        // A result screen may wind the distance back for a revive, or pay the diamonds out.
        report.metres = std::max(report.metres, game.distanceTravelled);
        report.diamonds = std::max(report.diamonds, game.diamondsCollected);
    }

    void SaveShot() {
        Files::WriteAtomically(fmt::format("{}/{:04}.png", plan.shotsFolder, shots++),
                               Rendering::Screenshot().ToPng());
    }

    const DrivePlan& plan;
    GCtrl& game;
    DriveReport report;
    Onlooker& onlooker;
    Driver driver;
    std::optional<int> lastRoom;
    std::vector<float> frameTimes;
    std::int64_t allocations = 0, steadyFrames = 0;
    int shots = 0;
};

}  // namespace

std::string DriveReport::ToJson() const {
    const FrameTimes& times = frameMilliseconds;
    // Doubled braces stand for single ones in the output. `place` is not part of the line.
    return fmt::format(
        R"({{"outcome":"{}","seconds":{:.2f},"metres":{:.1f},"diamonds":{},"rooms":{},"failed_batches":{},)"
        R"("log_errors":{},"allocations_per_frame":{:.4g},)"
        R"("frame_ms":{{"mean":{:.3f},"p50":{:.3f},"p99":{:.3f},"max":{:.3f}}},"grazes":{}}})",
        outcome, seconds, metres, diamonds, rooms, failedBatches, logErrors, allocationsPerFrame, times.mean,
        times.p50, times.p99, times.max, grazes);
}

DriveReport TestDrive(const DrivePlan& plan) {
    // The count runs on from whatever was logged earlier, so only the difference belongs to this
    // drive. It includes errors from saving the choices.
    const int errorsBefore = Log::ErrorCount();
    // Declared before the engine and therefore removed after it, so the engine has its folder
    // until the end.
    const TempFolder dataFolder;
    if (plan.vehicle || plan.style) SaveChoices(plan, dataFolder);
    const auto engine = Launch(plan, dataFolder, Draws(plan) ? Video::Offscreen : Video::None);
    if (Draws(plan)) WatchTheMenu(*engine);
    StartRun(plan);
    engine->drawing = Draws(plan);
    // The temporary Run is destroyed at the end of this statement, while the engine and the
    // vehicle that its destructor reaches still exist.
    DriveReport report = Run(plan).Drive();
    report.logErrors = Log::ErrorCount() - errorsBefore;
    return report;
}

}  // namespace vantoro
