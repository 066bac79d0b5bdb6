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
    if (!UIUtility::IsPointerOverUIObject(Input::MousePosition())) ReadScreen();
    for (const Jet* jet : Jets())
        if (ParticleEmitter* flame = jet->fireParticleSystem.Get();
            flame && flame->IsPlaying() != jet->isThustOn)
            jet->isThustOn ? flame->Play() : flame->Stop();
}

void PlayerJetThrustController::OnPhysicsStep(float) {
    for (const Jet* jet : Jets()) {
        if (!jet->isThustOn) continue;
        const Transform& nozzle = jet->fireGO->transform;
        rb->AddForceAtPosition(nozzle.Forward() * ThrustForce, nozzle.Position());
    }
}

void PlayerJetThrustController::ReadAxes() {
    const float ahead = Input::Axis("Vertical"), turn = Input::Axis("Horizontal");
    leftBack.isThustOn = ahead > 0 || turn > 0;
    rightBack.isThustOn = ahead > 0 || turn < 0;
    leftForward.isThustOn = ahead < 0 || turn < 0;
    rightForward.isThustOn = ahead < 0 || turn > 0;
}

void PlayerJetThrustController::ReadScreen() {
    for (const Touch& touch : Input::Touches())
        if (touch.phase != TouchPhase::Ended) JetAt(touch.position).isThustOn = true;
    if (Input::Held(MouseButton::Left)) JetAt(Input::MousePosition()).isThustOn = true;
}

PlayerJetThrustController::Jet& PlayerJetThrustController::JetAt(Vec2 screenPoint) {
    const bool right = screenPoint.x >= Display::Width() / 2.f;
    if (screenPoint.y >= Display::Height() / 2.f) return right ? rightForward : leftForward;
    return right ? rightBack : leftBack;
}

}  // namespace vantoro
