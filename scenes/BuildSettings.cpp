/*
 * Builds the settings screen and fills the handles through which its scripts reach the controls.
 * SettingsList appends the sections to the scrolling list and stores each control it keeps in
 * SettingsPanelScript or in the script of a single row, and the row scripts gather in
 * settings.rows. BuildSettings calls its methods in the order the sections appear, then links the
 * screen with the pause and mode screens. Those must exist already, since their handles are read
 * from ScreenCtrl. The games section is left as an empty column for BuildServices.
 */
#include <tuple>

#include "core/GCtrl.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Slider.h"
#include "scenes/MainScene.h"
#include "scenes/settings/DebugInterface.h"
#include "scenes/widgets/Widgets.h"
#include "screens/ScreenCtrl.h"
#include "screens/menus/PauseScreenPanelScript.h"
#include "screens/settings/SettingsPanelScript.h"
#include "screens/settings/controls/CameraZoomPanelScript.h"
#include "screens/settings/controls/ControlsPanelScript.h"
#include "screens/settings/controls/OrientationPanelScript.h"
#include "screens/settings/controls/PausePositionPanelScript.h"
#include "screens/settings/general/AudioPanelScript.h"
#include "screens/settings/general/DebugPanelScript.h"
#include "screens/settings/general/LanguagePanelScript.h"
#include "screens/settings/general/UIScalePanelScript.h"
#include "screens/settings/graphics/GraphicsSettingsPanelScript.h"
#include "screens/settings/graphics/ShadowQualityPanel.h"
#include "screens/settings/graphics/SnowPanelScript.h"
#include "screens/settings/graphics/TireSmokePanelScript.h"
#include "screens/settings/graphics/VSyncPanelScript.h"
#include "screens/settings/graphics/VisualStylePanelScript.h"

namespace vantoro {
namespace {

using namespace Widgets;

/// Fills the settings screen's list, section by section.
class SettingsList {
public:
    // Keeps references and copies nothing, so the script and the list content must outlive this
    // object. BuildSettings uses it as a local helper.
    SettingsList(SettingsPanelScript& settings, UiRect& list) : s(settings), list(list) {}

    void AddLanguages() {
        UiRect& section = Section<LanguagePanelScript>("Language", s.LanguageText);
        UiRect& grid = Grid(section, "Languages", 4);
        // Writing out the first pair fixes the element type, a pointer to a button handle with a
        // name, and the braces after it convert to that type. Each language is named in its own
        // words, so the text is set right here.
        for (auto [button, name] : {std::pair{&s.LanguageEnButton, "ENGLISH"},
                                    {&s.LanguageDeButton, "DEUTSCH"},
                                    {&s.LanguageFrenchFranceButton, "FRANÇAIS"},
                                    {&s.LanguageSpanishSpainButton, "ESPAÑOL"},
                                    {&s.LanguageRuButton, "РУССКИЙ"},
                                    {&s.LanguageJapaneseButton, "日本語"},
                                    {&s.LanguageChineseSimplifiedButton, "简体中文"}}) {
            *button = ChoiceButton(grid, name);
            (*button)->label->SetText(name);
        }
    }

    // Music and sound share one AudioPanelScript on the section, and their handles go straight
    // into the settings script.
    void AddAudio() {
        UiRect& section = Section<AudioPanelScript>("Audio", s.AudioText);
        std::tie(s.MusicText, s.MusicSliderText, s.MusicDecreaseButton, s.MusicIncreaseButton,
                 s.MusicSlider) = Parts(SteppedSlider(section, "Music"));
        std::tie(s.SoundText, s.SoundSliderText, s.SoundDecreaseButton, s.SoundIncreaseButton,
                 s.SoundSlider) = Parts(SteppedSlider(section, "Sound"));
    }

