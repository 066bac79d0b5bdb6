/*
 * Commits, opens and deletes saved games in a temporary folder and checks what the store reads
 * back, what it refuses and which conflicts it reports. A commit is made from an opened game, and
 * its revision decides whether the commit replaces the current version or is put beside it as a
 * conflict. A later Open() settles those through the fixture's callback. Several tests also damage
 * or replace the files directly, or use child processes to act as another copy of the game.
 */
#include "services/games/local/SavedGameStore.h"

#include <gmock/gmock.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/platform/Files.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/Pipe.h"
#include "tests/support/SystemCallFaults.h"
#include "tests/support/TempFolder.h"

namespace vantoro {
namespace {

class SavedGameStoreTest : public testing::Test {
protected:
    SavedGame Open(const std::string& name = "Game") {
        // The callback notes each pair as "base or unmerged" and keeps the version whose data
        // sorts higher. The outcome therefore depends on the data alone, not on which commit came
        // first.
        return store.Open(name, [this](const SavedGameVersion& base, const SavedGameVersion& unmerged) {
            conflicts.push_back(base.data + " or " + unmerged.data);
            return unmerged.data > base.data ? ConflictChoice::Unmerged : ConflictChoice::Base;
        });
    }

    TempFolder folder;
    // The store takes its path from folder, so folder must stay declared before it.
    SavedGameStore store{folder.Path() + "games/"};
    std::vector<std::string> conflicts;
};

TEST_F(SavedGameStoreTest, KeepsBytesAndDetailsExactly) {
    // The length is given because the string holds a zero byte: without it only the first 4 of the
    // 6 bytes would be taken.
    const std::string binary("\n1 2\0\xFF", 6);
    store.Commit(Open(), {{42, " two\nlines", binary}, binary + binary});
    const SavedGameDetails details = Open().details;
    EXPECT_EQ(details.playedSeconds, 42);
    EXPECT_EQ(details.description, " two\nlines");
    EXPECT_EQ(details.coverPng, binary);
    EXPECT_EQ(store.ReadData("Game"), binary + binary);
}

TEST_F(SavedGameStoreTest, OnlyCommitsFromAnOutdatedVersionConflictAndEachIsSettledOnce) {
    store.Commit(Open(), {.data = "z"});
    const SavedGame base = Open();
    // All three start from "z". "b" replaces it, while "c" and "a" find it outdated and become
    // conflicts. They are settled latest first: "b or a" keeps "b", then "b or c" takes "c".
    for (const char* data : {"b", "c", "a"}) store.Commit(base, {.data = data});
    Open();
    Open();
    EXPECT_THAT(conflicts, testing::ElementsAre("b or a", "b or c"));
    EXPECT_EQ(store.ReadData("Game"), "c");
}

TEST_F(SavedGameStoreTest, DeletingTakesTheConflictsToo) {
    const SavedGame base = Open();
    for (const char* data : {"a", "b"}) store.Commit(base, {.data = data});
    // A conflict has a file of its own but is not listed as another game.
    EXPECT_EQ(store.List().size(), 1u);
    store.Delete("Game");
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path() + "games"));
}

