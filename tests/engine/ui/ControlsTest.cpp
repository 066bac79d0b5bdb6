/*
 * Drives buttons, lists, sliders and a colour picker through simulated mouse, touch, keyboard and
 * gamepad input. A test builds widgets on the fixture's canvas, sends input, runs a few frames so
 * that the interface can react, and then checks the focus, the scroll offset or the values
 * reported. Buttons made by AddButton append their names to one shared string, so a single
 * comparison shows which were pressed, how often and in what order.
 */
#include <gmock/gmock.h>

#include "engine/ui/Ui.h"
#include "engine/ui/controls/ColorPicker.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/layout/CanvasGroup.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/support/PlayerInput.h"
#include "tests/support/UiAudit.h"

namespace vantoro {
namespace {

using namespace Widgets;

class Controls : public UiFixture {
protected:
    // The name is captured by value because the handler outlives this call.
    Button& AddButton(Parent parent, const std::string& name) {
        Button& button = TextButton(parent, name);
        button.onClick.Add([this, name] { clicks += name; });
        return button;
    }
    /// A panel with a back button over a list that is too long for the screen.
    ScrollView& AddLongList() {
        // Fills the list with twenty buttons, a to t, and keeps references to them and to the back
        // button for the tests.
        UiRect& panel = Panel(*canvas, "Panel", 600);
        back = HeaderRow(panel).back;
        ScrollView& list = ScrollList(panel, "List");
        for (char name = 'a'; name <= 't'; ++name) items.push_back(AddButton(*list.content, {name}));
        return list;
    }
    void Tap(Key key) {
        PlayerInput::Tap(key);
        RunFrames(3);
    }
    void Click(Vec2 point) {
        PlayerInput::Click(point);
        RunFrames(3);
    }
    void Swipe(Vec2 from, Vec2 by) {
        PlayerInput::PutFinger(from);
        // The first share leaves the finger where it was put, so the press is seen before any
        // movement. It then rests ten frames at halfway and at the end: a swipe by 150 stands at
        // 0, 75 and 150.
        for (float share : {0.f, 0.5f, 1.f}) {
            PlayerInput::MoveFinger(from + by * share);
            RunFrames(10);
        }
        PlayerInput::LiftFinger(from + by);
        RunFrames(2);
    }
    static bool InView(const UiElement& element) {
        const Area area = element.Rect().ScreenArea();
        // Cutting the area to its clip changes its size if even a part is hidden, so this is true
        // only for an element wholly in view.
        return area.Within(element.Rect().placement.clip).Size() == area.Size();
    }

