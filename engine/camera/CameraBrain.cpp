/*
 * Picks the live virtual camera with the highest priority on each advance, blends from the earlier
 * view to its shot, and writes the result to the real camera. A system drives the current brain in
 * one of two rhythms: once a frame, or once a physics step with the picture interpolated
 * afterwards. Advance must come before Show, as it leaves the last two blended shots for Show to
 * mix. Shake is added only to the final pose, so it never feeds back into the shots.
 */
#include "engine/camera/CameraBrain.h"

#include "engine/System.h"
#include "engine/base/Time.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace vantoro {
namespace {

class CameraSystem : public System {
    static CameraBrain* LiveBrain(CameraBrain::Timing timing) {
        CameraBrain* brain = CameraBrain::current.Get();
        return brain && brain->IsLive() && brain->timing == timing ? brain : nullptr;
    }

    void Simulate(float step) override {
        if (CameraBrain* brain = LiveBrain(CameraBrain::Timing::PhysicsStep)) brain->Advance(step);
    }
    void AfterPhysicsSteps() override {
        if (CameraBrain* brain = LiveBrain(CameraBrain::Timing::PhysicsStep))
            brain->Show(Time::StepFraction());
    }
    void AfterUpdates(float deltaTime) override {
        if (CameraBrain* brain = LiveBrain(CameraBrain::Timing::Frame)) {
            brain->Advance(deltaTime);
            brain->Show(1);
        }
    }
};

}  // namespace

void ImpulseSource::Fire() const {
    if (CameraBrain::current) CameraBrain::current->StartShake(shake);
}

std::unique_ptr<System> CameraBrain::MakeSystem() { return std::make_unique<CameraSystem>(); }

void CameraBrain::OnEnable() {
    current = this;
    camera = GetObject().Get<Camera>();
}

void CameraBrain::OnOriginShift(Vec3 offset) {
    // In a shot only the subject is a place in the world. Moving all three by the same offset
    // keeps their distances, so the shift is not taken for a teleport.
    for (Shot* shot : {&interrupted, &previous, &latest}) shot->subject += offset;
    GetTransform().SetPosition(GetTransform().Position() + offset);
}

VirtualCamera* CameraBrain::Winner() const {
    // Starting from the camera in use and asking for strictly more priority means that a tie does
    // not cause a switch.
    VirtualCamera* winner = liveCamera && liveCamera->IsLive() ? liveCamera.Get() : nullptr;
    for (const auto& other : VirtualCamera::Live())
        if (!winner || other->priority > winner->priority) winner = other.Get();
    return winner;
}

void CameraBrain::ChangeTo(VirtualCamera& winner) {
    // Only the live camera and the one being blended out are advanced, so any other has an
    // outdated pose and must jump to its target. These tests need the old blendLeft and outgoing,
    // before they are overwritten.
    if (&winner != outgoing.Get() || blendLeft <= 0) winner.Forget();
    outgoing = blendLeft > 0 ? nullptr : liveCamera;
    interrupted = latest;
    interrupted.subject += latest.subject - previous.subject;  // It moves on through this step too.
    blendLeft = liveCamera ? blendTime : 0;
    liveCamera = winner;
}

void CameraBrain::Advance(float seconds) {
    VirtualCamera* winner = Winner();
    if (!winner) return;
    const bool first = !liveCamera, changed = liveCamera != winner;
    if (changed) ChangeTo(*winner);

    // Only the cameras in the picture are kept up to date.
    const float aspect = camera->Aspect();
    const Vec3 subjectBefore = winner->CurrentShot().subject;
    winner->Advance(seconds, aspect);
    if (blendLeft > 0 && outgoing) outgoing->Advance(seconds, aspect);
    // The frozen shot has no camera to move it, so it is carried along by the new subject's
    // movement. On the step of the change, ChangeTo has already moved it.
    if (!changed) interrupted.subject += winner->CurrentShot().subject - subjectBefore;
    blendLeft -= seconds;

    previous = latest;
    latest = BlendedShot();
    // With both shots equal, Show has nothing to sweep across after a first shot or a teleport.
    if (first || Distance(previous.subject, latest.subject) > winner->teleportDistance) previous = latest;
}

Shot CameraBrain::BlendedShot() const {
    const Shot& incoming = liveCamera->CurrentShot();
    if (blendLeft <= 0) return incoming;
    Shot from = outgoing ? outgoing->CurrentShot() : interrupted;
    // Two subjects far apart mean that the world was rearranged: there is nothing between them to fly over.
    if (Distance(from.subject, incoming.subject) > liveCamera->teleportDistance)
        from.subject = incoming.subject;
    // The weight of the incoming shot runs from 0 to 1: with a quarter of blendTime left it is
    // about 0.84.
    return Lerp(from, incoming, SmoothStep(1, 0, blendLeft / blendTime));
}

void CameraBrain::Show(float fraction) {
    if (!liveCamera) return;
    const Shot shot = Lerp(previous, latest, fraction);
    Vec3 position = shot.Position();
    Quat rotation = shot.Rotation(camera->Aspect());
    ApplyShake(position, rotation);
    GetTransform().SetPose(position, rotation);
    camera->fieldOfView = shot.fieldOfView;
}

void CameraBrain::StartShake(const Shake& jolt) {
    shake = jolt;
    shakeStart = Time::Game();
}

void CameraBrain::ApplyShake(Vec3& position, Quat& rotation) const {
    // The initial shakeStart lies so far back that nothing shakes before the first jolt. Fading is
    // squared: halfway through, left is 0.5 and the swing a quarter of its full size.
    const float elapsed = Time::Game() - shakeStart, left = 1 - elapsed / shake.duration;
    if (left <= 0) return;
    // Three rates that never fall into step, so the motion looks irregular.
    const float phase = 2 * kPi * shake.frequency * elapsed;
    const Vec3 swing =
        Vec3{std::sin(phase), std::sin(phase * 0.77f), std::sin(phase * 0.59f)} * (left * left);
    position += rotation * (swing * shake.distance);
    rotation = rotation * Quat::Euler(Vec3{swing.y, swing.z, swing.x} * shake.degrees);
}

}  // namespace vantoro
