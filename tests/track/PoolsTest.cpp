/*
 * Checks the parts that reuse or switch scene objects: a pool that hands out tiles and takes them
 * back, the ring that keeps live tiles in order, and the script that switches components after a
 * trigger. The pool and switch tests run engine frames, over which destruction and delays take
 * effect. The switch tests share a fixture whose two triggers, on and off, both wait one second.
 */
#include <gmock/gmock.h>

#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "tests/support/EngineFixture.h"
#include "track/live/LiveTileRing.h"
#include "track/pickups/SetComponentsActiveOnTriggerScript.h"
#include "track/pickups/TriggerScript.h"
#include "track/pools/TrackTileObjectPoolManager.h"

namespace vantoro {
namespace {

using Pools = EngineFixture;

TEST_F(Pools, MakeWhatIsLackingReuseWhatCameBackAndDestroyTheSurplus) {
    constexpr auto kCube = TrackTileType::Cube;
    auto& pools = SceneObject::Create("Pools").Add<TrackTileObjectPoolManager>();
    ObjectPool& pool = pools.TrackTileObjectPoolDictionary[kCube];
    pool.maxPoolSize = 1;
    EXPECT_THROW(pools.GetTrackTileObject(kCube), std::logic_error);

    pool.template_ = Template("Cube", [](SceneObject&) {});
    const Ref<SceneObject> first = pools.GetTrackTileObject(kCube), second = pools.GetTrackTileObject(kCube);
    EXPECT_TRUE(first->ActiveInScene() && first != second);
    pools.PushTrackTileObject(*first, kCube);
    pools.PushTrackTileObject(*second, kCube);
    // The pool may hold one object, so first is kept, inactive, and second is one too many: its
    // Ref is empty once the frames have run.
    RunFrames();
    EXPECT_FALSE(first->ActiveInScene());
    EXPECT_FALSE(second);
    EXPECT_EQ(&pools.GetTrackTileObject(kCube), first.Get());
}

TEST(LiveTileRing, KeepsItsOrderThroughWrappingRemovalAndGrowth) {
    LiveTileRing ring(4);
    for (int room = 1; room <= 4; ++room) ring.Add({.roomIndex = room});
    ring.RemoveAt(2);
    ring.RemoveAt(0);
    // Two tiles are left, so 5 and 6 fill the ring to its capacity of 4, and 7 makes it grow to 6.
    for (int room = 5; room <= 7; ++room) ring.Add({.roomIndex = room});

    std::vector<int> rooms;
    for (int index = 0; index < ring.Size(); ++index) rooms.push_back(ring[index].roomIndex);
    EXPECT_THAT(rooms, testing::ElementsAre(2, 4, 5, 6, 7));
    EXPECT_EQ(ring.Capacity(), 6);
}

class TriggeredSwitch : public EngineFixture {
protected:
    TriggeredSwitch() {
        renderer.SetEnabled(false);
        collider.SetEnabled(false);
        script.triggerList = {on};
        script.DeactivateTriggerList = {off};
        script.delayActivateAfterTrigger = script.delayDeactivateAfterTrigger = 1;
        // Colliders are not among what is switched, which lets a test see that the collider stays
        // off.
        script.ActivateRenderers = script.EnableChildren = true;
        RunFrames();
    }

    TriggerScript& on = SceneObject::Create("On").Add<TriggerScript>();
    TriggerScript& off = SceneObject::Create("Off").Add<TriggerScript>();
    SceneObject& object = SceneObject::Create("Switched");
    SceneObject& child = object.AddChild("Child", false);
    MeshRenderer& renderer = object.Add<MeshRenderer>();
    Collider& collider = object.Add<SphereCollider>();
    SetComponentsActiveOnTriggerScript& script = object.Add<SetComponentsActiveOnTriggerScript>();
};

TEST_F(TriggeredSwitch, SwitchesWhatItIsToldToAfterTheFirstTriggersDelay) {
    on.m_callbackOnTrigger.Invoke();
    RunSeconds(0.9f);
    // The first wait still has 0.1 seconds to go. Had this trigger restarted it, the renderer
    // would come on at 1.9 seconds and still be off at 1.1.
    on.m_callbackOnTrigger.Invoke();
    EXPECT_FALSE(renderer.Enabled());
    RunSeconds(0.2f);
    EXPECT_TRUE(renderer.Enabled() && child.ActiveSelf());
    EXPECT_FALSE(collider.Enabled());
}

TEST_F(TriggeredSwitch, PlaysItsEffectWhicheverWayItSwitches) {
    const auto& effect =
        object.Add<ParticleEmitter>(ParticleRecipe{.burst = 3, .life = {0.5f, 0.5f}}, nullptr);
    script.PlayParticleSystem = true;
    // Particles live for 0.5 seconds, so those of the first switch are gone when the second round
    // looks for none after its 0.9.
    for (TriggerScript* trigger : {&on, &off}) {
        trigger->m_callbackOnTrigger.Invoke();
        RunSeconds(0.9f);
        EXPECT_TRUE(effect.Positions().empty());
        RunSeconds(0.2f);
        EXPECT_EQ(effect.Positions().size(), 3u);
    }
}

TEST_F(TriggeredSwitch, AnInterruptedSwitchCanBeTriggeredAgain) {
    on.m_callbackOnTrigger.Invoke();
    // This comes during the wait of on, and the renderer stays off. A wait still marked as running
    // would make the next on go unheeded.
    off.m_callbackOnTrigger.Invoke();
    RunSeconds(1.1f);
    EXPECT_FALSE(renderer.Enabled());
    on.m_callbackOnTrigger.Invoke();
    RunSeconds(1.1f);
    EXPECT_TRUE(renderer.Enabled());
}

}  // namespace
}  // namespace vantoro
