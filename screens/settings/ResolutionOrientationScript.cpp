/*
 * Turns the record's resolution percentage and orientation into calls on the display. The
 * immediate and delayed forms all end in SetResolution, which reads the percentage when it runs,
 * so a delayed call applies the record as it stands by then. SetResolution also raises
 * modifiedResolution, which the orientation path checks: only a size set by the game may need its
 * width and height swapped after a turn.
 */
#include "screens/settings/ResolutionOrientationScript.h"

#include "core/GCtrl.h"
#include "core/Toast.h"
#include "core/record/Global.h"
#include "engine/base/Log.h"
#include "engine/platform/Display.h"
#include "screens/settings/SettingsPanelScript.h"
#include "screens/settings/graphics/GraphicsSettingsPanelScript.h"

namespace vantoro {
namespace {

// Both ends count: 50 and 100 are accepted, while 49 makes SetResolution leave the display alone.
bool IsValid(int percent) { return percent >= 50 && percent <= 100; }

// A square size does not count as upright.
bool IsUpright(PixelSize size) { return size.height > size.width; }

Routine ToastResolution(PixelSize before) {
    // The new size is read a frame later, to give the change time to take effect. Halving a 1080 x
    // 2400 screen then reads "1080 x 2400 => 540 x 1200".
    co_await NextFrame();
    const std::string text =
        fmt::format("{} x {} => {} x {}", before.width, before.height, Display::Width(), Display::Height());
    Log::Info("{}", text);
    GCtrl::instance->settingsPanelScript->graphicsSettingsPanelScript->SetResolutionValueText();
    Toast::Show(text, 3);
}

// The parameters are taken by value because the routine outlives the call that starts it.
Routine SetResolutionAfter(Wait wait, int oldResolution, bool showToast) {
    co_await wait;
    ResolutionOrientationScript::SetResolution(oldResolution, showToast);
}

void AllowTurns(Orientation orientation) {
    // Portrait, upside down, landscape left, landscape right. The first allowed is where a turn goes.
    switch (orientation) {
        case Orientation::Auto: return Display::AllowTurns(true, true, true, true);
        case Orientation::Portrait: return Display::AllowTurns(true, false, false, false);
        case Orientation::PortraitUpsideDown: return Display::AllowTurns(false, true, false, false);
        case Orientation::LandscapeLeft: return Display::AllowTurns(false, false, true, false);
        case Orientation::LandscapeRight: return Display::AllowTurns(false, false, false, true);
        case Orientation::AutoPortrait:
            // Portrait alone comes first, as a definite turn to upright; the second call then
            // allows upside down as well. The landscape case below works the same way.
            AllowTurns(Orientation::Portrait);
            return Display::AllowTurns(true, true, false, false);
        case Orientation::AutoLandscape:
            AllowTurns(Orientation::LandscapeLeft);
            return Display::AllowTurns(false, false, true, true);
    }
    // Each case above returns, so only a value without a case gets here.
    throw NotImplementedError("screenOrientation = " + NameOf(orientation));
}

}  // namespace

void ResolutionOrientationScript::SetResolution(int oldResolution, bool showToastResolution) {
    const int resolution = GCtrl::instance->global->resolution;
    // An unchanged percentage ends here, so a caller must pass the one in force before the record
    // was changed, or nothing is applied.
    if (resolution == oldResolution || !IsValid(resolution)) return;
    // The size has to be taken before the change below. The routine can start this early because
    // it waits a frame before it reads the new one.
    if (showToastResolution) GCtrl::instance->StartRoutine(ToastResolution(Display::Size()));
    // From the screen's own size rather than the present one, so that rounding never adds up.
    const auto scaled = [&](int pixels) { return RoundToInt(static_cast<float>(pixels * resolution) / 100); };
    // A native 1080 x 2400 at 75 percent becomes 810 x 1800.
    Display::SetResolution({scaled(Display::NativeSize().width), scaled(Display::NativeSize().height)});
    modifiedResolution = true;
}

void ResolutionOrientationScript::SetResolutionWhenResolutionShowsNotZero(int oldResolution,
                                                                          bool showToastResolution) {
    SetResolution(oldResolution, showToastResolution);  // The display has a size from the start.
}

void ResolutionOrientationScript::SetResolutionWithTwoFrameDelay(int oldResolution,
                                                                 bool showToastResolution) {
    GCtrl::instance->StartRoutine(SetResolutionAfter(Frames(2), oldResolution, showToastResolution));
}

void ResolutionOrientationScript::SetResolutionWithDelay(int oldResolution, float delay,
                                                         bool showToastResolution) {
    // Without a delay the change happens within this call and not on a later frame.
    if (delay <= 0) return SetResolution(oldResolution, showToastResolution);
    GCtrl::instance->StartRoutine(SetResolutionAfter(RealSeconds(delay), oldResolution, showToastResolution));
}

void ResolutionOrientationScript::SetScreenOrientation() {
    // Must be read before AllowTurns, as the check afterwards detects a turn by comparing with it.
    const ScreenTurn before = Display::Turn();
    AllowTurns(GCtrl::instance->global->screenOrientation);
    CheckResolutionAfterOrientationChange(before);
}

void ResolutionOrientationScript::CheckResolutionAfterOrientationChange(ScreenTurn oldOrientation) {
    if (!modifiedResolution || Display::Turn() == oldOrientation) return;
    // Measured against the window, which may turn a moment later than it is asked to.
    if (IsUpright(Display::Size()) == IsUpright(Display::NativeSize())) return;
    Log::Info("Switch width and height for resolution");
    // A size of 540 x 1200 on a screen that is now 2400 x 1080 becomes 1200 x 540, which keeps the
    // reduced scale.
    Display::SetResolution({Display::Height(), Display::Width()});
}

}  // namespace vantoro
