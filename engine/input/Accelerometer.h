#pragma once

#include "engine/math/Vec.h"

union SDL_Event;
struct _SDL_Sensor;

namespace vantoro {

/// A phone's accelerometer, where there is one.
class Accelerometer {
public:
    Accelerometer();
    Accelerometer(const Accelerometer&) = delete;
    ~Accelerometer();

    void Take(const SDL_Event& event);
    /// Reads as level until the next reading, as while the program is stopped the device goes on moving
    /// unseen.
    void LetGo() { upright = {}; }
    /// The pull on the device in units of gravity, in the axes of the screen as it is turned now.
    Vec3 Reading() const;

private:
    bool subsystemStarted = false;
    _SDL_Sensor* sensor = nullptr;
    Vec3 upright;  // In the axes of the device held upright.
};

}  // namespace vantoro