    std::string clicks;
    Ref<Button> back;
    std::vector<Ref<Button>> items;
};

TEST_F(Controls, AButtonIsPressedOnceByEachDevice) {
    UiRect& row = Row(*canvas, "Row");
    Button& a = AddButton(row, "a");
    Button& b = AddButton(row, "b");
    AddButton(row, "c");
    AddButton(row, "d");
    AddButton(row, "e");
    Click(PointOn(a));
    PlayerInput::TapFinger(PointOn(b));
    RunFrames(3);
    // The focus has followed the finger to b, so one step to the right reaches c.
    Tap(Key::Right);
    Tap(Key::Enter);
    EXPECT_EQ(clicks, "abc");

    VirtualGamepad pad;
    RunFrames(2);
    // Press and release each get their own frames, so that both states of the button are noticed.
    const auto tap = [&](GamepadButton button) {
        pad.Press(button);
        RunFrames(2);
        pad.Release(button);
        RunFrames(2);
    };
    tap(GamepadButton::DpadRight);
    tap(GamepadButton::South);
    // The stick also leans up a little; the larger sideways part decides the direction. It stays
    // held during the next press, but e is the last in the row.
    pad.SetLeftStick({1, 0.3f});
    RunFrames(2);
    tap(GamepadButton::South);
    EXPECT_EQ(clicks, "abcde");
}

TEST_F(Controls, OnlyAUsableButtonReleasedUnderThePointerClicks) {
    UiRect& screen = Screen(*canvas, "Screen");
    auto& group = screen.GetObject().Add<CanvasGroup>();
    Button& button = AddButton(screen, "a");
    const Vec2 point = PointOn(button);
    PlayerInput::PressMouse(point);
    // Pressed on the button but released away from it, which must not count as a click.
    PlayerInput::ReleaseMouse({5, 5});
    RunFrames(3);
    // Either flag alone has to stop both the pointer and the Enter key.
    for (bool* flag : {&button.interactable, &group.interactable}) {
        *flag = false;
        Click(point);
        Tap(Key::Enter);
        *flag = true;
    }
    UiRect& dialog = Screen(*canvas, "Dialog");
    MakeModal(dialog);
    Click(point);
    Tap(Key::Enter);
    EXPECT_EQ(clicks, "");

    dialog.GetObject().SetActive(false);
    // The same point works once the dialog is gone, which shows that the silence before was not
    // due to a missed button.
    Click(point);
    EXPECT_EQ(clicks, "a");
}

TEST_F(Controls, ASecondFingerPressesWhileTheFirstSteers) {
    Button& pause = AddButton(*canvas, "p");
    // The first finger stays down to the end, so the second has to be followed by its own number.
    PlayerInput::PutFinger({50, 50}, 0);
    PlayerInput::PutFinger(PointOn(pause), 1);
    PlayerInput::LiftFinger(PointOn(pause), 1);
    RunFrames(4);
    EXPECT_EQ(clicks, "p");
}

TEST_F(Controls, AHandlerMayThrowOrDestroyItsOwnButton) {
    Button& button = TextButton(*canvas, "Button");
    button.onClick.Add([] { throw std::runtime_error("broken"); });
    // Runs although the handler before it threw; the one error is logged.
    button.onClick.Add([&] { button.GetObject().DestroyNow(); });
    const Vec2 point = PointOn(button);
    Click(point);
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_EQ(Ui::HitTest(point), nullptr);
    // The destroyed button may still have been the focus, and the key must not reach it.
    Tap(Key::Enter);
}

TEST_F(Controls, TheFocusWalksAListInViewAndComesRound) {
    AddLongList();
    back->Select();
    for (const Ref<Button>& item : items) {
        Tap(Key::Down);
        // Stops at the first wrong item, since the walk would be off for all that follow.
        ASSERT_EQ(Ui::Selected(), item.Get()) << item->GetObject().name;
        EXPECT_TRUE(RunUntil([&] { return InView(*item); }, 0.3f));
    }
    RunSeconds(1);
    Tap(Key::Down);
    EXPECT_EQ(Ui::Selected(), back.Get());
    Tap(Key::Up);
    EXPECT_EQ(Ui::Selected(), items.back().Get());
}

TEST_F(Controls, KeysScrollAListThatHoldsOnlyText) {
    UiRect& panel = Panel(*canvas, "Panel");
    HeaderRow(panel).back.Select();
    ScrollView& list = ScrollList(panel, "List");
    Space(*list.content, 900);
    Label& end = Line(*list.content, "End", "END");
    Button& accept = TextButton(panel, "Accept");
    // The text cannot take the focus, so each press scrolls it until its end shows, and only then
    // does the focus move on to the button. Nine presses must be enough.
    for (int presses = 0; presses < 9 && !accept.IsSelected(); ++presses) Tap(Key::Down);
    RunSeconds(1);
    EXPECT_TRUE(accept.IsSelected());
    EXPECT_TRUE(InView(end));
}

TEST_F(Controls, AHeldKeyRepeatsButNotIntoANewScreen) {
    AddLongList();
    items[0]->Select();
    PlayerInput::Press(Key::Down);
    EXPECT_TRUE(RunUntil([&] { return items[5]->IsSelected(); }, 1));
    // Moves the focus from code, as a new screen would, while the key is still down. The repeat
    // must stop until the key is pressed anew.
    items[0]->Select();
    RunSeconds(1);
    EXPECT_TRUE(items[0]->IsSelected());
}

TEST_F(Controls, ALostFocusFindsTheNearestControlButNeverAPointerOnlyOne) {
    UiRect& column = Column(*canvas, "Column");
    Button &far = AddButton(column, "a"), &near = AddButton(column, "b"), &gone = AddButton(column, "c");
    gone.Select();
    RunSeconds(0.5f);
    gone.GetObject().SetActive(false);
    EXPECT_TRUE(RunUntil([&] { return near.IsSelected(); }, 1.5f));

    // The focus is on one of these two now, so it has to be given up as well as not found again.
    far.navigable = near.navigable = false;
    Tap(Key::Enter);
    Tap(Key::Up);
    EXPECT_EQ(Ui::Selected(), nullptr);
    EXPECT_EQ(clicks, "");
}

TEST_F(Controls, DraggingAListScrollsItInsteadOfPressing) {
    ScrollView& list = AddLongList();
    // Starts on a button, so the press has to turn into a drag and be withdrawn from the button.
    Swipe(items[3]->Rect().ScreenArea().Centre(), {0, 150});
    EXPECT_NEAR(list.Offset(), 150, 2);
    EXPECT_EQ(clicks, "");
    // The first item is now under the header, clipped away.
    EXPECT_NE(Ui::HitTest(items[0]->Rect().ScreenArea().Centre()), &items[0]->Rect());

    // Turns further than the list is long; it has to stop with its last item in view.
    PlayerInput::TurnWheel(-100);
    RunSeconds(1);
    EXPECT_TRUE(InView(*items.back()));
}

TEST_F(Controls, ASliderFollowsSidewaysDragsAndKeysWithinItsRange) {
    ScrollView& list = AddLongList();
    Slider& slider = SliderBar(*list.content, "Slider");
    slider.GetObject().SetSiblingIndex(2);
    slider.maxValue = 10;
    slider.wholeNumbers = true;
    std::vector<float> values;
    slider.onValueChanged.Add([&](float value) { values.push_back(value); });

    // An upward drag that starts on the slider belongs to the list and leaves the value alone.
    Swipe(slider.Rect().ScreenArea().Centre(), {0, 60});
    EXPECT_GT(list.Offset(), 0);
    Click(PointOn(slider));
    Tap(Key::Left);
    Swipe(PointOn(slider), {600, 0});
    Tap(Key::Right);
    // The click in the middle gives 5 and the left key 4. The long swipe reports only 10: resting
    // on the middle first does not set 5 again. The right key at the maximum changes nothing and
    // so reports nothing.
    EXPECT_THAT(values, testing::ElementsAre(5, 4, 10));
}

TEST_F(Controls, ThePickerReportsOnlyThePlayersChangesAndKeepsHueThroughBlack) {
    UiRect& screen = Screen(*canvas, "Screen", false);
    ColorPicker& picker = HsbPicker(Panel(screen, "Panel"), "Picker").picker;
    screen.GetObject().SetActive(true);
    RunSeconds(0.2f);  // It fades in.
    int changes = 0;
    picker.onValueChanged.Add([&](Color) { ++changes; });
    picker.SetCurrentColor({0, 0, 1});
    EXPECT_EQ(changes, 0);

    const Area track = picker.brightness.slider->track->ScreenArea();
    // Five pixels left of the track still counts for the slider and is held to its lowest value.
    Click({track.min.x - 5, track.Centre().y});
    EXPECT_EQ(picker.CurrentColor(), kBlack);
    Tap(Key::Right);
    // Black has no hue of its own, so the blue must have been remembered for one step of
    // brightness to bring it back.
    EXPECT_EQ(Color32::From(picker.CurrentColor()), (Color32{0, 0, 6}));
    EXPECT_EQ(changes, 2);
}

/// Makes its rectangle catch the pointer, and reports what that does.
class PointerHandler : public UiElement {
public:
    Event<const PointerEvent&> onDown, onDrag, onUp;

