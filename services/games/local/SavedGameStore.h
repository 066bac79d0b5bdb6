#pragma once

#include <vector>

#include "core/record/SaveText.h"
#include "services/games/GamesService.h"

namespace vantoro {

/// Saved games in a folder, one file for each version. A name that is not plain letters, digits, '-' and
/// '_' throws std::invalid_argument; a failure of the disk throws std::runtime_error.
class SavedGameStore {
public:
    /// The most each part of a version may hold: the game's record; a cover, whose largest shown picture of
    /// 320 x 180 takes under half a megabyte even uncompressed; and a description, which the game makes a
    /// date. A commit of more is bad input.
    static constexpr std::size_t kMostDataBytes = SaveText::kMostBytes, kMostCoverBytes = 1 << 20,
                                 kMostDescriptionBytes = 4 << 10;
    /// Those and the line of numbers before them. A longer file, which the store never writes, is read as one
    /// that cannot be read.
    static constexpr std::size_t kMostFileBytes =
        kMostDataBytes + kMostCoverBytes + kMostDescriptionBytes + 100;

    /// The text ends in a separator. The folder is made when first written to.
    explicit SavedGameStore(std::string folder) : folder(std::move(folder)) {}

    /// Settles the game's conflicts first. One that holds more than a commit may, which only damage makes, is
    /// dropped unoffered.
    SavedGame Open(const std::string& name, const GamesService::ConflictRule& resolve);
    std::string ReadData(const std::string& name) const;
    /// When the game has changed since `opened`, the update is set aside as a conflict for the next Open.
    SavedGame Commit(const SavedGame& opened, const SavedGameVersion& update);
    std::vector<SavedGame> List() const;
    void Delete(const std::string& name);

private:
    std::string PathOf(const std::string& name) const;
    std::string ConflictPath(const std::string& name, int number) const;
    int ConflictCount(const std::string& name) const;

    std::string folder;
};

}  // namespace vantoro
