#pragma once

#include "engine/Engine.h"

namespace vantoro {

/// The options with the window as the player left it, from the saved record, read before the engine opens
/// the window: full screen or not on a desktop, and on a phone turned the way its orientation holds it.
/// Start-up applies the record again and finds the window so, so that nothing changes while the game loads
/// and nothing takes the focus from a window that the player went to meanwhile. Without save files, a new
/// player's; with unreadable ones, the options as they are.
EngineOptions WithSavedWindow(EngineOptions options);

}  // namespace vantoro
