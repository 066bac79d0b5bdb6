/*
 * Drives a Zen run with an automatic driver and video off, and measures it frame by frame. A
 * settling drive comes first and its result is dropped; the same game and driver then go on
 * through twelve equal stretches, each boiled down to medians, sums and extremes. The speed report
 * adds up all the stretches, while the drift report sets the second against the last, so the
 * stretches must stay in the order they were driven.
 */
#include <array>

#include "benchmarks/Benchmarks.h"
#include "benchmarks/Figures.h"
#include "benchmarks/LaunchedGame.h"
#include "core/GCtrl.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "tests/drive/driver/Driver.h"
#include "tests/drive/run/Allocations.h"
#include "tests/support/Menus.h"
#include "vehicle/HoverCarControlCustom3.h"

namespace vantoro::Benchmarks {
namespace {

constexpr int kFramesAMinute = 3600, kStretches = 12;

/// How unevenly something moves up and down: the change of its acceleration from frame to frame. Its
/// median leaves out bumps and shifts of the origin, and keeps the trembling that coarse floats cause.
class Tremble {
public:
    explicit Tremble(int frames) : jerks(frames) {}

    // Takes the third difference of the last four positions, p0 - 3 p1 + 3 p2 - p3, along the
    // object's own up axis. Steady acceleration cancels out: 0, 1, 4, 9 gives (9 - 0) - 3 * (4 -
    // 1) = 0. The window starts as zeros and an origin shift splits it for three frames; the
    // median absorbs those few false values.
    void Follow(const Transform& transform) {
        std::shift_right(last.begin(), last.end(), 1);
        last[0] = transform.Position();
        const Vec3 jerk = (last[0] - last[3]) - (last[1] - last[2]) * 3;
        jerks.Add(std::abs(Dot(jerk, transform.Up())));
    }
    double Median() const { return jerks.Median(); }

private:
    std::array<Vec3, 4> last{};
    Samples jerks;
};

/// What was seen in a twelfth of the run.
struct Stretch {
    double frameMilliseconds = 0, totalMilliseconds = 0, heap = 0;
    double hover = 0, camera = 0;
    float farthest = 0;
    std::int64_t allocations = 0;
};

Stretch Drive(LaunchedGame& game, Driver& driver, int frames) {
    // The heap is read before this stretch's sample buffers exist, so they don't count as growth.
    Stretch stretch{.heap = HeapMebibytes()};
    Samples times(frames);
    Tremble hover(frames), camera(frames);
    for (int frame = 0; frame < frames; ++frame) {
        driver.BeforeFrame(kFrame);
        // Only the game's own frame lies between the two counts and inside the timer; the driver's
        // work and the sampling stay out of both.
        const std::int64_t before = AllocationCount();
        const double time = MillisecondsOf([&] { game.Frame(); });
        stretch.allocations += AllocationCount() - before;
        if (!game.Playing()) throw std::runtime_error("The driver lost the run");
        times.Add(time);
        stretch.totalMilliseconds += time;
        const Transform& vehicle = GCtrl::instance->hoverCarControlCustom3->GetTransform();
        hover.Follow(vehicle);
        camera.Follow(Camera::Main()->GetTransform());
        // GCtrl::OnLateUpdate moves the origin once the vehicle is 2000 units away, so this shows
        // whether that keeps up.
        stretch.farthest = std::max(stretch.farthest, vehicle.Position().Length());
    }
    stretch.frameMilliseconds = times.Median();
    stretch.hover = hover.Median();
    stretch.camera = camera.Median();
    return stretch;
}

void ReportSpeed(const std::vector<Stretch>& stretches, int framesEach) {
    double milliseconds = 0, allocations = 0;
    for (const Stretch& stretch : stretches) {
        milliseconds += stretch.totalMilliseconds;
        allocations += static_cast<double>(stretch.allocations);
    }
    const double frames = 1.0 * framesEach * kStretches;
    // Game time over computing time: 600 s of play worked out in 5000 ms gives 600 * 1000 / 5000 =
    // 120.
    Figure::AtLeast(100, "speed", frames * kFrame * 1000 / milliseconds, "x real time");
    Figure::AtMost(0, "allocations in steady play", allocations, "in all");
}

/// The first stretch is left out: in it the vehicle gathers speed and the pools fill.
void ReportDrift(const std::vector<Stretch>& stretches) {
    constexpr double kFlat = 1.25, kMostGrowth = 1;
    // As each heap reading is taken at a stretch's start, the growth reported covers ten
    // stretches, from the start of the second to the start of the last.
    const Stretch &early = stretches[1], &late = stretches.back();
    Figure::AtMost(kMostGrowth, "heap, late less early", late.heap - early.heap, "MiB");
    Figure::AtMost(kFlat, "median frame, late against early",
                   late.frameMilliseconds / early.frameMilliseconds, "times");
    Figure::AtMost(kFlat, "hover's tremble, late against early", late.hover / early.hover, "times");
    Figure::AtMost(kFlat, "camera's tremble, late against early", late.camera / early.camera, "times");
    Figure::Show("distance driven", GCtrl::instance->distanceTravelled / 1000, "km");
    Figure::Show("farthest from the origin", std::ranges::max(stretches, {}, &Stretch::farthest).farthest,
                 "units");
}

}  // namespace

void Zen(const Settings& settings) {
    EngineOptions options = settings.engine;
    options.video = Video::None;
    LaunchedGame game(options);
    game.Linger();
    Menus::StartInfiniteRun(InfinityMode::Zen);

    // Ten minutes make 10 * 3600 / 12 = 3000 frames a stretch.
    const int framesEach = RoundToInt(settings.zenMinutes * kFramesAMinute / kStretches);
    Driver driver;
    Drive(game, driver, kSettlingFrames);
    std::vector<Stretch> stretches;
    while (stretches.size() < kStretches) stretches.push_back(Drive(game, driver, framesEach));
    ReportSpeed(stretches, framesEach);
    ReportDrift(stretches);
}

}  // namespace vantoro::Benchmarks
