/*
 * Checks what the vehicle shows and sounds like: tyre smoke, skid marks, the speed trail,
 * fireflies, engine sound, sparks, the wreck and the burst of a diamond. The helpers read live
 * particles, audio sources and the trail's material. Tests change a setting, a pose or a speed,
 * let time run and then read again, so a wait may also have to outlast the effect left by the step
 * before.
 */
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Contact.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/resources/Material.h"
#include "presentation/camera/CameraRigController.h"
#include "tests/support/PlayerInput.h"
#include "tests/vehicle/HoverFixture.h"
#include "track/pickups/DiamondExplosionScript.h"
#include "track/pools/TrackTileObjectPoolManager.h"
#include "vehicle/effects/Skidmarks.h"
#include "vehicle/effects/SparksScript.h"

namespace vantoro {
namespace {

class VehicleEffectsTest : public HoverFixture {
protected:
    static int Count(const Ref<ParticleEmitter>& emitter) {
        return static_cast<int>(emitter->Positions().size());
    }
    static int Smoke() { return Count(Vehicle().LeftBackwardTireSmokePS); }
    // True when at least one wheel is drawing; this relies on kNoMark being lower than any real
    // index.
    static bool Marking() { return std::ranges::max(Vehicle().lastSkidArray) != Skidmarks::kNoMark; }
    static bool Screeching() { return Vehicle().TireScreechAudioSource->IsPlaying(); }
    static float TrailOpacity() {
        return Game()
            .SpeedTrailSkidmarksController->skidmarksMaterial->GetColor(Game().SpeedTrailShaderColorVarId)
            .a;
    }
    int SmokeAt(TireSmokeQuality quality) {
        Record().tireSmokeQuality = quality;
        Game().SetTireSmoke();
        RunSeconds(1);
        return Smoke();
    }
};

TEST_F(VehicleEffectsTest, ASlideSmokesMarksAndScreechesWhileAStraightDrawsTheTrail) {
    Start(1);
    EXPECT_EQ(SmokeAt(TireSmokeQuality::High), 0);
    EXPECT_FALSE(Marking() || Screeching());
    EXPECT_GT(TrailOpacity(), 0.6f);
    EXPECT_EQ(Vehicle().lastSpeedTrailSkidArray[HoverCarControlCustom3::kFrontLeft], Skidmarks::kNoMark);
    EXPECT_NE(Vehicle().lastSpeedTrailSkidArray[HoverCarControlCustom3::kRearLeft], Skidmarks::kNoMark);

    // Stays down for the three qualities, so they are compared in the same slide. Smoke at High
    // was 0 on the straight, so it is the slide that makes it.
    PlayerInput::Press(Key::Right);
    EXPECT_EQ(SmokeAt(TireSmokeQuality::Off), 0);
    const int normal = SmokeAt(TireSmokeQuality::Normal);
    EXPECT_GT(normal, 20);
    EXPECT_GT(SmokeAt(TireSmokeQuality::High), normal * 1.25f);
    EXPECT_TRUE(Marking() && Screeching());
    EXPECT_GT(Vehicle().TireScreechAudioSource->volume, 0.3f);
    EXPECT_LT(TrailOpacity(), 0.1f);

    // Half of this motion is sideways, so only the missing ground can end the skid.
    Place({0, 50, 0}, {}, {40, 0, 40});
    RunSeconds(0.1f);
    EXPECT_FALSE(Marking() || Screeching()) << "sliding through the air";
}

TEST_F(VehicleEffectsTest, FirefliesNeedTheirSettingAndALowCamera) {
    Start(0);
    for (const auto& [snow, height, seen] :
         {std::tuple{true, 0.05f, true}, {true, 0.2f, false}, {true, 0.f, true}, {false, 0.f, false}}) {
        Record().snow = snow;
        Game().cameraRigController->SetActualZoomValueNormalized(height);
        // Long enough for the fireflies of the case before to die out, or the second case could
        // not count 0.
        RunSeconds(3.2f);
        EXPECT_EQ(Count(Vehicle().FireflyPS) > 0, seen) << snow << " " << height;
    }
}

TEST_F(VehicleEffectsTest, TheEngineCrossFadesOnlyWhereWindowsOverlap) {
    Start(1);
    RunSeconds(3);
    const float value = Vehicle().velocityForwardMagnitudeNormalized;
    // Windows are set around the current speed, and the pitch tells which clip is heard: clip 0
    // plays at 1, clip 1 at 2.
    const auto fragment = [&](int clip, float from, float to) {
        return AudioFragment{Vehicle().EngineSoundSequence[clip].audioClip,
                             {value + from, value + to},
                             Curve::Constant(1 + clip),
                             Curve::Constant(1)};
    };
    const AudioSource &first = *Vehicle().EngineAudioSource, &second = *Vehicle().EngineAudioSource2;
    // In the first case the windows overlap from -1 to 3 around the value, which is 1 of 4 into
    // the overlap, so the second source gets 0.25. In the second, only clip 1 covers the value,
    // and it plays alone on the first source. In the third neither does, and clip 0 plays in full.
    const struct {
        HoverCarControlCustom3::AudioFragmenList fragments;
        float firstPitch, secondShare;
    } cases[] = {
        {{fragment(0, -9, 3), fragment(1, -1, 9)}, 1, 0.25f},
        {{fragment(0, -9, -2), fragment(1, -3, 9)}, 2, 0},
        {{fragment(0, 1, 2), fragment(1, 3, 4)}, 1, 0},
    };
    for (const auto& [fragments, firstPitch, secondShare] : cases) {
        Vehicle().EngineSoundSequence = fragments;
        RunSeconds(0.1f);
        EXPECT_EQ(first.pitch, firstPitch);
        EXPECT_NEAR(first.volume, 1 - secondShare, 0.01f);
        EXPECT_NEAR(second.IsPlaying() ? second.volume : 0, secondShare, 0.01f);
    }
}

TEST_F(VehicleEffectsTest, TheEngineDiesDownInFlightAndIsSilentInTheMenus) {
    Launch();
    RunSeconds(1);
    EXPECT_TRUE(Vehicle().EngineAudioSource->IsPlaying());
    EXPECT_EQ(Vehicle().EngineAudioSource->volume, 0);

    Start(1);
    RunSeconds(1);
    // A cross-fade splits the sound between two sources, so only their sum can be compared.
    const auto loudness = [] {
        const AudioSource& second = *Vehicle().EngineAudioSource2;
        return Vehicle().EngineAudioSource->volume + (second.IsPlaying() ? second.volume : 0);
    };
    const float driving = loudness();
    Place({0, 200, 0}, {}, Body().Velocity());
    RunSeconds(2);
    EXPECT_NEAR(loudness() / driving, 0.65f, 0.15f);
}

TEST_F(VehicleEffectsTest, SparksFlyFromBlowsButNotFromLandingsOrTooSoonOrASlowScrape) {
    Start(0);
    RunSeconds(1);
    auto& sparks = *Vehicle().GetObject().Get<SparksScript>();
    const Contact blow{.point = {1, 2, 3}, .impulse = kRight * 10};
    // A push along the vehicle's own up counts as a landing, even at 50 times the strength of the
    // blow.
    sparks.OnContactBegin({.impulse = Vehicle().GetTransform().Up() * 500});
    EXPECT_EQ(Count(sparks.ps), 0);

    RunSeconds(0.1f);
    sparks.OnContactStay(blow);
    const int burst = Count(sparks.ps);
    ASSERT_GT(burst, 5);
    EXPECT_LT(Distance(sparks.ps->Positions()[0], blow.point), 0.01f);
    sparks.OnContactBegin(blow);
    EXPECT_EQ(Count(sparks.ps), burst);

    RunSeconds(1);
    // A second has passed since the burst, so only the low speed of 1 can hold the sparks back.
    Body().SetVelocity(kForward);
    sparks.OnContactStay(blow);
    EXPECT_EQ(Count(sparks.ps), 0);
}

TEST_F(VehicleEffectsTest, AWreckBurstsFromTheVehiclesOwnShape) {
    Start(1);
    AddBox({0, 2, 30}, {40, 6, 2});
    ASSERT_TRUE(RunUntil([] { return Count(Vehicle().CollisionDeathPS) > 0; }, 2));

    // Taken as soon as the first fragments exist, while the cloud still has the vehicle's size,
    // about 2 wide and 3.4 long.
    const std::vector<Vec3> fragments = Vehicle().CollisionDeathPS->Positions();
    EXPECT_EQ(fragments.size(), 700u);
    const BoundingBox cloud = BoundingBox::FromPoints(fragments);
    EXPECT_LT(Distance(cloud.Center(), Body().Position()), 1.5f);
    EXPECT_NEAR(cloud.Size().z, 3.4f, 0.6f);
    EXPECT_NEAR(cloud.Size().x, 2, 0.5f);
    EXPECT_EQ(Count(Vehicle().CollisionDeathPS2), 1);
    EXPECT_TRUE(Vehicle().ExplosionAudioSource->IsPlaying());
    for (const auto& renderer : Vehicle().MRtoDisableOnDeathCollision) EXPECT_FALSE(renderer->Enabled());
}

TEST_F(VehicleEffectsTest, ADiamondsBurstKeepsUpWithTheVehicleAndThenReturnsToItsPool) {
    Start(1);
    RunSeconds(0.5f);
    // The second round shows that a burst still works after one has been used and switched off.
    for (int use = 0; use < 2; ++use) {
        SceneObject& burst = Game().trackTileObjectPoolManager->GetDiamondExplosionObject();
        burst.transform.SetLocal(Body().Position(), {}, kOne * 0.2f);
        RunSeconds(0.2f);
        const std::vector<Vec3> splinters = burst.Get<DiamondExplosionScript>()->ps->Positions();
        ASSERT_FALSE(splinters.empty()) << use;
        for (const Vec3 splinter : splinters) EXPECT_LT(Distance(splinter, Body().Position()), 5);
        EXPECT_TRUE(RunUntil([&] { return !burst.ActiveSelf(); }, 1));
    }
}

}  // namespace
}  // namespace vantoro
