#pragma once

namespace vantoro {

class LevelController;

/// Loads a scene that holds the room tool and what it works with, but no game. One world unit is one tile.
LevelController& LoadToolScene();

}  // namespace vantoro
