#pragma once

#include <optional>
#include <string>

#include "core/GameMode.h"
#include "engine/Engine.h"
#include "tests/drive/run/RoomTrial.h"
#include "vehicle/catalogue/VehicleModel.h"

namespace vantoro {

struct DrivePlan {
    GameMode mode = GameMode::Infinity;
    InfinityMode infinityMode = InfinityMode::Standart;
    InitialDifficulty difficulty = InitialDifficulty::Normal;
    int level = 1;  ///< From 1.
    std::optional<RoomTrial> room;

    std::optional<VehicleModel> vehicle;
    std::optional<int> style;
    int seed = 1;
    float seconds = 120;  ///< Of game time.
    float framesPerSecond = 60;
    bool steer = true;

    EngineOptions engine;  ///< For the size, and whether it is a phone.
    bool render = false;
    std::string shotsFolder;  ///< When set, it gets a picture each second.
    bool trace = false;       ///< Describes the vehicle on standard error, ten times a second.
};

struct DriveReport {
    struct FrameTimes {
        double mean = 0, p50 = 0, p99 = 0, max = 0;
    };

    std::string outcome = "running";  ///< Or "won", or the name of a LostCause.
    float seconds = 0, metres = 0;
    int diamonds = 0;
    int rooms = 0;  ///< That the vehicle entered.
    int failedBatches = 0, logErrors = 0;
    double allocationsPerFrame = 0;  ///< After the run's first seconds.
    FrameTimes frameMilliseconds;

    int grazes = 0;     ///< Touches that cost speed. A clean run has none.
    std::string place;  ///< Where the vehicle last was on the road.

    /// One line.
    std::string ToJson() const;
};

/// Starts the real game in an engine of its own, with a throw-away data folder, clicks through the menus and
/// drives until the run ends or the time is up. Throws for a plan that names what the game does not have.
DriveReport TestDrive(const DrivePlan& plan);

}  // namespace vantoro
