/*
 * Sends made-up key, mouse, finger and gamepad events into the engine and checks what Input
 * reports frame by frame. Events only queue up until RunFrames takes them in, so the number of
 * frames between sending and asking is part of each test. The later tests cover a program that
 * loses the focus, and VehicleControls, which turns gamepad state into calls on a listener.
 */
#include "engine/input/Input.h"

#include "engine/base/Errors.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/PlayerInput.h"
#include "vehicle/VehicleControls.h"

namespace vantoro {
namespace {

using namespace PlayerInput;
using InputTest = EngineFixture;

void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_LT((actual - expected).Length(), 1.5f) << actual.x << ", " << actual.y;
}

TEST_F(InputTest, TapsWithinOneFrameAreAllSeen) {
    Tap(Key::Enter);
    Tap(Key::Enter);
    std::string seen;
    for (int frame = 0; frame < 5; ++frame) {
        RunFrames();
        // Two taps are four changes of one key, and each gets a frame of its own. Had a press and
        // its release shared a frame, only the P would be written and the text would come out
        // shorter.
        seen += Input::Pressed(Key::Enter) ? 'P' : Input::Released(Key::Enter) ? 'R' : '-';
    }
    EXPECT_EQ(seen, "PRPR-");
}

TEST_F(InputTest, QuickClicksKeepTheirOwnPositions) {
    const Vec2 places[] = {{100, 50}, {900, 600}};
    // Both clicks are queued before any frame runs, so the position reported must be that of the
    // event being shown and not the newest one.
    for (Vec2 place : places) Click(place);
    for (Vec2 place : places) {
        RunFrames();
        EXPECT_TRUE(Input::Pressed(MouseButton::Left));
        ExpectNear(Input::MousePosition(), place);
        RunFrames();
        EXPECT_TRUE(Input::Released(MouseButton::Left));
        ExpectNear(Input::MousePosition(), place);
    }
    EXPECT_TRUE(Input::Touches().empty());
}

TEST_F(InputTest, OnAPhoneTheMouseIsAFinger) {
    Restart({.width = 720, .height = 1560, .phone = true});
    PressMouse({100, 200});
    MoveMouse({300, 400});
    // The press and the move are sent together but appear in separate frames; the third frame,
    // without news, makes the finger stationary.
    for (TouchPhase phase : {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Stationary}) {
        RunFrames();
        ASSERT_EQ(Input::Touches().size(), 1u);
        EXPECT_EQ(Input::Touches()[0].phase, phase);
    }
    ReleaseMouse({300, 400});
    RunFrames();
    // A lifted finger stays in the list for one more frame, with its last position, and is gone in
    // the next.
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Ended);
    ExpectNear(Input::Touches()[0].position, {300, 400});
    RunFrames();
    EXPECT_TRUE(Input::Touches().empty());
}

TEST_F(InputTest, OnlyTheFirstFingerIsTheMouse) {
    PutFinger({100, 100}, 7);
    PutFinger({1000, 100}, 8);
    RunFrames();
    EXPECT_EQ(Input::Touches().size(), 2u);
    LiftFinger({1000, 100}, 8);
    RunFrames(2);
    // Lifting the second finger must neither release the button nor move the pointer to where that
    // finger was.
    EXPECT_TRUE(Input::Held(MouseButton::Left));
    ExpectNear(Input::MousePosition(), {100, 100});
    LiftFinger({100, 100}, 7);
    RunFrames();
    EXPECT_TRUE(Input::Released(MouseButton::Left));
}

TEST_F(InputTest, AnAxisRampsAndTurnsRoundAtOnce) {
    Press(Key::D);
    RunFrames();
    EXPECT_GT(Input::Axis("Horizontal"), 0);
    EXPECT_LT(Input::Axis("Horizontal"), 0.5f);
    RunSeconds(0.3f);
    EXPECT_EQ(Input::Axis("Horizontal"), 1);
    Release(Key::D);
    // The release and the opposite key arrive before the same frame. The axis must be negative at
    // once, though it stood at 1, instead of ramping down through zero.
    Press(Key::Left);
    RunFrames();
    EXPECT_LT(Input::Axis("Horizontal"), 0);
    Release(Key::Left);
    RunSeconds(0.2f);
    EXPECT_EQ(Input::Axis("Horizontal"), 0);
    EXPECT_THROW(Input::Axis("Sideways"), std::invalid_argument);
}

TEST_F(InputTest, UnpluggingAGamepadLetsGoOfEverything) {
    auto pad = std::make_unique<VirtualGamepad>();
    RunFrames();
    EXPECT_EQ(Input::GamepadCount(), 1);
    pad->Press(GamepadButton::Start);
    pad->SetLeftStick({0, 1});
    // A stick this close to its centre reads as exactly zero, so a slightly worn one does not
    // steer.
    pad->SetRightStick({0.1f, 0});
    RunFrames();
    EXPECT_TRUE(Input::Pressed(GamepadButton::Start));
    EXPECT_EQ(Input::LeftStick(), (Vec2{0, 1}));
    EXPECT_EQ(Input::RightStick(), Vec2{});
    // Destroying the pad unplugs it with the button and the stick still held, and no release is
    // ever sent. Input has to clear them itself.
    pad.reset();
    RunFrames();
    EXPECT_EQ(Input::GamepadCount(), 0);
    EXPECT_FALSE(Input::Held(GamepadButton::Start));
    EXPECT_EQ(Input::LeftStick(), Vec2{});
}

