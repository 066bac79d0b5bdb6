#pragma once

namespace vantoro {

class LevelRoomManager;

/// Destroys the diamond markers that a player could not take and live: those not just above the road (the
/// search also finds the tops of obstacles and the outsides of loops), and those in line with an obstacle.
void DestroyUnreachableDiamonds(LevelRoomManager& tool);

}  // namespace vantoro
