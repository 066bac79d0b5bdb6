/*
 * Runs particle emitters inside a live engine and checks where their particles are, how many live
 * and what is drawn. Each test builds an emitter from a recipe, starts it by playing or by
 * emitting a number directly, and lets frames pass where ageing or motion matters. Directly
 * emitted particles can be read at once, while a played burst is read only after a frame.
 */
#include "engine/particles/ParticleEmitter.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/resources/Mesh.h"
#include "engine/scene/Scenes.h"
#include "tests/support/EngineFixture.h"

namespace vantoro {
namespace {

class ParticleEmitterTest : public EngineFixture {
protected:
    // The scene object owns the emitter, so the reference is good only while that object lives. A
    // recipe names just the fields a test depends on and leaves the others at their defaults.
    static ParticleEmitter& Make(ParticleRecipe recipe, Vec3 position = {}) {
        SceneObject& object = SceneObject::Create("emitter");
        object.transform.SetPosition(position);
        return object.Add<ParticleEmitter>(std::move(recipe), nullptr);
    }
};

TEST_F(ParticleEmitterTest, AnEffectFinishesOnceWhenItsLongestLayerHasDied) {
    ParticleEmitter& effect = Make({.burst = 5, .life = {0.2f, 0.2f}});
    ParticleEmitter& layer = Make({.burst = 3, .life = {1, 1}});
    effect.layers = {layer};
    int finishes = 0;
    effect.onFinished.Add(*this, [&] { ++finishes; });

    effect.Play();
    // Moved after Play but before the first frame, so a burst born inside Play would be left at
    // the origin.
    effect.GetTransform().SetPosition({7, 0, 0});
    RunFrames();
    EXPECT_EQ(effect.Positions(), std::vector(5, Vec3{7, 0, 0})) << "the burst waits to be put in place";
    // By now the effect's own particles, which live 0.2 seconds, are gone, but the layer's live
    // for 1 second and hold back the finish.
    RunSeconds(0.8f);
    EXPECT_TRUE(effect.Positions().empty());
    EXPECT_EQ(layer.Positions().size(), 3u);
    EXPECT_EQ(finishes, 0);
    RunSeconds(1);
    EXPECT_EQ(finishes, 1);
}

TEST_F(ParticleEmitterTest, AMovingEmitterLeavesAnEvenLineAtAnyFrameRate) {
    for (const float rate : {15.f, 60.f, 144.f}) {
        framesPerSecond = rate;
        ParticleEmitter& emitter = Make({.capacity = 200, .continuous = true, .life = {9, 9}});
        emitter.velocity = {0, 0, 30};
        emitter.perDistance = 2;
        emitter.Play();
        // One second at 30 units per second and 2 particles per unit gives 60, half a unit apart.
        // At 15 frames per second a frame spans 2 units and must spread 4 particles along its
        // path; at 144 it spans less than one gap, so the remainder must carry over.
        for (int frame = 0; frame < rate; ++frame) {
            emitter.GetTransform().SetPosition(emitter.velocity * ((frame + 1) / rate));
            RunFrames();
        }
        emitter.Stop();
        RunSeconds(0.5f);

        const std::vector<Vec3> line = emitter.Positions();
        EXPECT_NEAR(line.size(), 60, 1) << rate;
        // Neighbours are compared by index, so this relies on positions being listed in order
        // along the path.
        for (std::size_t i = 1; i < line.size(); ++i)
            EXPECT_NEAR(line[i].z - line[i - 1].z, 0.5f, 0.01f) << rate;
    }
}

TEST_F(ParticleEmitterTest, FliesByItsRecipeAndFollowsAShiftOfTheOrigin) {
    ParticleEmitter& emitter =
        Make({.life = {2, 2}, .push = {4, 0, 0}, .drag = 2, .carried = 0.5f, .fall = {0, -6, 0}});
    emitter.velocity = {0, 0, 10};
    emitter.Emit(1);
    RunSeconds(1);
    Scenes::ShiftOrigin({100, 0, 0});
    // After one second the push, a starting speed slowed by drag, has covered 4/2 · (1 - e^-2) =
    // 1.73, the fall ½ · -6 = -3, and the carried half of the emitter's velocity 5. Drag touches
    // neither of the last two. The shift then adds 100 to x.
    EXPECT_LT(Distance(emitter.Positions().at(0), {101.73f, -3, 5}), 0.02f);
}

TEST_F(ParticleEmitterTest, TheNewestReplaceTheOldestAndNoneOutlastARestartOrThePool) {
    ParticleEmitter& emitter = Make({.capacity = 4});
    emitter.Emit(1000);
    emitter.GetTransform().SetPosition(kUp);
    emitter.Emit(3);
    EXPECT_EQ(emitter.Positions().size(), 4u);
    // Of the four left from the first emission, three give way to the new ones and one remains at
    // the origin.
    EXPECT_EQ(std::ranges::count(emitter.Positions(), kUp), 3);

    emitter.Restart();
    EXPECT_TRUE(emitter.Positions().empty());
    emitter.Emit(1);
    emitter.GetObject().SetActive(false);
    emitter.GetObject().SetActive(true);
    EXPECT_TRUE(emitter.Positions().empty());
}

TEST_F(ParticleEmitterTest, IsBornOnTheScaledSurfaceItWasGiven) {
    ParticleEmitter& emitter = Make({});
    emitter.EmitFrom(*Mesh::Create({.vertices = {kRight, kUp, kForward}, .subMeshes = {{0, 1, 2}}}),
                     kOne * 3);
    emitter.Emit(50);
    ASSERT_EQ(emitter.Positions().size(), 50u);
    for (const Vec3 place : emitter.Positions()) {
        // The triangle's corners, scaled by 3, lie on the plane x + y + z = 3, and no point within
        // it has a negative coordinate.
        EXPECT_NEAR(place.x + place.y + place.z, 3, 0.001f);
        EXPECT_GE(std::min({place.x, place.y, place.z}), 0);
    }
}

TEST_F(ParticleEmitterTest, DrawsOnlyLivingParticlesInFrontOfTheCamera) {
    const Camera& camera = SceneObject::Create("camera").Add<Camera>();
    for (const ParticleForm form : {ParticleForm::Puff, ParticleForm::Streak, ParticleForm::Shard}) {
        ParticleEmitter& emitter = Make({.form = form}, kForward * 10);
        // Builds the mesh anew for the camera on each call and returns a copy of its vertices.
        const auto corners = [&] {
            emitter.BeforeDraw(camera);
            return emitter.mesh->GetData().vertices;
        };
        emitter.Emit(1);
        emitter.GetTransform().SetPosition(kForward * -10);
        emitter.Emit(1);
        // Two particles are alive, one 10 units ahead and one 10 behind; four corners mean that
        // just the first was drawn.
        ASSERT_EQ(corners().size(), 4u);
        for (const Vec3 corner : corners()) EXPECT_NEAR(Distance(corner, kForward * 10), 0.55f, 0.3f);
        RunSeconds(1.1f);
        EXPECT_TRUE(corners().empty());
    }
}

}  // namespace
}  // namespace vantoro
