/*
 * Gathers input into four flags each frame, and pushes with the jets whose flags are set in the
 * physics step. ReadAxes writes all four flags anew, while ReadScreen only switches flags on, so
 * the axes must be read first. Jets pairs each flag with its nozzle and flame, which lets the
 * flames and the forces share one list.
 */
#include "vehicle/earlier/trials/PlayerJetThrustController.h"

#include "core/util/UIUtility.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Display.h"
#include "engine/scene/SceneObject.h"

namespace vantoro {

void PlayerJetThrustController::OnFirstFrame() { rb = GetObject().Get<RigidBody>(); }

void PlayerJetThrustController::OnUpdate(float) {
    ReadAxes();
    // Over UI the screen input is skipped, so pressing a button fires no jet, but the axes still
    // work.
    if (!UIUtility::IsPointerOverUIObject(Input::MousePosition())) ReadScreen();
    // Play and Stop are called only on a change, not on every frame that a jet burns.
    for (const auto& [nozzle, flame, on] : Jets())
        if (flame && flame->IsPlaying() != on) on ? flame->Play() : flame->Stop();
}

void PlayerJetThrustController::OnPhysicsStep(float) {
    for (const auto& [nozzle, flame, on] : Jets())
        if (on)
            rb->AddForceAtPosition(nozzle->transform.Forward() * ThrustForce, nozzle->transform.Position());
}

// The flags are copied, so a list taken before the input is read would be out of date. A nozzle
// may be null only while its jet stays off.
std::array<PlayerJetThrustController::Jet, 4> PlayerJetThrustController::Jets() const {
    return {{{leftBackFireGO.Get(), leftBackFireParticleSystem.Get(), isLeftBackThustOn},
             {rightBackFireGO.Get(), rightBackFireParticleSystem.Get(), isRightBackThustOn},
             {leftForwardFireGO.Get(), leftForwardFireParticleSystem.Get(), isLeftForwardThustOn},
             {rightForwardFireGO.Get(), rightForwardFireParticleSystem.Get(), isRightForwardThustOn}}};
}

void PlayerJetThrustController::ReadAxes() {
    const float ahead = Input::Axis("Vertical"), turn = Input::Axis("Horizontal");
    // Turning right fires the left back and right forward jets, a pair that pushes opposite ways
    // on opposite sides. With ahead above 0 as well, the right back jet joins them.
    isLeftBackThustOn = ahead > 0 || turn > 0;
    isRightBackThustOn = ahead > 0 || turn < 0;
    isLeftForwardThustOn = ahead < 0 || turn < 0;
    isRightForwardThustOn = ahead < 0 || turn > 0;
}

void PlayerJetThrustController::ReadScreen() {
    for (const Touch& touch : Input::Touches())
        if (touch.phase != TouchPhase::Ended) FireJetAt(touch.position);
    if (Input::Held(MouseButton::Left)) FireJetAt(Input::MousePosition());
}

void PlayerJetThrustController::FireJetAt(Vec2 screenPoint) {
    // On a screen of 1920 by 1080, the point (1200, 300) is right and in the lower half of y, so
    // it fires the right back jet. A point on a middle line counts as right or forward.
    const bool right = screenPoint.x >= Display::Width() / 2.f;
    if (screenPoint.y >= Display::Height() / 2.f)
        (right ? isRightForwardThustOn : isLeftForwardThustOn) = true;
    else
        (right ? isRightBackThustOn : isLeftBackThustOn) = true;
}

}  // namespace vantoro
