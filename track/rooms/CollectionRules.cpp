// The rules that concern all rooms or all tile kinds together.

#include <fmt/core.h>

#include <algorithm>

#include "track/rooms/RoomRules.h"
#include "track/rooms/shapes/TileShape.h"

namespace vantoro::RoomRules {
namespace {

constexpr float kMostMeanTurn = 3;      // Degrees a room.
constexpr float kMostMeanRise = 0.02f;  // Tiles a room.

/// Weighted sums over the rooms that can be drawn at one difficulty.
struct Tally {
    float weight = 0, turn = 0, rise = 0;
};

Tally TallyAt(const LevelRoomSOCollection& possible, float difficulty) {
    Tally tally;
    for (const LevelRoomSOWeighted& entry : possible.levelRoomSOListWeighted) {
        const LevelRoom& room = entry.levelRoomSO->levelRoom;
        if (room.minDifficulty > difficulty) continue;
        tally.weight += entry.weight;
        if (room.isSymmetrical) continue;  // Driven backwards, it undoes what it does forwards.
        const RoomConnectPoint &in = room.connectPoints[0], &out = room.connectPoints[1];
        tally.turn += entry.weight * DeltaAngle(in.rotation.y + 180, out.rotation.y);
        tally.rise += entry.weight * (out.position.y - in.position.y);
    }
    return tally;
}

bool IsCovered(const TileShape& shape) {
    const auto inSomeSphere = [&](Vec3 point) {
        return std::ranges::any_of(shape.spheres, [&](Vec4 s) { return Distance(s.Xyz(), point) <= s.w; });
    };
    for (const Route& lane : shape.lanes)
        for (const RoadFrame& frame : lane.frames)
            for (float side : {-frame.halfWidth, 0.f, frame.halfWidth})
                if (!inSomeSphere(frame.Point({side, 0, 0}))) return false;
    return !shape.spheres.empty();
}

}  // namespace

Breaches CheckBalance(const LevelRoomSOCollection& possible) {
    if (TallyAt(possible, 0).weight * 2 <= TallyAt(possible, 1).weight)
        return {"the endless track: weights: rooms of minimum difficulty 0 must hold most of the weight"};
    for (const LevelRoomSOWeighted& entry : possible.levelRoomSOListWeighted) {
        const float difficulty = entry.levelRoomSO->levelRoom.minDifficulty;
        const auto [weight, turn, rise] = TallyAt(possible, difficulty);
        if (std::abs(turn) > kMostMeanTurn * weight || std::abs(rise) > kMostMeanRise * weight)
            return {
                fmt::format("the endless track: balance: at difficulty {} a room turns {:.1f} degrees and "
                            "rises {:.3f} on average",
                            difficulty, turn / weight, rise / weight)};
    }
    return {};
}

Breaches CheckTileKinds() {
    Breaches breaches;
    for (int kind = 0; kind < kTrackTileTypeCount; ++kind)
        if (const TrackTileType type{kind}; !IsCovered(TileShape::Of(type)))
            breaches.push_back(NameOf(type) + ": spheres: they do not cover its road");
    return breaches;
}

}  // namespace vantoro::RoomRules
