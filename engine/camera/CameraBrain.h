#pragma once

#include <memory>

#include "engine/camera/ImpulseSource.h"
#include "engine/camera/Shot.h"

namespace vantoro {

class Camera;
class System;
class VirtualCamera;

/// Beside a Camera: moves it to the shot of the live virtual camera of the highest priority, and blends
/// when another one takes over. Disabled, it holds the camera still.
class CameraBrain : public Component {
public:
    enum class Timing {
        Frame,
        PhysicsStep,  ///< Follows bodies without jitter; the picture is interpolated between steps.
    };
    Timing timing = Timing::Frame;
    float blendTime = 1;  ///< Seconds.

    /// The brain enabled last, if it is still there.
    static inline Ref<CameraBrain> current;
    static std::unique_ptr<System> MakeSystem();

    const Ref<VirtualCamera>& LiveCamera() const { return liveCamera; }
    void StartShake(const Shake& jolt);
    void Advance(float seconds);
    /// Puts the real camera at a share of the way from the last shot but one to the last.
    void Show(float fraction);

    void OnEnable() override;
    void OnOriginShift(Vec3 offset) override;

private:
    VirtualCamera* Winner() const;
    void ChangeTo(VirtualCamera& winner);
    Shot BlendedShot() const;
    void ApplyShake(Vec3& position, Quat& rotation) const;

    Ref<Camera> camera;
    Ref<VirtualCamera> liveCamera, outgoing;
    // When a blend is interrupted, the new one starts from this shot instead of from an outgoing camera.
    Shot interrupted;
    float blendLeft = 0;
    Shot previous, latest;
    Shake shake;
    float shakeStart = -1e6f;
};

}  // namespace vantoro
