/*
 * Offers the screen orientations as a group of buttons with the current one marked. One table
 * pairs buttons with values and serves both the binding and the marking. A click stores its value
 * first, because ResolutionOrientationScript takes the orientation from the record when it turns
 * the screen.
 */
#include "screens/settings/controls/OrientationPanelScript.h"

#include "core/record/Global.h"
#include "core/text/L.h"
#include "presentation/music/MusicManager.h"
#include "screens/settings/ResolutionOrientationScript.h"
#include "screens/settings/SettingsPanelScript.h"
#include "screens/settings/graphics/GraphicsSettingsPanelScript.h"

namespace vantoro {
namespace {

using S = SettingsPanelScript;
// Holds pointers to members because the table is fixed at compile time, before any settings screen
// exists; Settings().*button finds the real button later. A new orientation needs an entry here, a
// text in SetStrings and a case in AllowTurns, which throws for a value it does not know.
constexpr std::pair<Ref<Button> S::*, Orientation> kButtons[] = {
    {&S::OrientationAutoButton, Orientation::Auto},
    {&S::OrientationPortraitButton, Orientation::Portrait},
    {&S::OrientationPortraitUpsideDownButton, Orientation::PortraitUpsideDown},
    {&S::OrientationLandscapeLeftButton, Orientation::LandscapeLeft},
    {&S::OrientationLandscapeRightButton, Orientation::LandscapeRight},
    {&S::OrientationAutoPortraitButton, Orientation::AutoPortrait},
    {&S::OrientationAutoLandscapeButton, Orientation::AutoLandscape},
};

}  // namespace

void OrientationPanelScript::Init() {
    // Each handler keeps its own copy of the value, as clicks come after the loop has ended.
    for (const auto& [button, value] : kButtons)
        Bind(Settings().*button, [this, value = value] { OrientationButtonTouched(value); });
}

void OrientationPanelScript::Refresh() {
    for (const auto& [button, value] : kButtons)
        S::SetButtonChosenStyle(Settings().*button, value == Record().screenOrientation);
}

void OrientationPanelScript::SetStrings() {
    const S& settings = Settings();
    SetUpper(settings.OrientationAutoButton, L::auto_);
    SetUpper(settings.OrientationPortraitButton, L::portrait);
    SetUpper(settings.OrientationPortraitUpsideDownButton, L::portraitUpsideDown);
    SetUpper(settings.OrientationLandscapeLeftButton, L::landscapeLeft);
    SetUpper(settings.OrientationLandscapeRightButton, L::landscapeRight);
    // The two automatic pairs join existing words, so they need no translations of their own.
    SetUpper(settings.OrientationAutoPortraitButton, L::auto_ + " " + L::portrait);
    SetUpper(settings.OrientationAutoLandscapeButton, L::auto_ + " " + L::landscape);
}

void OrientationPanelScript::OrientationButtonTouched(Orientation orientation) {
    MusicManager::PlayClick();
    // The click has already sounded, but choosing the current orientation again leaves the screen
    // alone.
    if (orientation == Record().screenOrientation) return;
    Record().screenOrientation = orientation;
    ResolutionOrientationScript::SetScreenOrientation();
    // A turn may swap the display's width and height, so the resolution text is renewed too.
    Settings().graphicsSettingsPanelScript->SetResolutionValueText();
    Refresh();
}

}  // namespace vantoro
