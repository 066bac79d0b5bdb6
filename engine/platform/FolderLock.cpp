#include "engine/platform/Files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

#include "engine/base/Log.h"
#include "engine/platform/FilesInternal.h"

namespace vantoro::Files {
namespace {

// How long an append or a change waits for another one to finish: far longer than either takes, and short
// enough that a stopped program holding the file does not freeze the game.
constexpr auto kMostLockWait = std::chrono::seconds(1);

/// The folder itself, locked as earlier builds of the game lock it, or where flock is a record lock, which no
/// folder can take as it cannot be opened for writing, a file in it that stands for it. Where that file can
/// be neither made nor opened for writing, in a read-only folder or as another user's, nothing can stand for
/// the folder, and it is -1.
/// Failures name `shownAs`.
int OpenFolderLock(const std::string& folder, const std::string& shownAs) {
    Descriptor entries(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (entries.number < 0) Fail("write", shownAs);
    if (TryLock(entries.number) != Lock::Unsupported || errno != EBADF) return entries.Release();
    const std::string path = folder + std::string(FolderLock::kFolderLockName);
    const int file = open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    if (file >= 0) return file;
    if (errno != EACCES && errno != EPERM && errno != EROFS) Fail("write", shownAs);
    SayThatNothingLocks(folder, errno);
    return -1;
}

}  // namespace

Lock TryLock(int file) {
    while (flock(file, LOCK_EX | LOCK_NB) != 0)
        if (errno != EINTR) return errno == EWOULDBLOCK ? Lock::Busy : Lock::Unsupported;
    return Lock::Held;
}

void SayThatNothingLocks(const std::string& path, int cause) {
    const std::string folder = FolderOf(path);
    if (FirstTimeSaid("locks", folder))
        Log::Warning("{} cannot be locked ({}), so other programs' changes to its files may cross this one's",
                     folder, std::strerror(cause));
}

bool LockWaiting(int file, const std::string& shownAs, const char* busy) {
    const auto giveUp = std::chrono::steady_clock::now() + kMostLockWait;
    for (;;) {
        const Lock lock = TryLock(file);
        if (lock == Lock::Held) return true;
        if (lock == Lock::Unsupported) return SayThatNothingLocks(shownAs, errno), false;
        if (std::chrono::steady_clock::now() > giveUp) Fail("write", shownAs, busy);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

int OpenToLock(const char* path, int flags) {
    const int file = open(path, O_RDWR | flags);
    return file < 0 && (errno == EACCES || errno == EROFS) ? open(path, O_RDONLY | flags) : file;
}

FolderLock::FolderLock(const std::string& folder) : FolderLock(folder, {}) {}

FolderLock::FolderLock(const std::string& folder, const std::string& file) {
    const std::string named = folder.ends_with('/') ? folder : folder + '/';
    lock = OpenFolderLock(named, file.empty() ? named : file);
    if (lock < 0) return;
    try {
        held = file.empty() ? LockWaiting(lock, named)
                            : LockWaiting(lock, file, "another program keeps its folder busy");
    } catch (...) {
        close(lock);
        throw;
    }
}

FolderLock::~FolderLock() {
    if (lock >= 0) close(lock);
}

}  // namespace vantoro::Files