    bool BlocksPointer() const override { return true; }
    bool TakesPointer() const override { return true; }
    // A drag is claimed only if somebody listens for it.
    bool KeepsDrag(const PointerEvent&) const override { return !onDrag.Empty(); }
    void OnPointerDown(const PointerEvent& pointer) override { onDown.Invoke(pointer); }
    void OnPointerDrag(const PointerEvent& pointer) override { onDrag.Invoke(pointer); }
    void OnPointerUp(const PointerEvent& pointer, bool) override { onUp.Invoke(pointer); }
};

TEST_F(Controls, APointerHandlerHearsOfPressAndDrag) {
    auto& handler = Box(*canvas, "Pad").Stretch().GetObject().Add<PointerHandler>();
    Vec2 down, last;
    handler.onDown.Add([&](const PointerEvent& pointer) { down = pointer.position; });
    handler.onDrag.Add([&](const PointerEvent& pointer) { last = pointer.position; });
    Swipe({100, 200}, {300, 0});
    // Both ends of the swipe may be off by less than two pixels: it runs from x = 100 to 100 +
    // 300.
    EXPECT_LT((down - Vec2{100, 200}).Length(), 2);
    EXPECT_LT((last - Vec2{400, 200}).Length(), 2);
}

}  // namespace
}  // namespace vantoro
