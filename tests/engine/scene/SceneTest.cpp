/*
 * Runs small scenes frame by frame and checks when components, routines and posted work get their
 * turn, and what is left of them once objects or scenes go away. Components write their events
 * into a diary string owned by the fixture, which a test reads and empties between steps. Changes
 * such as activation or destruction are made first, then frames are run, then the diary, counters
 * or references are checked.
 */
#include <gmock/gmock.h>

#include <thread>

#include "engine/base/MainThread.h"
#include "engine/base/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "tests/support/EngineFixture.h"

namespace vantoro {
namespace {

using testing::ElementsAre;

/// Writes down the events it gets.
struct Diarist : Component {
    // Keeps a reference, so the string has to outlive the component.
    explicit Diarist(std::string& diary) : diary(diary) {}
    void OnCreate() override { diary += "create "; }
    void OnEnable() override { diary += "enable "; }
    void OnFirstFrame() override { diary += "first "; }
    void OnPhysicsStep(float) override { diary += "step "; }
    void OnUpdate(float) override { diary += "update "; }
    void OnLateUpdate(float) override { diary += "late "; }
    void OnDisable() override { diary += "disable "; }
    void OnDestroy() override { diary += "destroy "; }
    std::string& diary;
};

struct Doer : Component {
    explicit Doer(std::function<void()> deed = [] {}) : deed(std::move(deed)) {}
    void OnUpdate(float) override { deed(); }
    std::function<void()> deed;
};

// Counts before it waits, so the count is already 1 when StartRoutine returns. The int behind the
// pointer must live until the routine ends.
Routine CountFrames(int* count) {
    for (;;) {
        ++*count;
        co_await NextFrame();
    }
}

class SceneTest : public EngineFixture {
protected:
    // Components still alive write to the diary when the engine takes them down. The diary would
    // be destroyed before the base class and its engine, so the engine has to go first.
    ~SceneTest() override { engine.reset(); }
    std::string TakeDiary() { return std::exchange(diary, ""); }
    std::string diary;
};

TEST_F(SceneTest, AComponentGetsItsEventsInOrder) {
    SceneObject& parent = SceneObject::Create("parent", false);
    // Under an inactive parent not even OnCreate is called; it waits for the first activation.
    parent.AddChild("child").Add<Diarist>(diary);
    RunFrames();
    EXPECT_EQ(TakeDiary(), "");

    parent.SetActive(true);
    MainThread::Post([&] { diary += "posted "; });
    RunFrames();
    EXPECT_EQ(TakeDiary(), "create enable posted first step step update late ");

    parent.SetActive(false);
    parent.SetActive(true);
    // Destroy only marks the object: it still gets one whole frame of events before disable and
    // destroy. Switching off and on again repeats neither create nor first.
    parent.Destroy();
    RunFrames(2);
    EXPECT_EQ(TakeDiary(), "disable enable step step update late disable destroy ");
}

TEST_F(SceneTest, AReferenceOutlivesItsObjectSafely) {
    const Ref<SceneObject> object = SceneObject::Create("doomed");
    const Ref<Doer> child = object->AddChild("child").Add<Doer>([&] { object->DestroyNow(); });
    RunFrames();
    // New objects might take over the freed places, and the old references must not come to mean
    // them.
    for (int i = 0; i < 4; ++i) SceneObject::Create("successor").Add<Doer>();
    EXPECT_FALSE(object);
    EXPECT_FALSE(child);
    EXPECT_THROW(object->SetActive(true), std::logic_error);
}

TEST_F(SceneTest, WhatAComponentOrARoutineThrowsIsLoggedAndTheFrameGoesOn) {
    auto& thrower = SceneObject::Create("thrower").Add<Doer>([] { throw std::runtime_error("in update"); });
    // The routine resumes after the updates of the same frame, which fixes the order of the two
    // errors below.
    thrower.StartRoutine([]() -> Routine {
        co_await NextFrame();
        throw std::runtime_error("in routine");
    }());
    SceneObject::Create("bystander").Add<Diarist>(diary);
    RunFrames();
    EXPECT_THAT(diary, testing::EndsWith("update late "));
    EXPECT_THAT(TakeErrors(), ElementsAre("in update", "in routine"));

    thrower.deed = [] { throw FatalError("no way on"); };
    EXPECT_THROW(RunFrames(), FatalError);
}

TEST_F(SceneTest, ARoutineEndsWithItsObjectButNotWithItsComponentsSwitch) {
    // The count is 1 from the start plus 1 for each of two frames, so 3 means the routine ran on
    // and 1 that it was ended. In the last case the object is active again, yet the routine does
    // not come back.
    const std::pair<int, void (*)(Doer&, RoutineId)> cases[] = {
        {3, [](Doer& doer, RoutineId) { doer.SetEnabled(false); }},
        {1, [](Doer&, RoutineId routine) { routine.Stop(); }},
        {1, [](Doer& doer, RoutineId) { doer.StopAllRoutines(); }},
        {1, [](Doer& doer, RoutineId) { doer.GetObject().Parent()->DestroyNow(); }},
        {1,
         [](Doer& doer, RoutineId) { doer.GetObject().SetActive(false), doer.GetObject().SetActive(true); }},
    };
    for (const auto& [expected, interrupt] : cases) {
        int count = 0;
        auto& doer = SceneObject::Create("parent").AddChild("runner").Add<Doer>();
        const RoutineId routine = doer.StartRoutine(CountFrames(&count));
        interrupt(doer, routine);
        RunFrames(2);
        EXPECT_EQ(count, expected);
        // Needed where the routine still runs, since it would go on writing to this pass's count.
        routine.Stop();
    }
}

TEST_F(SceneTest, AStallIsCappedOnTheGameClockOnly) {
    const auto note = [](Wait wait, std::string* notes, const char* word) -> Routine {
        co_await wait;
        *notes += word;
    };
    auto& doer = SceneObject::Create("runner").Add<Doer>();
    doer.StartRoutine(note(Seconds(1), &diary, "game"));
    doer.StartRoutine(note(RealSeconds(1), &diary, "real"));
    // One frame of five real seconds. The game clock moves by less than 1 second, yet by enough
    // that another 0.95 completes the wait.
    engine->Frame(5);
    EXPECT_EQ(TakeDiary(), "real");
    RunSeconds(0.95f);
    EXPECT_EQ(TakeDiary(), "game");
}

TEST_F(SceneTest, AnotherThreadHandsWorkToTheMainOne) {
    std::thread::id ranOn;
    std::thread([&] { MainThread::PostAfter(0.5f, [&] { ranOn = std::this_thread::get_id(); }); }).join();
    RunSeconds(0.4f);
    // A default id stands for no thread, so the work has not run yet.
    EXPECT_EQ(ranOn, std::thread::id());
    RunSeconds(0.2f);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST_F(SceneTest, CopiesOfATemplateFollowTheirOwnParents) {
    const Template arm("arm",
                       [](SceneObject& root) { root.AddChild("tip").transform.SetLocalPosition(kForward); });
    SceneObject& turned = arm.Instantiate({10, 0, 0}, Quat::Euler({0, 90, 0}));
    Transform& tip = turned.Child(0).transform;
    turned.transform.SetLocalScale(kOne * 2);
    // The turn points forward along +x and the scale doubles the distance: 10 + 2 = 12. Going
    // back, a world offset of 4 upwards is halved to 2.
    EXPECT_EQ(tip.Position(), (Vec3{12, 0, 0}));
    tip.SetPosition({10, 4, 0});
    EXPECT_EQ(tip.LocalPosition(), (Vec3{0, 2, 0}));
    // A later copy is untouched by what was done to the first.
    EXPECT_EQ(arm.Instantiate().Child(0).transform.Position(), kForward);
    EXPECT_FALSE(arm.Prototype().ActiveInScene());
}

TEST_F(SceneTest, ABackgroundLoadReportsProgressAndWaitsToBeActivated) {
    Scenes::Register("next", [&] {
        return SceneSteps{[&] { SceneObject::Create("diarist").Add<Diarist>(diary); },
                          [] { SceneObject::Create("kept"); }};
    });
    const auto load = Scenes::LoadInBackground("next");
    load->allowActivation = false;
    RunFrames();
    // One of two steps is done after one frame, and building counts for 0.9 of the whole: 0.9 / 2
    // = 0.45. The rest waits for activation, and until then the new components get no events.
    EXPECT_FLOAT_EQ(load->progress, 0.45f);
    RunFrames(5);
    EXPECT_EQ(load->progress, 0.9f);
    EXPECT_EQ(diary, "");

    load->allowActivation = true;
    RunFrames();
    EXPECT_THAT(diary, testing::StartsWith("create enable first "));
    Scenes::Find("kept")->KeepAcrossScenes();
    Scenes::Unload("next");
    RunFrames();
    EXPECT_FALSE(Scenes::Find("diarist"));
    EXPECT_TRUE(Scenes::Find("kept"));
}

}  // namespace
}  // namespace vantoro
