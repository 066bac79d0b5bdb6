#include "engine/platform/Files.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <set>
#include <vector>

#include "engine/base/Log.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/Pipe.h"
#include "tests/support/SystemCallFaults.h"
#include "tests/support/TempFolder.h"

namespace vantoro {
namespace {

namespace fs = std::filesystem;
using SystemCallFaults::Locks;
using SystemCallFaults::NewNames;
using testing::HasSubstr;

std::string NameOf(Locks locks) {
    return locks == Locks::Local ? "local locks" : locks == Locks::RecordLocks ? "record locks" : "no locks";
}

class FilesTest : public testing::Test {
protected:
    std::string In(const std::string& name) const { return folder.Path() + name; }
    void Put(const std::string& name, const std::string& bytes) { Files::WriteAtomically(In(name), bytes); }
    std::string Get(const std::string& name) const { return Files::Read(In(name)); }
    static unsigned ModeOf(const std::string& path) {
        struct stat status {};
        EXPECT_EQ(lstat(path.c_str(), &status), 0) << path;
        return status.st_mode & 07777;
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder.Path()))
            names.push_back(entry.path().filename());
        return names;
    }
    /// The warnings logged from now on.
    const std::vector<std::string>& Warnings() {
        Log::Written().Add(listener, [this](LogLevel level, std::string_view line) {
            if (level == LogLevel::Warning) warnings.emplace_back(line);
        });
        return warnings;
    }
    static unsigned NewFileMode() {
        const mode_t mask = umask(0);
        umask(mask);
        return 0666 & ~mask;
    }

    TempFolder folder;
    const Object listener;
    std::vector<std::string> warnings;
};

TEST_F(FilesTest, OnlyAFileIsReplacedAndNothingWaitsForAPipe) {
    const Pipe pipe(In("pipe"));
    fs::create_symlink("pipe", In("to-pipe"));
    fs::create_directory(In("folder"));
    for (const std::string name : {"pipe", "to-pipe", "folder"}) {
        const std::string refusal = "Cannot write " + In(name) + ": it is not a file";
        EXPECT_THAT([&] { Put(name, "new"); },
                    testing::ThrowsMessage<std::runtime_error>(testing::StrEq(refusal)));
        EXPECT_THAT([&] { Files::Append(In(name), "new"); },
                    testing::ThrowsMessage<std::runtime_error>(testing::StrEq(refusal)));
    }
    EXPECT_FALSE(pipe.Fed());
    EXPECT_TRUE(fs::is_fifo(In("pipe")));
    EXPECT_TRUE(fs::is_symlink(In("to-pipe")));
    EXPECT_TRUE(fs::is_directory(In("folder")));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 3);
}

// What an interrupted write left beside the file, in this build's names or an earlier one's, is removed,
// never written into or through. Nothing else is.
TEST_F(FilesTest, WhatCrashedWritesLeftIsClearedAndNothingElse) {
    Put("outside", "kept");
    Put("file.tmp", "stale");
    Put("file.0123456789abcdef.tmp", "stale");
    Put("file.mine.tmp", "kept");
    const Pipe pipe(In("pipe.tmp")), taggedPipe(In("pipe.fedcba9876543210.tmp"));
    fs::create_symlink(In("outside"), In("link.tmp"));
    fs::create_symlink(In("outside"), In("link.00000000aaaaaaaa.tmp"));
    fs::create_directory(In("folder.tmp"));
    for (const std::string name : {"file", "pipe", "link", "folder"}) {
        Put(name, "new");
        EXPECT_EQ(Get(name), "new");
    }
    EXPECT_FALSE(pipe.Fed());
    EXPECT_FALSE(taggedPipe.Fed());
    EXPECT_THAT(Names(), testing::UnorderedElementsAre("outside", "file", "file.mine.tmp", "pipe", "link",
                                                       "folder", "folder.tmp"));
    EXPECT_EQ(Get("outside"), "kept");
    EXPECT_EQ(Get("file.mine.tmp"), "kept");
}

TEST_F(FilesTest, ACrashedWritesFileIsClearedByTheNextWriteAndALiveOnesIsNot) {
    for (const Locks locks : {Locks::Local, Locks::RecordLocks}) {
        SCOPED_TRACE(NameOf(locks));
        SystemCallFaults::SetLocks(locks);
        Put("file", "old");
        ChildProcess crashed([&] {
            Files::AtomicWriter writer(In("file"));
            writer.Write("half");
            return kill(getpid(), SIGKILL);
        });
        EXPECT_EQ(crashed.Wait(), -1);
        ASSERT_EQ(Names().size(), 2u);

        Files::AtomicWriter live(In("file"));
        live.Write("live");
        EXPECT_EQ(Names().size(), 2u);  // Its own, and no longer the crashed one.
        ChildProcess otherGame([&] { return Put("file", "other"), 0; });
        EXPECT_EQ(otherGame.Wait(), 0);
        EXPECT_EQ(Get("file"), "other");
        live.Commit();
        EXPECT_EQ(Get("file"), "live");
        EXPECT_THAT(Names(), testing::ElementsAre("file"));
    }
}

