/*
 * Opens the first acceleration sensor that SDL lists on a phone and keeps the latest sample in the
 * device's axes. Reading converts it only when asked, so a turn of the screen takes effect without
 * a new sample.
 */
#include "engine/input/Accelerometer.h"

#include <SDL.h>

#include "engine/platform/Display.h"
#include "engine/platform/Platform.h"

namespace vantoro {

Accelerometer::Accelerometer() {
    subsystemStarted = Platform::IsPhone() && SDL_InitSubSystem(SDL_INIT_SENSOR) == 0;
    for (int i = 0; subsystemStarted && !sensor && i < SDL_NumSensors(); ++i)
        if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) sensor = SDL_SensorOpen(i);
}

Accelerometer::~Accelerometer() {
    // The sensor must be closed before its subsystem, which is left alone if it was not started
    // here.
    if (sensor) SDL_SensorClose(sensor);
    if (subsystemStarted) SDL_QuitSubSystem(SDL_INIT_SENSOR);
}

void Accelerometer::Take(const SDL_Event& event) {
    if (event.type != SDL_SENSORUPDATE) return;
    // The sensor measures the push that holds the device up, which is opposite to the pull.
    const float* push = event.sensor.data;
    upright = Vec3{push[0], push[1], push[2]} / -SDL_STANDARD_GRAVITY;
}

Vec3 Accelerometer::Reading() const {
    const auto [x, y, z] = upright;
    switch (Display::Turn()) {
        // In LandscapeLeft, a pull of (-1, 0, 0) on the device reads as (0, -1, 0), which is down
        // the screen.
        case ScreenTurn::PortraitUpsideDown: return {-x, -y, z};
        case ScreenTurn::LandscapeLeft: return {-y, x, z};
        case ScreenTurn::LandscapeRight: return {y, -x, z};
        default: return upright;
    }
}

}  // namespace vantoro
