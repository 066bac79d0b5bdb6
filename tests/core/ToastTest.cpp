/*
 * Runs the on-screen message on simulated time: a background and a label are laid out, messages
 * are shown, appended, hidden and unhidden, and the alphas and text are read after some seconds or
 * frames. Toast is driven by static calls that need MakeToast first; the one call made before it
 * is only logged.
 */
#include "core/Toast.h"

#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"
#include "tests/support/EngineFixture.h"

namespace vantoro {
namespace {

class Toasts : public EngineFixture {
protected:
    void MakeToast() {
        SceneObject& object = SceneObject::Create("Toast", false);
        background = object.Add<UiImage>();
        background->color.a = 0.8f;
        text = object.Add<Toast>().text = object.AddChild("Text").Add<Label>();
        object.SetActive(true);
    }

    Ref<UiImage> background;
    Ref<Label> text;
};

TEST_F(Toasts, HoldThenFadeThenClear) {
    Toast::Show("too early");
    EXPECT_TRUE(Logged("Toast is not initialized"));
    MakeToast();
    EXPECT_EQ(background->color.a, 0);

    Toast::ShowAppend("one");
    RunSeconds(2.5f);
    // Half of the laid-out 0.8, so 2.5 s is halfway through the fade. An append now restores full
    // brightness and keeps the old line.
    EXPECT_NEAR(background->color.a, 0.4f, 0.03f);
    Toast::ShowAppend("two");
    Toast::ShowAppendInDebug("three");
    RunSeconds(1.9f);
    EXPECT_EQ(text->Text(), "one\ntwo");
    EXPECT_EQ(text->color.a, 1);
    RunSeconds(1.2f);
    EXPECT_EQ(text->Text(), "");
    EXPECT_EQ(background->color.a, 0);
}

TEST_F(Toasts, WaitWhileHiddenAndNeverComeBackBrighterThanLaidOut) {
    MakeToast();
    Toast::Show("parked");
    Toast::Hide(true);
    RunSeconds(5);
    EXPECT_EQ(text->color.a, 0);
    Toast::Unhide();
    EXPECT_EQ(background->color.a, 0.8f);
    Toast::Hide(false);
    RunFrames();
    EXPECT_EQ(text->Text(), "");
}

TEST_F(Toasts, KeepRealTimeThroughStallsOnlyWhenAsked) {
    MakeToast();
    framesPerSecond = 1;
    for (const bool realTime : {false, true}) {
        // Two frames cover two seconds here, which ends the one-second message only when it counts
        // real time.
        Toast::Show("message", 1, 0, realTime);
        RunFrames(2);
        EXPECT_EQ(text->Text().empty(), realTime);
    }
}

}  // namespace
}  // namespace vantoro