// Where flock is a record lock, only a file open for writing can be locked; changes must still wait their
// turn.
TEST_F(FilesTest, ChangesFromManyProcessesLoseNoneWhereverALockCanBeHad) {
    constexpr int kWriters = 3, kChanges = 150;
    const auto count = [](std::string bytes) { return std::to_string(std::stoi(bytes) + 1); };
    for (const Locks locks : {Locks::Local, Locks::RecordLocks}) {
        SCOPED_TRACE(NameOf(locks));
        SystemCallFaults::SetLocks(locks);
        Put("changed", "0");
        Put("locked", "0");
        std::vector<std::unique_ptr<ChildProcess>> writers;
        for (int writer = 0; writer < kWriters; ++writer)
            writers.push_back(std::make_unique<ChildProcess>([&] {
                for (int change = 0; change < kChanges; ++change) {
                    Files::Change(In("changed"), count);
                    const Files::FolderLock lock(folder.Path());
                    Put("locked", count(Get("locked")));
                }
                return 0;
            }));
        for (auto& writer : writers) EXPECT_EQ(writer->Wait(), 0);
        EXPECT_EQ(Get("changed"), std::to_string(kWriters * kChanges));
        EXPECT_EQ(Get("locked"), std::to_string(kWriters * kChanges));
        fs::remove(In(std::string(Files::FolderLock::kFolderLockName)));
        EXPECT_THAT(Names(), testing::UnorderedElementsAre("changed", "locked"));
    }
}

TEST_F(FilesTest, AFileSystemWithoutLocksIsWrittenAllTheSameAndSaidOnce) {
    const auto& warnings = Warnings();
    SystemCallFaults::SetLocks(Locks::None);
    Put("file", "1");
    Files::Change(In("file"), [](std::string bytes) { return bytes + "2"; });
    { const Files::FolderLock lock(folder.Path()); }
    EXPECT_EQ(Files::Append(In("file"), "3"), 3u);
    EXPECT_EQ(Get("file"), "123");
    EXPECT_THAT(warnings, testing::ElementsAre(HasSubstr("cannot be locked")));
}

// Where flock is a record lock, a folder is locked through a `.lock` in it. Where none can be made or opened
// for writing, the folder is used unlocked, as on a file system without locks.
TEST_F(FilesTest, AFolderWithoutALockFileToBeHadIsUsedAllTheSameAndSaidOnce) {
    SystemCallFaults::SetLocks(Locks::RecordLocks);
    fs::permissions(folder.Path(), fs::perms(0755));
    fs::create_directory(In("read-only"));
    fs::create_directory(In("others-lock"));
    Put("read-only/file", "kept");
    Put("others-lock/.lock", "");
    fs::permissions(In("read-only"), fs::perms(0555));
    fs::permissions(In("others-lock"), fs::perms(0777));
    fs::permissions(In("others-lock/.lock"), fs::perms(0444));
    for (const std::string name : {"read-only/", "others-lock/"}) {
        ChildProcess unprivileged([&] {
            if (!GiveUpRoot()) return 2;
            const auto& warnings = Warnings();
            for (int time = 0; time < 2; ++time) {
                const Files::FolderLock lock(In(name));
                EXPECT_EQ(Get("read-only/file"), "kept");
            }
            { const Files::FolderLock lock(In(name)); }
            EXPECT_THAT(warnings, testing::ElementsAre(HasSubstr(In(name) + " cannot be locked (")));
            return testing::Test::HasFailure() ? 1 : 0;
        });
        EXPECT_EQ(unprivileged.Wait(), 0) << name;
    }
    fs::permissions(In("read-only"), fs::perms(0755));
}

