/*
 * Runs editor commands that write a file against pipes, links, folders and read-only files, and
 * checks their exit status as well as what they leave on disk. Each table row pairs a format
 * string, whose braces take the output's name, with the text that the file holds beforehand. The
 * names are relative, because Run first changes into the fixture's folder, where Errors then finds
 * the message of the latest run.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/platform/Files.h"
#include "tests/editor/commands/EditorRun.h"
#include "tests/support/Pipe.h"

namespace vantoro {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// What each command writes, and what its file may hold before.
const std::pair<const char*, const char*> kWriters[] = {
    {"noise {} --width 4 --height 4", "old"},
    {"gradient {} --width 4", "old"},
    {"mesh cubes {} --count 1,1", "old"},
    {"diamonds {} --count 2", "{\"road\": [{\"straight\": 10}]}\n"},
};

class EditorOutputs : public EditorRun {
protected:
    std::string Errors() const { return Get("errors"); }
};

TEST_F(EditorOutputs, WhatIsNoFileIsRefusedByName) {
    const Pipe pipe(In("pipe"));
    // A relative target is resolved from the link's own folder, so this reaches the pipe beside
    // it.
    fs::create_symlink("pipe", In("to-pipe"));
    fs::create_directory(In("folder"));
    for (const auto& [writer, before] : kWriters) {
        for (const char* name : {"pipe", "to-pipe", "folder"}) {
            const std::string arguments = fmt::format(fmt::runtime(writer), name);
            EXPECT_FALSE(Run(arguments)) << arguments;
            // MatchesRegex has to match the whole text, so the command may print one line and no
            // more.
            EXPECT_THAT(Errors(), testing::AllOf(HasSubstr(std::string(name) + ": it is not a file"),
                                                 testing::MatchesRegex("[^\n]*\n")))
                << arguments;
        }
    }
    EXPECT_FALSE(pipe.Fed());
    EXPECT_TRUE(fs::is_fifo(In("pipe")));
    EXPECT_TRUE(fs::is_symlink(In("to-pipe")));
    EXPECT_TRUE(fs::is_empty(In("folder")));
}

TEST_F(EditorOutputs, AReadOnlyFileStaysReadOnlyAndALinkStaysALink) {
    for (const auto& [writer, before] : kWriters) {
        Files::WriteAtomically(In("file"), before);
        fs::permissions(In("file"), fs::perms::owner_read | fs::perms::group_read);
        // Removing a link leaves its target alone, and on the first pass, when no link exists,
        // this does nothing.
        fs::remove(In("link"));
        fs::create_symlink("file", In("link"));
        for (const char* name : {"file", "link"}) {
            const std::string arguments = fmt::format(fmt::runtime(writer), name);
            EXPECT_TRUE(Run(arguments)) << arguments << ": " << Errors();
            EXPECT_NE(Files::Read(In("file")), before) << arguments;
            EXPECT_EQ(fs::status(In("file")).permissions(), fs::perms::owner_read | fs::perms::group_read)
                << arguments;
            // The old text goes back so that writing through the link has to change the file
            // again.
            Files::WriteAtomically(In("file"), before);
        }
        EXPECT_TRUE(fs::is_symlink(In("link"))) << writer;
    }
}

}  // namespace
}  // namespace vantoro
