/*
 * Builds a collection entry with a fresh random key of 32 hex digits, grouped 8-4-4-4-12; a copied
 * entry keeps the key of its source.
 */
#include "track/rooms/LevelRoomSOCollection.h"

#include "engine/math/Random.h"

namespace vantoro {
namespace {

std::string NewGuid() {
    Random random(Random::FreshSeed());
    std::string guid = "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx";
    for (char& digit : guid)
        if (digit == 'x') digit = "0123456789abcdef"[random.Range(0, 16)];
    return guid;
}

}  // namespace

// The name stays empty until the caller sets it.
LevelRoomSOWeighted::LevelRoomSOWeighted(std::shared_ptr<LevelRoomSO> levelRoomSO, int weight,
                                         float tileScale)
    : guid(NewGuid()), levelRoomSO(std::move(levelRoomSO)), weight(weight), tileScale(tileScale) {}

}  // namespace vantoro