    void AddGraphics() {
        UiRect& section = Section<GraphicsSettingsPanelScript>("Graphics", s.GraphicsText);
        // Section returns the column and not the script, so the script is fetched back from the
        // object. This must come before AddResolution, which writes through the handle.
        s.graphicsSettingsPanelScript = section.GetObject().Get<GraphicsSettingsPanelScript>();
        AddResolution(section);
        AddSteppers(section);
        AddInterfaceScale(section);
        AddCheckboxes(section);
    }

    void AddControls() {
        UiRect& section = Section<ControlsPanelScript>("Controls", s.ControlsText);
        Choices(section, "Direction", 2,
                {{&s.ControlsNormalButton, "Usual"}, {&s.ControlsInverseButton, "Inverse"}});
        // The grid's object is kept, so that the choice between touch and tilt can be handled as a
        // whole, apart from the direction buttons above.
        s.ControlsTouchTiltPanelObject = Choices(
            section, "Input", 2, {{&s.ControlsTouchButton, "Touch"}, {&s.ControlsTiltButton, "Tilt"}});
        const SliderRow row = SteppedSlider(section, "CameraZoom");
        // This script goes on the slider's own row and not on the section, and it holds the zoom
        // handles itself, so the row stands apart from the section's ControlsPanelScript.
        auto& zoom = AddRow<CameraZoomPanelScript>(row.row);
        std::tie(zoom.CameraZoomText, zoom.CameraZoomSliderText, zoom.CameraZoomDecreaseButton,
                 zoom.CameraZoomIncreaseButton, zoom.CameraZoomSlider) = Parts(row);
    }

    // With two columns filled row by row, the buttons lie like the corners they name: the top pair
    // above the bottom pair.
    void AddPauseCorners() {
        Choices(Section<PausePositionPanelScript>("PauseCorner", s.PauseText), "Corners", 2,
                {{&s.PauseTopLeftButton, "TopLeft"},
                 {&s.PauseTopRightButton, "TopRight"},
                 {&s.PauseBottomLeftButton, "BottomLeft"},
                 {&s.PauseBottomRightButton, "BottomRight"}});
    }

    void AddOrientations() {
        UiRect& section = Section<OrientationPanelScript>("Orientation", s.OrientationText);
        // The handle covers the whole section, heading included, so both grids below go with it.
        s.orientationPanelObject = section.GetObject();
        Choices(section, "Turning", 3,
                {{&s.OrientationAutoButton, "Auto"},
                 {&s.OrientationAutoLandscapeButton, "AutoLandscape"},
                 {&s.OrientationAutoPortraitButton, "AutoPortrait"}});
        Choices(section, "Fixed", 2,
                {{&s.OrientationLandscapeLeftButton, "LandscapeLeft"},
                 {&s.OrientationLandscapeRightButton, "LandscapeRight"},
                 {&s.OrientationPortraitButton, "Portrait"},
                 {&s.OrientationPortraitUpsideDownButton, "PortraitUpsideDown"}});
    }

    // The games column stays empty until BuildServices fills it. The object of the ads checkbox is
    // kept because BuildServices puts the consent row's script on it.
    void AddServices() {
        s.GooglePlayGamesPanel = Column(list, "GamesService", kRowGap).GetObject();
        Divider(list);
        s.PersonalizedAdsButton = Checkbox(list, "PersonalizedAds");
        s.adConsentPanelObject = s.PersonalizedAdsButton->GetObject();
        s.PrivacyPolicyButton = TextButton(list, "PrivacyPolicy", "link");
    }

    void AddDebug(GCtrl& game) {
        UiRect& section = Column(list, "Debug");
        s.DebugButton = Checkbox(section, "DebugMode");
        s.CopyLogsToClipboardButton = TextButton(section, "CopyLogs", "copy");
        // The right side of an assignment is evaluated first, so the debug switches are built
        // before DebugPanelScript is added and joins the rows.
        AddRow<DebugPanelScript>(section).debugSwitches = BuildDebugSwitches(game, section);
    }

private:
    // Shared by the sections and the games column, so their contents are spaced alike.
    static constexpr float kRowGap = 12;

