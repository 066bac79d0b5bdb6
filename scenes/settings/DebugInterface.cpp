/*
 * Builds two developer aids: a column of debug switches for the settings screen, and an overlay
 * for statistics. Widgets are connected in two ways. Some get a listener here, which calls a GCtrl
 * method or flips a camera component; others are only stored in GCtrl or ThemeManager, which then
 * own their behaviour. The main camera, the UI canvas and the "Themes" object must therefore exist
 * before the builders are called.
 */
#include "scenes/settings/DebugInterface.h"

#include "core/GCtrl.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/layout/Canvas.h"
#include "presentation/effects/DummyPostProcessingEffect.h"
#include "presentation/effects/WidenFrustrumCulling.h"
#include "presentation/themes/ThemeManager.h"
#include "scenes/widgets/Widgets.h"
#include "screens/settings/general/StatsOverlay.h"

namespace vantoro {
namespace {

using namespace Widgets;

// For developers, so in English only.
constexpr std::pair<const char*, void (GCtrl::*)()> kSwitches[] = {
    {"POST-PROCESSING", &GCtrl::EnablePostProcessing},
    {"COPY TEXT KEYS", &GCtrl::PrintLocalizationText},
    {"AUTO-ACCELERATION", &GCtrl::ChangeVehicleAutoacceleration},
    {"RISING DIFFICULTY", &GCtrl::ChangeIncreaseDifficultyOverTime},
    {"SMOKE CAMERA", &GCtrl::Smoke},
    {"SMOKE DOWNSAMPLING", &GCtrl::SmokeDownsample},
    {"FRUSTUM CULLING", &GCtrl::ChangeCameraFrustum},
    {"STARS", &GCtrl::ChangeSkyboxStarsShader},
};

/// For a component of the main camera that nothing else switches.
template <class Tool>
void AddCameraSwitch(UiRect& grid, GCtrl& game, const char* name) {
    Button& button = ChoiceButton(grid, name);
    button.label->SetText(name);
    // The component is looked up once, while building. Each press inverts the component's actual
    // state and then copies it to the button, so the two agree after a press even if something
    // else had changed the component.
    button.onClick.Add([&button, tool = Ref<Tool>(game.mainCameraTransform->Get<Tool>())] {
        button.chosen = !tool->Enabled();
        tool->SetEnabled(button.chosen);
    });
}

// Adds no listeners: the value label and the three buttons are assigned to the theme manager's
// fields. The "Themes" object and its manager are used without a check.
void AddThemeSwitches(UiRect& column) {
    ThemeManager& themes = *Scenes::Find("Themes")->Get<ThemeManager>();
    const ValueRow current = CaptionAndValue(Plate(column, "Theme"), "Name");
    current.row.Grow();
    current.caption.SetText("THEME");
    themes.themeText = current.value;
    themes.ChangeThemeButton = ChoiceButton(column, "ChangeTheme");
    UiRect& probe = Grid(column, "Probe", 2);
    themes.UpdateReflectionProbeButton = ChoiceButton(probe, "UpdateProbe");
    themes.ReflectionProbeResolutionButton = ChoiceButton(probe, "ProbeResolution");
}

}  // namespace

SceneObject& BuildDebugSwitches(GCtrl& game, UiRect& parent) {
    UiRect& column = Column(parent, "DebugSwitches");
    UiRect& difficulty = Plate(column, "Difficulty");
    Caption(difficulty, "Caption", "DIFFICULTY");
    // The slider is only stored and stretched here; its range and value are not set in this
    // function.
    game.DifficultySlider = SliderBar(difficulty, "Slider");
    game.DifficultySlider->Rect().Grow();

    UiRect& grid = Grid(column, "Switches", 2);
    for (const auto& [name, flip] : kSwitches) {
        Button& button = ChoiceButton(grid, name);
        button.label->SetText(name);
        // The member pointer is copied into the listener, as the loop's names are gone by the time
        // of a press. The call then runs that method on the game, so a new switch needs only a row
        // in kSwitches.
        button.onClick.Add(game, [&game, flip = flip] { (game.*flip)(); });
    }
    // These two have no method in GCtrl, so the button works on the camera's component directly.
    AddCameraSwitch<WidenFrustrumCulling>(grid, game, "WIDE CULLING");
    AddCameraSwitch<DummyPostProcessingEffect>(grid, game, "PASS-THROUGH");
    AddThemeSwitches(column);
    return column.GetObject();
}

void BuildStatsOverlay(GCtrl& game) {
    UiRect& plate = Plate(*game.UICanvas, "StatsOverlay").Place(Anchor::kLeft, {Metrics::kMargin, 0});
    SceneObject& object = plate.GetObject();
    // Its own canvas gives the overlay a sorting order apart from the canvas it is attached to.
    object.Add<Canvas>().sortingOrder = 50;
    object.Get<UiImage>()->shape.fill = Palette::kNight.WithAlpha(0.8f);
    Label& text = Line(plate, "Text", "", 20);
    text.alignment = Anchor::kLeft;
    object.Add<StatsOverlay>().text = text;
    // The game keeps the whole object and not just the text, so that plate and text can be shown
    // or hidden together.
    game.statsOverlay = object;
}

}  // namespace vantoro
