/*
 * Gives the vehicle tests an open floor on which nothing but the vehicle's own physics matters.
 * Start launches the game, switches the level controller off, builds the floor and sets the
 * vehicle moving; tests then add boxes or place the vehicle anew. Positions passed in are relative
 * to one shared middle point.
 */
#pragma once

#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "tests/support/GameFixture.h"
#include "track/LevelController.h"
#include "vehicle/HoverCarControlCustom3.h"

namespace vantoro {

/// A zen run, moved to a wide floor under the track where the track's rules do not reach.
class HoverFixture : public GameFixture {
protected:
    static constexpr Vec3 kMiddle{0, -500, 0};

    void Start(float difficulty, EngineOptions options = {}) {
        Launch(options);
        Menus::StartInfiniteRun(InfinityMode::Zen);
        Game().levelController->SetEnabled(false);
        Game().difficulty = difficulty;
        // The 22 slabs of 40 cover z from -100 to 780 with their top at height 0, which is 13
        // seconds of driving at a speed of 60.
        for (int z = -2; z < 20; ++z) AddBox({0, -1, z * 40.f}, {600, 2, 40});
        RunFrames();
        // Placing comes after the frames above, so the test begins from exactly this pose and
        // speed.
        Place({0, 0.7f, 0}, {}, kForward * Vehicle().MaxVelocity);
    }
    static BoxCollider& AddBox(Vec3 position, Vec3 size, float yaw = 0) {
        SceneObject& object = SceneObject::Create("box");
        object.transform.SetPose(kMiddle + position, Quat::Euler({0, yaw, 0}));
        return object.Add<BoxCollider>(size);
    }
    static void Place(Vec3 position, Vec3 euler, Vec3 velocity) {
        Vehicle().GetTransform().SetPose(kMiddle + position, Quat::Euler(euler));
        Body().SetVelocity(velocity);
        // Clears any spin left from before, so that a test can place the vehicle repeatedly.
        Body().SetAngularVelocity({});
    }

    static HoverCarControlCustom3& Vehicle() { return *Game().hoverCarControlCustom3; }
    static RigidBody& Body() { return *Game().vehicleRB; }
    static float Speed() { return Body().Velocity().Length(); }
    static float Height() { return Body().Position().y - kMiddle.y; }
    // The angle between the direction of travel and the nose, without a sign for the side.
    static float Slide() { return Angle(Body().Velocity(), Body().Rotation() * kForward); }
};

}  // namespace vantoro