    // Returns references, so std::tie binds the handles to the components in the row and not to
    // copies. The order is caption, value, decrease, increase, and the left side must list its
    // fields the same way. The two labels share a type, as do the two buttons, so a swapped pair
    // would still compile and connect the wrong control.
    static auto Parts(const StepperRow& row) -> std::tuple<Label&, Label&, Button&, Button&> {
        return {row.caption, row.value, row.decrease, row.increase};
    }
    // Same order as for a stepper, with the slider as the fifth element.
    static auto Parts(const SliderRow& row) -> std::tuple<Label&, Label&, Button&, Button&, Slider&> {
        return {row.caption, row.value, row.decrease, row.increase, row.slider};
    }

    // Puts the script on the object of the given component and lists it in settings.rows, in
    // building order. A script added by other means is missing from that list unless it is pushed
    // there by hand.
    template <class Script>
    Script& AddRow(const Component& beside) {
        auto& script = beside.GetObject().Add<Script>();
        s.rows.push_back(script);
        return script;
    }

    // The heading is added before the caller's controls and so stays on top. Its handle is written
    // through the reference, which is how a field such as s.AudioText gets its label.
    template <class Script>
    UiRect& Section(std::string name, Ref<Label>& heading) {
        UiRect& section = Column(list, std::move(name), kRowGap);
        heading = Heading(section, "Heading");
        AddRow<Script>(section);
        return section;
    }

    // Each entry pairs the address of a handle with the name of its choice. Buttons are made in
    // the listed order, which decides their place in the grid. The grid's object is returned for
    // callers that need a handle to the whole group.
    static SceneObject& Choices(UiRect& section, std::string name, int columns,
                                std::initializer_list<std::pair<Ref<Button>*, const char*>> choices) {
        UiRect& grid = Grid(section, std::move(name), columns);
        for (const auto& [button, choice] : choices) *button = ChoiceButton(grid, choice);
        return grid.GetObject();
    }

    void AddResolution(UiRect& section) {
        UiRect& column = Column(section, "Resolution", 4);
        s.ResolutionPanelObject = column.GetObject();
        std::tie(s.ResolutionText, s.ResolutionSliderText, s.ResolutionDecreaseButton,
                 s.ResolutionIncreaseButton, s.ResolutionSlider) = Parts(SteppedSlider(column, "Share"));
        // Whole numbers from 10 to 20 give the slider eleven positions. The limits are set through
        // the handle that the tie above has just filled.
        s.ResolutionSlider->wholeNumbers = true;
        s.ResolutionSlider->minValue = 10;
        s.ResolutionSlider->maxValue = 20;
        Label& pixels = Line(column, "Pixels", "", 22);
        pixels.color = Palette::kTextDim;
        // The pixel readout belongs to the graphics script, so AddGraphics must have set that
        // handle already.
        s.graphicsSettingsPanelScript->resolutionValueText = pixels;
    }

    // Visual style, shadows and tire smoke each have a script that holds their handles, and the
    // three share the section's object. Antialiasing has no script of its own, so its handles go
    // into the settings script.
    void AddSteppers(UiRect& section) {
        auto& style = AddRow<VisualStylePanelScript>(section);
        std::tie(style.VisualStyleText, style.VisualStyleValueText, style.VisualStyleDecreaseButton,
                 style.VisualStyleIncreaseButton) = Parts(Stepper(section, "VisualStyle"));
        std::tie(s.AntialiasingText, s.AntialiasingValueText, s.AntialiasingDecreaseButton,
                 s.AntialiasingIncreaseButton) = Parts(Stepper(section, "Antialiasing"));
        auto& shadows = AddRow<ShadowQualityPanel>(section);
        std::tie(shadows.ShadowQualityText, shadows.ShadowQualityValueText,
                 shadows.ShadowQualityDecreaseButton, shadows.ShadowQualityIncreaseButton) =
            Parts(Stepper(section, "Shadows"));
        auto& smoke = AddRow<TireSmokePanelScript>(section);
        std::tie(smoke.TireSmokeQualityText, smoke.TireSmokeQualityValueText,
                 smoke.TireSmokeQualityDecreaseButton, smoke.TireSmokeQualityIncreaseButton) =
            Parts(Stepper(section, "TireSmoke"));
    }