// Each writer's version has a size and a byte of its own, so that a reader can tell a whole one from any mix.
TEST_F(FilesTest, ProcessesWritingOneFileAtOnceAllSucceedAndReadersFindOnlyWholeVersions) {
    constexpr int kWriters = 3, kWrites = 400;
    const auto version = [](int writer) {
        return std::string(150'000 + writer * 25'000, char('a' + writer));
    };
    const auto whole = [&](const std::string& bytes) {
        for (int writer = 0; writer < kWriters; ++writer)
            if (bytes == version(writer)) return true;
        return false;
    };
    Put("s.ser", version(0));
    std::vector<std::unique_ptr<ChildProcess>> writers;
    for (int writer = 0; writer < kWriters; ++writer)
        writers.push_back(std::make_unique<ChildProcess>([&, writer] {
            int failed = 0;
            for (int i = 0; i < kWrites; ++i) try {
                    Put("s.ser", version(writer));
                } catch (const std::runtime_error& e) {
                    if (failed++ == 0) std::fprintf(stderr, "%s\n", e.what());
                }
            return std::min(failed, 254);
        }));

    int reads = 0, torn = 0;
    while (std::ranges::any_of(writers, [](auto& writer) { return writer->Running(); }))
        torn += !whole(Get("s.ser")), ++reads;
    for (auto& writer : writers) EXPECT_EQ(writer->Wait(), 0) << "writes failed";
    EXPECT_GT(reads, 0);
    EXPECT_EQ(torn, 0) << "of " << reads << " reads";
    EXPECT_TRUE(whole(Get("s.ser")));
    EXPECT_THAT(Names(), testing::ElementsAre("s.ser"));
}

// Save for one: a file is always left one that its owner can read, so the game can read back what it wrote.
TEST_F(FilesTest, AReplacedFileKeepsItsPermissionsAndStaysReadableByItsOwner) {
    Put("new", "a");
    EXPECT_EQ(ModeOf(In("new")), NewFileMode());
    for (const auto& [mode, kept] : {std::pair{0444u, 0444u},
                                     {0600u, 0600u},
                                     {0750u, 0750u},
                                     {0200u, 0600u},
                                     {0000u, 0400u},
                                     {0044u, 0444u}}) {
        Put("file", "old");
        fs::permissions(In("file"), fs::perms(mode));
        Put("file", "new");
        EXPECT_EQ(ModeOf(In("file")), kept) << std::oct << mode;
        fs::permissions(In("file"), fs::perms(0600));
        EXPECT_EQ(Get("file"), "new");
    }
}

TEST_F(FilesTest, ALinkIsWrittenThroughToTheFileItNames) {
    fs::create_directory(In("saves"));
    Put("saves/real", "old");
    fs::create_symlink("saves/real", In("link"));
    fs::create_symlink(In("link"), In("link-to-link"));
    fs::create_symlink("missing", In("saves/dangling"));
    for (const std::string name : {"link", "link-to-link", "saves/dangling"}) Put(name, "new " + name);

    EXPECT_EQ(Get("saves/real"), "new link-to-link");
    EXPECT_EQ(Get("saves/missing"), "new saves/dangling");
    for (const std::string name : {"link", "link-to-link", "saves/dangling"})
        EXPECT_TRUE(fs::is_symlink(In(name))) << name;

    fs::create_symlink("loop", In("loop"));
    EXPECT_THAT([&] { Put("loop", "x"); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr(In("loop"))));
}

TEST_F(FilesTest, AFailedWriteNamesThePathThatItWasGiven) {
    fs::create_symlink("nowhere/real", In("link"));
    for (const std::string name : {"nowhere/file", "link"})
        EXPECT_THAT([&] { Put(name, "new"); },
                    testing::ThrowsMessage<std::runtime_error>(
                        testing::StrEq("Cannot write " + In(name) + ": No such file or directory")));
}

// However the file system gives a new name: a rename that keeps a taken one, a link, or where it offers
// neither, a rename made with the folder locked once the name is seen free. That last is said once.
TEST_F(FilesTest, ANewFileTakesOnlyANameThatNoFileHasWhateverTheFileSystemOffers) {
    const auto& warnings = Warnings();
    for (const NewNames names : {NewNames::Local, NewNames::LinksOnly, NewNames::Neither}) {
        SCOPED_TRACE(static_cast<int>(names));
        SystemCallFaults::SetNewNames(names);
        Put("taken", "old");
        for (const std::string name : {"free", "also-free"}) {
            Files::AtomicWriter writer(In("new"));
            writer.Write(name);
            EXPECT_FALSE(writer.CommitAsNew(In("taken")));
            EXPECT_TRUE(writer.CommitAsNew(In(name)));
        }
        EXPECT_EQ(Get("taken"), "old");
        EXPECT_EQ(Get("free"), "free");
        EXPECT_EQ(Get("also-free"), "also-free");
        EXPECT_THAT(Names(), testing::UnorderedElementsAre("taken", "free", "also-free"));
        for (const std::string name : {"taken", "free", "also-free"}) fs::remove(In(name));
        EXPECT_EQ(warnings.size(), names == NewNames::Neither ? 1u : 0u);
    }
    EXPECT_THAT(warnings, testing::ElementsAre(HasSubstr(folder.Path() + " offers neither")));
    EXPECT_THAT(warnings, testing::ElementsAre(HasSubstr("under the folder's lock")));
}

