/*
 * Builds the title and the main menu as two separate screens, each with its own handle in
 * ScreenCtrl. The menu holds the diamond balance, a corner with info and settings, and the play
 * button. BuildWorkshop later adds a button through the canvas group stored here, so BuildMainMenu
 * has to run before it.
 */
#include "engine/ui/layout/CanvasGroup.h"
#include "scenes/panels/Panels.h"
#include "screens/ScreenCtrl.h"

namespace vantoro {
namespace {

using namespace Metrics;

constexpr float kRoomForWorkshop = 150;  // Along the bottom.

SceneObject& BuildTitle(UiRect& parent) {
    UiRect& screen = Widgets::Screen(parent, "Title", false);
    UiImage& dusk = Widgets::Fill(screen, "Dusk", Palette::kNight);  // Calms the scenery behind the name.
    dusk.shape = {.fill = kWhite.WithAlpha(0.5f), .fillEnd = kWhite.WithAlpha(0)};
    // Raising the lower anchor after the stretch leaves the fill on the upper 45 per cent of the
    // screen.
    dusk.Rect().Stretch(-2).anchorMin.y = 0.55f;
    BuildLogo(screen).Place({0.5f, 0.79f}).pivot = Anchor::kCentre;
    return screen.GetObject();
}

void BuildBalance(UiRect& menu, ScreenCtrl& screens) {
    Button& button = Widgets::TextButton(menu, "Diamonds", "diamond");
    button.Rect().Place(Anchor::kTopLeft, {kMargin, -kMargin});
    // Clearing the button's icon field detaches the image from the button's state colours, so the
    // accent stays.
    std::exchange(button.icon, nullptr)->color = Palette::kAccent;
    screens.DiamondsButton = button;
    screens.DiamondsButtonText = button.label;

    // Where it offers no video it is a plain read-out, not a dead button.
    ControlLook look = *button.look;
    look.disabled = look.normal;
    // The look is held through a shared pointer, so the change is made to a copy given to this
    // button alone. Editing it in place would alter every button that shares it.
    button.look = std::make_shared<ControlLook>(look);

    UiImage& video = Widgets::Icon(button, "video", 36);
    Label& reward = Widgets::Line(button, "Reward");
    reward.color = Palette::kAccent;
    reward.bold = true;
    screens.DiamondsButtonRewardText = reward;
    screens.diamondsButtonRewardObjects = {video.GetObject(), reward.GetObject()};
}

}  // namespace

void BuildMainMenu(UiRect& parent, ScreenCtrl& screens) {
    screens.TitleObject = BuildTitle(parent);
    UiRect& menu = Widgets::Screen(parent, "MainMenu", false);
    screens.mainMenuPanelCanvasGroup = menu.GetObject().GetOrAdd<CanvasGroup>();
    BuildBalance(menu, screens);

    UiRect& corner = Widgets::Row(menu, "Corner").Place(Anchor::kTopRight, {-kMargin, -kMargin});
    screens.InfoButton = Widgets::IconButton(corner, "Info", "info");
    screens.SettingsButton = Widgets::IconButton(corner, "Settings", "settings");

    screens.PlayButtonMainMenu = Widgets::PrimaryButton(menu, "Play", "play");
    // Stands 150 units up, which leaves the strip from kWorkshopBarY upwards to the workshop's
    // controls.
    screens.PlayButtonMainMenu->Rect()
        .Place(Anchor::kBottom, {0, kRoomForWorkshop})
        .Sized(440, kPrimaryHeight);
}

}  // namespace vantoro
