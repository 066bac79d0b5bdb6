// The rules that concern all rooms or all tile kinds together.

#include <fmt/core.h>

#include <algorithm>
#include <span>

#include "track/rooms/RoomRules.h"
#include "track/rooms/shapes/TileShape.h"

namespace vantoro::RoomRules {
namespace {

// Both limits apply to weighted means, so a room that turns sharply passes if the others make up
// for it.
constexpr float kMostMeanTurn = 3;      // Degrees a room.
constexpr float kMostMeanRise = 0.02f;  // Tiles a room.

/// What a room adds to the track's drift: degrees to the right, and tiles up.
struct Lean {
    float turn = 0, rise = 0;
};

// The entry points against the road, so adding 180 gives the heading on the way in: with an entry
// at 180 and an exit at 90, the turn goes from 360 to 90, which is 90 to the right. Needs both
// connect points unless the room is symmetrical.
Lean LeanOf(const LevelRoom& room) {
    if (room.isSymmetrical) return {};  // Driven backwards, it undoes what it does forwards.
    const RoomConnectPoint &in = room.connectPoints[0], &out = room.connectPoints[1];
    return {DeltaAngle(in.rotation.y + 180, out.rotation.y), out.position.y - in.position.y};
}

/// Weighted sums over the rooms that can be drawn at one difficulty.
struct Tally {
    float weight = 0, turn = 0, rise = 0;
};

// Includes rooms whose minimum difficulty equals the given one. The sums stay undivided, so an
// empty draw gives zeros.
Tally TallyAt(const LevelRoomSOCollection& possible, float difficulty) {
    Tally tally;
    for (const LevelRoomSOWeighted& entry : possible.levelRoomSOListWeighted) {
        const LevelRoom& room = entry.levelRoomSO->levelRoom;
        if (room.minDifficulty > difficulty) continue;
        const Lean lean = LeanOf(room);
        tally.weight += entry.weight;
        tally.turn += entry.weight * lean.turn;
        tally.rise += entry.weight * lean.rise;
    }
    return tally;
}

/// The rooms drawn at the difficulty that lean the way the track drifts, the most first, so that the author
/// knows which to balance.
std::string TippedBy(const LevelRoomSOCollection& possible, float difficulty, float Lean::*drift, float sum,
                     const char* unit) {
    constexpr std::size_t kNamed = 3;
    std::vector<const LevelRoomSOWeighted*> leaning;
    // A room's own share of the sum: weight 4 and a turn of -5 give -20. Times a sum of -40 that
    // is positive, so the room is kept; one that turns right gives a negative product and is
    // dropped.
    const auto leanOf = [&](const LevelRoomSOWeighted* entry) {
        return entry->weight * (LeanOf(entry->levelRoomSO->levelRoom).*drift);
    };
    for (const LevelRoomSOWeighted& entry : possible.levelRoomSOListWeighted)
        if (entry.levelRoomSO->levelRoom.minDifficulty <= difficulty && leanOf(&entry) * sum > 0)
            leaning.push_back(&entry);
    // The negated size puts the largest share first, whichever way it leans.
    std::ranges::sort(leaning, {},
                      [&](const LevelRoomSOWeighted* entry) { return -std::abs(leanOf(entry)); });
    std::string names;
    // The count given to first() may not exceed the list, hence the minimum.
    for (const LevelRoomSOWeighted* entry : std::span(leaning).first(std::min(kNamed, leaning.size())))
        names += fmt::format("{}{} ({:.3g} {}, weight {})", names.empty() ? "" : ", ", entry->name,
                             LeanOf(entry->levelRoomSO->levelRoom).*drift, unit, entry->weight);
    return names;
}

/// The heaviest rooms that a new player never meets, so that the author knows which outweigh the rest.
std::string HeaviestAboveZero(const LevelRoomSOCollection& possible) {
    constexpr std::size_t kNamed = 3;
    std::vector<const LevelRoomSOWeighted*> heavy;
    for (const LevelRoomSOWeighted& entry : possible.levelRoomSOListWeighted)
        if (entry.levelRoomSO->levelRoom.minDifficulty > 0) heavy.push_back(&entry);
    // Stable, so rooms of equal weight keep the order of the collection.
    std::ranges::stable_sort(heavy, {}, [](const LevelRoomSOWeighted* entry) { return -entry->weight; });
    std::string names;
    for (const LevelRoomSOWeighted* entry : std::span(heavy).first(std::min(kNamed, heavy.size())))
        names += fmt::format("{}{} (minimum difficulty {}, weight {})", names.empty() ? "" : ", ",
                             entry->name, entry->levelRoomSO->levelRoom.minDifficulty, entry->weight);
    return names;
}

// Tests both edges and the middle of the road at each lane frame. A kind without lanes skips the
// loops and passes if it has at least one sphere.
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
    // Exactly half is not enough: 50 of 100 fails and 51 passes. An empty collection fails too, as
    // 0 <= 0.
    if (TallyAt(possible, 0).weight * 2 <= TallyAt(possible, 1).weight)
        return {
            "the endless track: weights: rooms of minimum difficulty 0 must hold most of the weight; the "
            "heaviest of the others: " +
            HeaviestAboveZero(possible)};
    // The set of drawable rooms changes only at some room's minimum difficulty, so no values
    // between need a test. The first failing entry in list order is reported, which need not have
    // the lowest difficulty.
    for (const LevelRoomSOWeighted& entry : possible.levelRoomSOListWeighted) {
        const float difficulty = entry.levelRoomSO->levelRoom.minDifficulty;
        const auto [weight, turn, rise] = TallyAt(possible, difficulty);
        // The limit is multiplied by the weight instead of dividing the sum: at weight 100, a turn
        // sum of 350 exceeds 300.
        const bool turns = std::abs(turn) > kMostMeanTurn * weight;
        if (!turns && std::abs(rise) <= kMostMeanRise * weight) continue;
        // Turning goes first: when both limits are broken, only the rooms behind the turn are
        // named.
        const std::string tippedBy = turns ? TippedBy(possible, difficulty, &Lean::turn, turn, "degrees")
                                           : TippedBy(possible, difficulty, &Lean::rise, rise, "tiles");
        return {
            fmt::format("the endless track: balance: at difficulty {} a room turns {:.1f} degrees and rises "
                        "{:.3f} on average; these lean {} most: {}",
                        difficulty, turn / weight, rise / weight,
                        turns ? (turn > 0 ? "right" : "left") : (rise > 0 ? "up" : "down"), tippedBy)};
    }
    return {};
}

// Counts through the enum's values, which run from 0 without gaps, and reports each failing kind
// on its own line.
Breaches CheckTileKinds() {
    Breaches breaches;
    for (int kind = 0; kind < kTrackTileTypeCount; ++kind)
        if (const TrackTileType type{kind}; !IsCovered(TileShape::Of(type)))
            breaches.push_back(NameOf(type) + ": spheres: they do not cover its road");
    return breaches;
}

}  // namespace vantoro::RoomRules
