#include "engine/platform/Files.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <filesystem>

#include "tests/support/Pipe.h"
#include "tests/support/TempFolder.h"

namespace vantoro {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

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
    static unsigned NewFileMode() {
        const mode_t mask = umask(0);
        umask(mask);
        return 0666 & ~mask;
    }

    TempFolder folder;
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

// What an interrupted write leaves beside the file is removed, never written into or through.
TEST_F(FilesTest, AnythingInTheTemporaryFilesPlaceIsSetAside) {
    Put("outside", "kept");
    Put("file.tmp", "stale");
    const Pipe pipe(In("pipe.tmp"));
    fs::create_symlink(In("outside"), In("link.tmp"));
    for (const std::string name : {"file", "pipe", "link"}) {
        Put(name, "new");
        EXPECT_EQ(Get(name), "new");
        EXPECT_FALSE(fs::exists(fs::symlink_status(In(name + ".tmp")))) << name;
    }
    EXPECT_FALSE(pipe.Fed());
    EXPECT_EQ(Get("outside"), "kept");

    fs::create_directory(In("folder.tmp"));
    EXPECT_THAT([&] { Put("folder", "new"); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr(In("folder.tmp"))));
    EXPECT_FALSE(fs::exists(In("folder")));
}

TEST_F(FilesTest, AReplacedFileKeepsItsPermissions) {
    Put("new", "a");
    EXPECT_EQ(ModeOf(In("new")), NewFileMode());
    for (const unsigned mode : {0444u, 0600u, 0750u}) {
        Put("file", "old");
        fs::permissions(In("file"), fs::perms(mode));
        Put("file", "new");
        EXPECT_EQ(Get("file"), "new");
        EXPECT_EQ(ModeOf(In("file")), mode) << std::oct << mode;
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

TEST_F(FilesTest, AppendingMakesTheFileAndGivesItsLength) {
    EXPECT_EQ(Files::Append(In("log"), "one\n"), 4u);
    EXPECT_EQ(Files::Append(In("log"), "two\n"), 8u);
    EXPECT_EQ(Get("log"), "one\ntwo\n");
    EXPECT_THROW(Files::Append(In("nowhere/log"), "x"), std::runtime_error);
}

}  // namespace
}  // namespace vantoro