    void AddInterfaceScale(UiRect& section) {
        auto& scale = AddRow<UIScalePanelScript>(section);
        // The value label still exists in the row, but no handle to it is kept. std::ignore fills
        // its place so that the buttons and the slider line up with Parts.
        std::tie(scale.UIScaleText, std::ignore, scale.UIScaleDecreaseButton, scale.UIScaleIncreaseButton,
                 scale.UIScaleSlider) = Parts(SteppedSlider(section, "InterfaceScale"));
    }

    void AddCheckboxes(UiRect& section) {
        s.FullscreenButton = Checkbox(section, "Fullscreen");
        s.FullscreenPanelObject = s.FullscreenButton->GetObject();
        s.VSyncButton = Checkbox(section, "VSync");
        // The VSync and snow scripts go on their own checkboxes, so that their GetObject() is that
        // one line and not the whole graphics section.
        AddRow<VSyncPanelScript>(*s.VSyncButton);
        s.BloomButton = Checkbox(section, "Bloom");
        s.ChromaticAberrationButton = Checkbox(section, "ChromaticAberration");
        s.UIPostProcessingButton = Checkbox(section, "InterfacePostProcessing");
        s.SnowButton = Checkbox(section, "Snow");
        AddRow<SnowPanelScript>(*s.SnowButton);
    }

    // A reference, so the handles land directly in the caller's script.
    SettingsPanelScript& s;
    UiRect& list;
};

// Reads BackButtonPauseObject, PauseScreenObject and the mode panel from ScreenCtrl, so the
// screens that fill these must be built first. The back callback holds the controller by reference
// and is valid only as long as the controller lives.
void ConnectToScreens(SettingsPanelScript& settings, ScreenCtrl& screens, Button& back) {
    back.onClick.Add(screens, [&screens] { screens.BackButtonTouched(); });
    screens.SettingsScreenObject = settings.GetObject();
    settings.PauseButton = screens.BackButtonPauseObject->GetInChildren<Button>();
    settings.pauseScreenPanelScript = screens.PauseScreenObject->GetInChildren<PauseScreenPanelScript>();
    settings.chooseInfiniteGameModePanelScript = screens.chooseInfiniteGameModePanelScript;
}

}  // namespace

void BuildSettings(GCtrl& game) {
    // Taking the parent of the pause screen makes the settings its sibling.
    UiRect& screen = Screen(*game.screenCtrl->PauseScreenObject->Parent(), "Settings", false);
    auto& settings = screen.GetObject().Add<SettingsPanelScript>();
    // Published before the list is built, because AddDebug passes game on to BuildDebugSwitches.
    game.settingsPanelScript = settings;
    UiRect& panel = Panel(screen, "Panel");
    const Header header = HeaderRow(panel);
    settings.SettingsText = header.title;
    settings.scrollView = ScrollList(panel, "List");

    // Sections go into the content of the scroll view, the part that moves, and not into the view
    // itself.
    SettingsList list(settings, *settings.scrollView->content);
    list.AddLanguages();
    list.AddAudio();
    list.AddGraphics();
    list.AddControls();
    list.AddPauseCorners();
    list.AddOrientations();
    list.AddServices();
    list.AddDebug(game);

    ConnectToScreens(settings, *game.screenCtrl, header.back);
    BuildStatsOverlay(game);
}

}  // namespace vantoro