// Programs that save at once, each trying the same names in turn, on a shared folder slow enough for the
// others to act between a look at a name and what follows it: each takes a name of its own, whatever the file
// system offers, and none replaces another's file. Where it can neither keep a taken name, nor link, nor
// lock, the log says how the names are taken instead.
TEST_F(FilesTest, NewFilesSavedAtOnceNeverReplaceEachOtherWhateverTheFileSystemOffers) {
    // Few enough, and looks short enough, that the last in line waits far less than the second that a writer
    // waits for the folder's lock, even on a loaded machine.
    constexpr int kWriters = 6;
    const auto picture = [&](int copy) { return In(fmt::format("picture_{}.png", copy)); };
    const auto& warnings = Warnings();
    struct Case {
        NewNames names;
        Locks locks;
    };
    for (const auto& [names, locks] : {Case{NewNames::Local, Locks::Local},
                                       {NewNames::Neither, Locks::Local},
                                       {NewNames::Neither, Locks::RecordLocks},
                                       {NewNames::Neither, Locks::None}}) {
        SCOPED_TRACE(fmt::format("names {}, {}", static_cast<int>(names), NameOf(locks)));
        SystemCallFaults::SetNewNames(names);
        SystemCallFaults::SetLocks(locks);
        SystemCallFaults::DelayLooksAt("picture_", std::chrono::milliseconds(5));
        // Each writer waits, its bytes written, until all are ready, and then all save at once.
        int start[2];
        ASSERT_EQ(pipe(start), 0);
        std::vector<std::unique_ptr<ChildProcess>> writers;
        for (int writer = 0; writer < kWriters; ++writer)
            writers.push_back(std::make_unique<ChildProcess>([&, writer] {
                close(start[1]);
                Files::AtomicWriter file(Files::AtomicWriter::NewFile{In("picture.png"), picture(1)});
                file.Write(std::to_string(writer));
                char ready = 0;
                if (read(start[0], &ready, 1) != 0) return 2;
                for (int copy = 1; copy <= kWriters; ++copy)
                    if (file.CommitAsNew(picture(copy))) return 0;
                return 1;
            }));
        close(start[0]);
        close(start[1]);
        for (auto& writer : writers) EXPECT_EQ(writer->Wait(), 0);

        std::set<std::string> held;
        for (int copy = 1; copy <= kWriters; ++copy)
            if (fs::exists(picture(copy))) held.insert(Get(fs::path(picture(copy)).filename()));
        EXPECT_EQ(held.size(), kWriters) << "each writer's bytes, in a file of their own";
        fs::remove(In(std::string(Files::FolderLock::kFolderLockName)));
        EXPECT_EQ(Names().size(), kWriters);
        for (const std::string& name : Names()) fs::remove(In(name));
    }
    // Where neither a name nor a lock is to be had, as in the last row.
    Files::AtomicWriter writer(Files::AtomicWriter::NewFile{In("picture.png"), picture(1)});
    writer.Write("here");
    EXPECT_TRUE(writer.CommitAsNew(picture(1)));
    EXPECT_THAT(warnings, testing::ElementsAre(HasSubstr(folder.Path() + " cannot be locked"),
                                               testing::AllOf(HasSubstr(folder.Path() + " offers neither"),
                                                              HasSubstr("nor locks, so a new file first"))));
}

// A save that waits too long for another program to let go of the folder names the file it was for.
TEST_F(FilesTest, ANewFileThatAnotherProgramKeepsWaitingFailsNamingIt) {
    SystemCallFaults::SetNewNames(NewNames::Neither);
    const Files::FolderLock otherProgram(folder.Path());
    Files::AtomicWriter writer(Files::AtomicWriter::NewFile{In("picture.png"), In("picture_1.png")});
    writer.Write("bytes");
    EXPECT_THAT([&] { writer.CommitAsNew(In("picture_1.png")); },
                testing::ThrowsMessage<std::runtime_error>(testing::StrEq(
                    "Cannot write " + In("picture_1.png") + ": another program keeps its folder busy")));
}

TEST_F(FilesTest, AppendingMakesTheFileAndGivesItsLength) {
    EXPECT_EQ(Files::Append(In("log"), "one\n"), 4u);
    EXPECT_EQ(Files::Append(In("log"), "two\n"), 8u);
    EXPECT_EQ(Get("log"), "one\ntwo\n");
    EXPECT_THROW(Files::Append(In("nowhere/log"), "x"), std::runtime_error);
}

}  // namespace
}  // namespace vantoro
