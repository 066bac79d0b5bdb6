#pragma once

namespace vantoro {

class LevelController;

/// Makes the level controller with its helpers, pools, templates, collections and room tool. It needs a game
/// controller only to build and run a track, so the editor uses it without one.
LevelController& CreateTrackObjects();

}  // namespace vantoro
