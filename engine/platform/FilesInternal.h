#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>

// What the reads, the atomic writer, the locks and the appends share. Only the files behind Files.h include
// it.
namespace vantoro::Files {

// Each try makes a new name, or looks again, so only an absurd run of collisions or takeovers comes to this.
constexpr int kMostTries = 100;

[[noreturn]] void Fail(const char* action, const std::string& path, const char* cause = std::strerror(errno));

struct Descriptor {
    explicit Descriptor(int number) : number(number) {}
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() {
        if (number >= 0) close(number);
    }
    int Release() { return std::exchange(number, -1); }
    int number;
};

bool WriteAll(int file, std::string_view bytes);
std::string ReadAll(int file, const std::string& path, std::size_t mostBytes);

bool SameFile(const struct stat& one, const struct stat& other);
/// Whether the open file is still the one that the path names, through links or not.
bool StillNamedBy(int file, const std::string& path, bool throughLinks = true);

/// The folder that a file lies in, or a folder given as one, ending in a separator.
std::string FolderOf(const std::string& path);
/// Whether this is the first time that `what` is said of `folder` in this process. What a file system lacks,
/// it lacks for every file of a folder, so each folder is named once.
bool FirstTimeSaid(std::string_view what, const std::string& folder);

enum class Lock { Held, Busy, Unsupported };
Lock TryLock(int file);
/// Said once for each folder, as a file system that takes no locks takes none for any file in it.
void SayThatNothingLocks(const std::string& path, int cause);
/// On a file system without locks, writers go on as they would alone. Gives whether the file is locked. A
/// lock kept by another program for too long fails the write of `shownAs` for `busy`.
bool LockWaiting(int file, const std::string& shownAs, const char* busy = "another program keeps it busy");
/// Where a file system makes flock a record lock, only a file open for writing can be locked, so files are
/// opened so wherever the game may write them.
int OpenToLock(const char* path, int flags);

}  // namespace vantoro::Files
