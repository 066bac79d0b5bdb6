#pragma once

#include "tests/drive/driver/Forecast.h"
#include "tests/drive/driver/MovingObstacles.h"
#include "tests/drive/driver/RoadSurvey.h"

namespace vantoro {

/// Drives the running game with what a player has: the left key, the right key or neither, changed at most
/// ten times a second. It knows the road ahead, and changes nothing in the game.
class Driver {
public:
    /// Without `steers` it only keeps track of the road.
    explicit Driver(bool steers = true) : steers(steers) {}
    ~Driver() { Hold(Steer::Neither); }

    /// Call it before each frame. Off the play screen it lets go of the keys. Returns whether it looked at
    /// the road.
    bool BeforeFrame(float frameSeconds);
    const RoadSurvey& Road() const { return road; }

private:
    Steer Decide(float frameSeconds, float pressSeconds);
    void Hold(Steer steer);

    bool steers;
    RoadSurvey road;
    MovingObstacles movers;
    Steer held = Steer::Neither;
    int framesToWait = 0;
};

}  // namespace vantoro
