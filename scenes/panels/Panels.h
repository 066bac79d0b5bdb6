#pragma once

#include <functional>

#include "scenes/widgets/Widgets.h"

namespace vantoro {

class GCtrl;
class ScreenCtrl;

// The screens around a run. Each is laid out hidden under `parent`, and handed to the controllers.
void BuildMainMenu(UiRect& parent, ScreenCtrl& screens);
void BuildWorkshop(UiRect& parent, ScreenCtrl& screens);
void BuildPaint(UiRect& parent, ScreenCtrl& screens);
void BuildModeChoice(UiRect& parent, ScreenCtrl& screens);
void BuildInfiniteChoice(UiRect& parent, ScreenCtrl& screens);
void BuildLevelList(UiRect& parent, ScreenCtrl& screens);
void BuildDisplay(UiRect& parent, GCtrl& game);
void BuildHints(UiRect& parent, GCtrl& game);
void BuildPause(UiRect& parent, ScreenCtrl& screens);
void BuildInfiniteResult(UiRect& parent, ScreenCtrl& screens);
void BuildTrackResult(UiRect& parent, ScreenCtrl& screens);

/// The about and failed-load panels, which are made when needed, and the fade that opens the game.
void BuildNotices(GCtrl& game);

/// How high the workshop's row of controls stands, under the main menu's play button.
inline constexpr float kWorkshopBarY = 48;

/// The game's name in neon, as wide as a panel.
UiRect& BuildLogo(UiRect& parent);

/// Keeps a label in the player's language and in capitals. `text` is one of L's fields.
Label& Localized(Label& label, const std::string& text);
/// Has the label's text composed anew each time it is shown.
Label& Composed(Label& label, std::function<std::string()> compose);
/// Makes the button call one of the screen controller's handlers.
Button& Bound(Button& button, ScreenCtrl& screens, void (ScreenCtrl::*handler)());
/// A screen that dims the scene a little, so that a panel stands out from it.
UiRect& ShadedScreen(UiRect& parent, std::string name);
/// Dark glass that keeps a read-out legible over any scenery. Add it before whatever else the object draws.
UiShape& AddGlass(UiRect& rect);
/// A panel's header, with a title from L and a button that goes back.
Widgets::Header BackHeader(UiRect& panel, ScreenCtrl& screens, const std::string& title);

}  // namespace vantoro
