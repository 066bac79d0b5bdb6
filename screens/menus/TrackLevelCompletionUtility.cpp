/*
 * Reads and writes best times in the global record, where an entry's key is the level's guid
 * together with the difficulty. The lookups go through StoredTime, which turns a missing entry
 * into 0, so a positive time is what counts as completed. SetBestLevelTime changes the map and
 * then saves the record.
 */
#include "screens/menus/TrackLevelCompletionUtility.h"

#include "core/GCtrl.h"
#include "core/record/Global.h"
#include "core/util/StringUtility.h"
#include "screens/PanelTools.h"
#include "track/LevelController.h"

namespace vantoro::TrackLevelCompletionUtility {
namespace {

std::pair<std::string, int> KeyOf(int chapter, int level, InitialDifficulty difficulty) {
    // A stored time follows the guid and not the level's position in the list.
    return {GCtrl::instance->levelController->GetChapterLevelGuid(chapter, level),
            static_cast<int>(difficulty)};
}

float StoredTime(int chapter, int level, InitialDifficulty difficulty) {
    const auto& times = GCtrl::instance->global->trackBestTimeLevels;
    const auto found = times.find(KeyOf(chapter, level, difficulty));
    return found == times.end() ? 0 : found->second;
}

}  // namespace

int LevelCount(int chapter) {
    const auto& levels = GCtrl::instance->levelController->GetLevelRoomSOCOllectionForChapter(chapter);
    return static_cast<int>(levels.levelRoomSOListWeighted.size());
}

bool checkIfLevelIsCompletedOnDifficulty(int chapter, int levelNumber, InitialDifficulty initDifficulty,
                                         float& bestTime) {
    bestTime = StoredTime(chapter, levelNumber, initDifficulty);
    return bestTime > 0;
}

bool IsCompleted(int chapter, int levelNumber, InitialDifficulty initDifficulty) {
    return StoredTime(chapter, levelNumber, initDifficulty) > 0;
}

bool checkIfLevelIsCompletedOnAnyDifficulty(int chapter, int levelNumber, float& bestTime) {
    bestTime = -1;
    for (InitialDifficulty difficulty : kDifficulties) {
        const float time = StoredTime(chapter, levelNumber, difficulty);
        // -1 means that nothing is found yet. Stored times of 0, 42 and 39 take `bestTime` from -1
        // to 42 and then to 39.
        if (time > 0 && (bestTime < 0 || time < bestTime)) bestTime = time;
    }
    return bestTime > 0;
}

void SetBestLevelTime(int chapter, int level, InitialDifficulty initDifficulty, float time) {
    const float best = StoredTime(chapter, level, initDifficulty);
    // A tie is not written: with 40 stored, 40 returns here and 39.5 goes on. A stored 0 lets the
    // first time through.
    if (best > 0 && time >= best) return;
    const auto& global = GCtrl::instance->global;
    global->trackBestTimeLevels[KeyOf(chapter, level, initDifficulty)] = time;
    Global::Save(global);
}

std::string GetTimeString(float time, bool thousandFractionPrecision) {
    return StringUtility::GetTimeString(time, thousandFractionPrecision);
}

}  // namespace vantoro::TrackLevelCompletionUtility