/// What any of the devices reports in this frame, as one letter: held, a change, or nothing.
char Seen() {
    // A change takes precedence over what is held, so 'H' also says that nothing was pressed or
    // let go in this frame.
    const bool changed = Input::AnyPressed() || Input::Released(Key::Left) ||
                         Input::Released(MouseButton::Left) || Input::Released(GamepadButton::South) ||
                         Input::Wheel() != Vec2{} || !Input::Touches().empty();
    const bool held = Input::AnyHeld() || Input::LeftStick() != Vec2{} || Input::Axis("Horizontal") != 0 ||
                      Input::Acceleration() != Vec3{};
    return changed ? 'C' : held ? 'H' : '-';
}

TEST_F(InputTest, AStoppedProgramHoldsNothingAndWhatItIsGivenNeverArrives) {
    VirtualGamepad pad;
    Press(Key::Left);
    PressMouse({100, 100});
    pad.Press(GamepadButton::South);
    pad.SetLeftStick({1, 0});
    Tilt({0.4f, -0.9f, 0});
    // The extra frames let the presses themselves pass, so that only held input is left.
    RunFrames(3);
    ASSERT_EQ(Seen(), 'H');

    std::string seen;
    ChangeWindow(WindowChange::FocusLost);
    RunFrames();
    // In the very first frame away, everything reads as let go without any release being reported,
    // which would have given a 'C'.
    seen += Seen();
    Release(Key::Left);
    ReleaseMouse({100, 100});
    pad.Release(GamepadButton::South);
    pad.SetLeftStick({});
    Tilt({-0.4f, -0.9f, 0});
    Tap(Key::Enter);
    Click({300, 200});
    TurnWheel(12);
    pad.Press(GamepadButton::East);
    const VirtualGamepad another;  // Still counted, for the game to notice.
    for (int frame = 0; frame < 4; ++frame) {
        RunFrames();
        seen += Seen();
    }
    EXPECT_EQ(Input::GamepadCount(), 2);
    ChangeWindow(WindowChange::FocusGained);
    for (int frame = 0; frame < 4; ++frame) {
        RunFrames();
        seen += Seen();
    }
    // One frame on losing the focus, four while away and four after the return. East is still down
    // in the last four, and the releases sent meanwhile must not turn up late.
    EXPECT_EQ(seen, "---------");
    // The click at (300, 200) was dropped together with its position.
    ExpectNear(Input::MousePosition(), {100, 100});

    Tap(Key::Enter);
    RunFrames();
    EXPECT_TRUE(Input::Pressed(Key::Enter));
}

// A capital letter stands for a value above zero and a small one for a return to zero, so the text
// records both the order and the kind of the calls.
struct Listener : VehicleControls::IGameplayActions {
    std::string heard;
    void OnLeftTurn(const Action& action) override { heard += action.Value().x > 0 ? "L" : "l"; }
    void OnRightTurn(const Action&) override { heard += "R"; }
    void OnTurn(const Action& action) override { heard += action.Value().x > 0 ? "T" : "t"; }
};

TEST_F(InputTest, ActionsFollowTheGamepadWhileEnabled) {
    VirtualGamepad pad;
    VehicleControls controls;
    Listener listener;
    controls.Gameplay().SetCallbacks(&listener);
    pad.Press(GamepadButton::LeftShoulder);
    RunFrames(2);
    // Held for two frames, but the controls are not enabled yet, so nothing is heard.
    EXPECT_EQ(listener.heard, "");

    controls.Enable();
    RunFrames(2);
    pad.Release(GamepadButton::LeftShoulder);
    for (float x : {0.5f, 0.8f, 0.f}) {
        pad.SetRightStick({x, 0});
        RunFrames(2);
    }
    // The shoulder button, already down when the controls are enabled, is heard twice, and its
    // release once. The stick likewise gives two calls on leaving zero, one on moving from 0.5 to
    // 0.8 and one on returning. The second frame at the same value adds none.
    EXPECT_EQ(listener.heard, "LLlTTTt");

    controls.Gameplay().SetCallbacks(nullptr);
    pad.Press(GamepadButton::DpadRight);
    pad.Press(GamepadButton::East);
    RunFrames();
    EXPECT_TRUE(controls.UI().Cancel().Triggered());
    RunFrames();
    // East is still down, but an action triggers only in the frame of the press.
    EXPECT_FALSE(controls.UI().Cancel().Triggered());
    EXPECT_EQ(listener.heard, "LLlTTTt");
}

TEST_F(InputTest, ADocumentWithoutAnActionIsRefused) {
    // The map is there but its list of actions is empty, and the constructor already refuses that,
    // before any action is asked for.
    EXPECT_THROW(VehicleControls(R"({"maps": [{"name": "Gameplay", "actions": []}]})"), FatalError);
}

}  // namespace
}  // namespace vantoro
