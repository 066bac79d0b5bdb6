#include "services/games/local/SavedGameStore.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/platform/Files.h"

namespace vantoro {
namespace {

namespace fs = std::filesystem;

constexpr char kExtension[] = ".game";
constexpr std::size_t kLongestName = 100;

struct Stored {
    int revision = 0;  // 0 until it is first written.
    SavedGameVersion version;
};

bool IsPlainName(std::string_view name) {
    const auto plain = [](unsigned char c) { return (c < 128 && std::isalnum(c)) || c == '-' || c == '_'; };
    return !name.empty() && name.size() <= kLongestName && std::ranges::all_of(name, plain);
}

// A file is one line of four numbers, then the description, the cover and the data.
void WriteFile(const std::string& path, const Stored& stored) {
    const auto& [details, data] = stored.version;
    fs::create_directories(fs::path(path).parent_path());
    Files::WriteAtomically(path, fmt::format("{} {} {} {}\n{}{}{}", stored.revision, details.playedSeconds,
                                             details.description.size(), details.coverPng.size(),
                                             details.description, details.coverPng, data));
}

/// A damaged file is all data, so that the game finds it unreadable and can write over it. One that cannot be
/// read at all, too large or no file, holds nothing.
Stored ReadFile(const std::string& path) {
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (status.type() == fs::file_type::not_found) return {};
    if (error) throw fs::filesystem_error("Cannot read", path, error);
    if (!fs::is_regular_file(status) || fs::file_size(path) > SavedGameStore::kMostFileBytes) {
        Log::Warning("Games service: {} cannot be read, and counts as empty", path);
        return {};
    }
    const std::string bytes = Files::Read(path, SavedGameStore::kMostFileBytes);
    const std::size_t lineEnd = bytes.find('\n');
    const std::string body = bytes.substr(lineEnd + 1);
    std::istringstream line(bytes.substr(0, lineEnd));
    int revision = 0, playedSeconds = 0;
    std::size_t descriptionSize = 0, coverSize = 0;
    line >> revision >> playedSeconds >> descriptionSize >> coverSize;
    if (!line || descriptionSize > body.size() || coverSize > body.size() - descriptionSize)
        return {.version = {.data = bytes}};
    return {revision,
            {{playedSeconds, body.substr(0, descriptionSize), body.substr(descriptionSize, coverSize)},
             body.substr(descriptionSize + coverSize)}};
}

// What a commit may hold, so that the file written of it is one that can be read.
bool Fits(const SavedGameVersion& version) {
    const auto& [details, data] = version;
    return details.description.size() <= SavedGameStore::kMostDescriptionBytes &&
           details.coverPng.size() <= SavedGameStore::kMostCoverBytes &&
           data.size() <= SavedGameStore::kMostDataBytes;
}

int After(int revision) { return revision % 1'000'000'000 + 1; }

SavedGame Describe(const std::string& name, const Stored& stored) {
    return {name, stored.version.details, stored.revision};
}

}  // namespace

SavedGame SavedGameStore::Open(const std::string& name, const GamesService::ConflictRule& resolve) {
    const std::string path = PathOf(name);
    if (!Files::Exists(folder)) return Describe(name, {});
    // Another copy of the game may commit or settle the same game meanwhile.
    const Files::FolderLock lock(folder);
    Stored base = ReadFile(path);
    // From the last, so that those left by an interruption are still numbered without a gap.
    for (int number = ConflictCount(name) - 1; number >= 0; --number) {
        const Stored unmerged = ReadFile(ConflictPath(name, number));
        // No commit made it: chosen, it would be written too large to be read, and take the game with it.
        if (!Fits(unmerged.version))
            Log::Warning("Games service: {} holds more than a saved game may, and is dropped",
                         ConflictPath(name, number));
        else if (resolve(base.version, unmerged.version) == ConflictChoice::Unmerged) {
            base = {After(base.revision), unmerged.version};
            WriteFile(path, base);
        }
        fs::remove(ConflictPath(name, number));
    }
    return Describe(name, base);
}

std::string SavedGameStore::ReadData(const std::string& name) const {
    return ReadFile(PathOf(name)).version.data;
}

SavedGame SavedGameStore::Commit(const SavedGame& opened, const SavedGameVersion& update) {
    if (!Fits(update)) throw std::invalid_argument("A saved game holds no more than it can be read with");
    const std::string& name = opened.filename;
    const std::string path = PathOf(name);
    fs::create_directories(folder);
    // Whether another copy of the game came first is known only while none can come in between.
    const Files::FolderLock lock(folder);
    const int current = ReadFile(path).revision;
    const bool conflicts = current != 0 && current != opened.revision;
    const Stored stored{After(current), update};
    WriteFile(conflicts ? ConflictPath(name, ConflictCount(name)) : path, stored);
    return conflicts ? opened : Describe(name, stored);
}

std::vector<SavedGame> SavedGameStore::List() const {
    std::vector<SavedGame> games;
    if (!Files::Exists(folder)) return games;
    for (const fs::path& path : fs::directory_iterator(folder))
        if (path.extension() == kExtension && IsPlainName(path.stem().string()))
            games.push_back(Describe(path.stem(), ReadFile(path)));
    std::ranges::sort(games, {}, &SavedGame::filename);
    return games;
}

void SavedGameStore::Delete(const std::string& name) {
    const std::string path = PathOf(name);
    if (!Files::Exists(folder)) return;
    const Files::FolderLock lock(folder);
    for (int number = ConflictCount(name) - 1; number >= 0; --number) fs::remove(ConflictPath(name, number));
    fs::remove(path);
}

std::string SavedGameStore::PathOf(const std::string& name) const {
    if (!IsPlainName(name)) throw std::invalid_argument("That is no name for a saved game");
    return folder + name + kExtension;
}

std::string SavedGameStore::ConflictPath(const std::string& name, int number) const {
    return fmt::format("{}.conflict-{}", PathOf(name), number);
}

int SavedGameStore::ConflictCount(const std::string& name) const {
    int count = 0;
    while (Files::Exists(ConflictPath(name, count))) ++count;
    return count;
}

}  // namespace vantoro
