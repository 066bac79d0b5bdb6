#pragma once

#include "engine/physics/RigidBody.h"
#include "tests/support/GameFixture.h"
#include "tests/track/Rooms.h"
#include "track/LevelController.h"
#include "track/LostCause.h"
#include "track/live/LevelControllerTileRoomTracking.h"
#include "track/live/TrackTileTypeComponent.h"

namespace vantoro {

/// The real game, on rooms that a test supplies. Unsteered, the vehicle drives straight along +z.
class TrackFixture : public GameFixture {
protected:
    static LevelController& Level() { return *LevelController::instance; }
    static const LiveTileRing& Tiles() { return Level().tileRoomTracking->Tiles(); }
    static float TilesDriven() { return Level().VehiclePosition().z / Level().TileSize; }

    void StartLevel(const LevelRoom& room, bool phone = false) {
        Launch({.phone = phone});
        Level().trackModeLevRoomSOCollectionChapter1.levelRoomSOListWeighted.at(0).levelRoomSO =
            Entry(room).levelRoomSO;
        Menus::StartLevel(0);
    }

    /// An endless track of nothing but this room.
    void StartEndless(const LevelRoom& room) {
        Launch();
        replaced = {Level().possInitialLevRoomSOCollection, Level().possibleLevRoomSOCollection};
        Level().possInitialLevRoomSOCollection = Level().possibleLevRoomSOCollection = {{Entry(room)}};
        Level().InitWeightRandomizers();
        Menus::StartInfiniteRun(InfinityMode::Zen);
    }

    bool DriveTo(float tiles) {
        return RunUntil([=] { return TilesDriven() >= tiles; }, 60);
    }

    /// "won", the cause of the loss, or "running" after that many seconds.
    std::string Outcome(float mostSeconds = 20) {
        if (!RunUntil([] { return Screen() != ScreenType::PlayScreen; }, mostSeconds)) return "running";
        const int gates = std::ssize(Level().tileCheckpointList);
        return gates > 0 && Level().tileCheckpointNextToHitIndex == gates ? "won"
                                                                          : NameOf(Screens().lostCause);
    }

    static std::vector<TrackTileTypeComponent*> Live(TrackTileType type) {
        std::vector<TrackTileTypeComponent*> found;
        for (int index = 0; index < Tiles().Size(); ++index)
            if (Tiles()[index].type == type) found.push_back(Tiles()[index].component.Get());
        return found;
    }

private:
    std::vector<LevelRoomSOCollection> replaced;  // The menu's track still stands on these.
};

}  // namespace vantoro
