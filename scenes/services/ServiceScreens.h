#pragma once

#include "services/games/local/LocalGamesService.h"

namespace vantoro {

class SceneObject;
class VideoCard;

// The local services' own screens. Each is built over the canvas when asked for, and destroys itself.
VideoCard& OpenVideoCard(SceneObject& canvas);
void OpenAchievementsScreen(SceneObject& canvas, const PlayerProfile::Figures& percentDone);
void OpenLeaderboardsScreen(SceneObject& canvas, const PlayerProfile::Figures& scores);
void OpenSavedGamePicker(SceneObject& canvas, PickerContent content);

}  // namespace vantoro