TEST_F(SavedGameStoreTest, ANameNeverChoosesAPath) {
    // The last name is given its length so that the zero byte stays inside it.
    for (const std::string& name : std::vector<std::string>{"", "..", "../s", "/s", "a\\b", {"a\0b", 3}}) {
        EXPECT_THROW(Open(name), std::invalid_argument) << name;
        EXPECT_THROW(store.Commit({name}, {.data = "x"}), std::invalid_argument) << name;
        EXPECT_THROW(store.Delete(name), std::invalid_argument) << name;
    }
    // Not even the games folder may exist, so each name has to be refused before anything is
    // created.
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

// Where flock is a record lock, the folder is locked through a file in it, which a read-only folder cannot
// take.
TEST_F(SavedGameStoreTest, AGameInAReadOnlyFolderOpensWithoutALock) {
    store.Commit(Open(), {{42, "kept", ""}, "data"});
    std::filesystem::permissions(folder.Path(), std::filesystem::perms(0755));
    std::filesystem::permissions(folder.Path() + "games", std::filesystem::perms(0555));
    SystemCallFaults::SetLocks(SystemCallFaults::Locks::RecordLocks);
    // Root is not held back by permission bits, so the check needs a process without it, and a
    // child can give it up without the parent losing it. Exit code 2 means that this failed, 1
    // that an expectation did.
    ChildProcess unprivileged([&] {
        if (!GiveUpRoot()) return 2;
        const SavedGame game = Open();
        EXPECT_EQ(game.details.playedSeconds, 42);
        EXPECT_EQ(game.details.description, "kept");
        EXPECT_EQ(store.ReadData("Game"), "data");
        EXPECT_THAT([&] { store.Commit(game, {.data = "new"}); }, testing::Throws<std::exception>());
        return testing::Test::HasFailure() ? 1 : 0;
    });
    EXPECT_EQ(unprivileged.Wait(), 0);
    SystemCallFaults::SetLocks(SystemCallFaults::Locks::Local);
    // Unless the folder is writable again, a user other than root could not remove the files in
    // it.
    std::filesystem::permissions(folder.Path() + "games", std::filesystem::perms(0755));
    EXPECT_EQ(store.ReadData("Game"), "data");
}

// Both open the same version and commit at once: the one that comes second is a conflict, never lost.
TEST_F(SavedGameStoreTest, TwoCopiesOfTheGameCommittingAtOnceLoseNeither) {
    constexpr int kRounds = 20;
    for (int round = 0; round < kRounds; ++round) {
        const std::string name = "Game" + std::to_string(round);
        store.Commit(Open(name), {.data = "0"});
        // The two pipes line the copies up. Each reports on opened once it holds its version, then
        // blocks on start until the parent, having heard from both, writes one byte for each.
        // Without this, one copy could commit before the other opens, and there would be no
        // conflict to test.
        int opened[2], start[2];
        ASSERT_TRUE(pipe(opened) == 0 && pipe(start) == 0);
        std::vector<std::unique_ptr<ChildProcess>> copies;
        for (const char* data : {"a", "b"})
            copies.push_back(std::make_unique<ChildProcess>([&, data] {
                const SavedGame game = Open(name);
                char go = 0;
                if (write(opened[1], "o", 1) != 1 || read(start[0], &go, 1) != 1) return 1;
                store.Commit(game, {.data = data});
                return 0;
            }));
        char both[2];
        EXPECT_EQ(read(opened[0], both, 1) + read(opened[0], both + 1, 1), 2);
        EXPECT_EQ(write(start[1], "gg", 2), 2);
        for (auto& copy : copies) EXPECT_EQ(copy->Wait(), 0);
        for (const int end : {opened[0], opened[1], start[0], start[1]}) close(end);

        // The children noted their conflicts in their own memory, so this list holds only what the
        // parent saw in earlier rounds.
        conflicts.clear();
        Open(name);
        // Whichever copy commits first becomes the base, so either order is right, and "b" sorts
        // higher in both.
        EXPECT_THAT(conflicts, testing::ElementsAre(testing::AnyOf("a or b", "b or a"))) << "round " << round;
        EXPECT_EQ(store.ReadData(name), "b");
    }
}

TEST_F(SavedGameStoreTest, CommitsOnlyWhatItCanReadBack) {
    using Store = SavedGameStore;
    const SavedGameVersion most{
        {1, std::string(Store::kMostDescriptionBytes, 'd'), std::string(Store::kMostCoverBytes, 'c')},
        std::string(Store::kMostDataBytes, 'r')};
    store.Commit(Open(), most);
    EXPECT_EQ(Open().details.description, most.details.description);
    EXPECT_EQ(Open().details.coverPng, most.details.coverPng);
    EXPECT_EQ(store.ReadData("Game"), most.data);

    // Each part is tried alone at one byte over its limit while the others stay at theirs, so only
    // that part can be the cause of the refusal.
    for (std::string SavedGameDetails::*part :
         {&SavedGameDetails::description, &SavedGameDetails::coverPng}) {
        SavedGameVersion more = most;
        (more.details.*part) += 'x';
        EXPECT_THROW(store.Commit(Open(), more), std::invalid_argument);
    }
    EXPECT_THROW(store.Commit(Open(), {.data = most.data + 'x'}), std::invalid_argument);
    EXPECT_EQ(store.ReadData("Game"), most.data);

    // Nor is much more than that read.
    const std::string file = folder.Path() + "games/Game.game";
    Files::WriteAtomically(file, std::string(std::filesystem::file_size(file) + 128, 'x'));
    EXPECT_EQ(store.ReadData("Game"), "");
}

// Settling a conflict writes the chosen version as a commit would, so none that holds more than a commit may
// is offered: here a damaged one, all data, too long to be anything the game wrote.
TEST_F(SavedGameStoreTest, SettlingConflictsNeverWritesAGameTooLargeToRead) {
    const SavedGame base = Open();
    store.Commit(base, {.data = "a"});
    for (const char* data : {"b", "c"}) store.Commit(base, {.data = data});
    // The callback would prefer this version, as "x" sorts above "a" and "c". That only "a or c"
    // is noted shows it was never offered, rather than offered and turned down.
    Files::WriteAtomically(folder.Path() + "games/Game.game.conflict-0",
                           std::string(SavedGameStore::kMostFileBytes, 'x'));
    Open();
    EXPECT_THAT(conflicts, testing::ElementsAre("a or c"));
    EXPECT_EQ(store.ReadData("Game"), "c");
    for (const auto& file : std::filesystem::directory_iterator(folder.Path() + "games"))
        EXPECT_LE(file.file_size(), SavedGameStore::kMostFileBytes) << file.path();
}

// Either holds nothing that can be read; only the file can be written over.
TEST_F(SavedGameStoreTest, AGameThatCannotBeReadIsListedAsEmpty) {
    const std::string large = folder.Path() + "games/Large.game";
    store.Commit(Open("Large"), {.data = "a"});
    Files::WriteAtomically(large, std::string(SavedGameStore::kMostFileBytes, 'x'));
    // Exactly at the limit the file is still read, and all of it counts as data because it has
    // none of the store's format. One byte more, and it reads as empty.
    EXPECT_EQ(store.ReadData("Large").size(), SavedGameStore::kMostFileBytes) << "damaged, but read";
    Files::WriteAtomically(large, std::string(SavedGameStore::kMostFileBytes + 1, 'x'));
    // The games folder has to exist before the pipe can be made in it, and the commit of "Large"
    // has seen to that.
    const Pipe pipe(folder.Path() + "games/Pipe.game");
    for (const std::string name : {"Large", "Pipe"}) {
        EXPECT_EQ(Open(name).revision, 0) << name;
        EXPECT_EQ(store.ReadData(name), "") << name;
    }
    EXPECT_EQ(store.List().size(), 2u);

    // Opened as revision 0, the unreadable file does not count as a newer version, so this commit
    // replaces it and does not become a conflict.
    store.Commit(Open("Large"), {.data = "b"});
    EXPECT_EQ(store.ReadData("Large"), "b");
    EXPECT_THAT(
        [&] { store.Commit(Open("Pipe"), {.data = "b"}); },
        testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(pipe.path + ": it is not a file")));
    EXPECT_FALSE(pipe.Fed());
}

}  // namespace
}  // namespace vantoro
