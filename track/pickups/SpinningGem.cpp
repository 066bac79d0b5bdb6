/*
 * Sets a gem's whole rotation afresh from the game clock before a draw, so skipped draws leave no
 * lag to catch up.
 */
#include "track/pickups/SpinningGem.h"

#include "engine/base/Time.h"
#include "engine/scene/SceneObject.h"

namespace vantoro {

void SpinningGem::BeforeDraw(const Camera&) {
    const float headStart = static_cast<float>(GetObject().Id()) * 37;  // Neighbours are out of step.
    GetTransform().SetLocalRotation(
        Quat::Euler({0, Repeat(Time::Game() * degreesPerSecond + headStart, 360), lean}));
}

}  // namespace vantoro
