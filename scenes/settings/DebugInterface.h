#pragma once

namespace vantoro {

class GCtrl;
class SceneObject;
class UiRect;

/// The column of switches that the settings screen shows in debug mode.
SceneObject& BuildDebugSwitches(GCtrl& game, UiRect& parent);
void BuildStatsOverlay(GCtrl& game);

}  // namespace vantoro
