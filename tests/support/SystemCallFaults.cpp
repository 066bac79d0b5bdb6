#include "tests/support/SystemCallFaults.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <thread>

// These take the place of the C library's functions of the same names, for the whole test program. Each
// makes the system call itself, so that nothing of the library's own is needed.

namespace vantoro::SystemCallFaults {
namespace {

std::atomic<Locks> locks = Locks::Local;
std::atomic<NewNames> newNames = NewNames::Local;
std::atomic<int> killAt = 0, made = 0;
// Set only between tests' steps, while no other thread looks.
char delayedName[64] = "";
std::atomic<int> lookDelayMilliseconds = 0;

void Count() {
    const int call = ++made;
    if (call == killAt) raise(SIGKILL);
}

/// A lock on the whole file, held by the open file as flock's are, but taken as a record lock.
int RecordLock(int file, int operation) {
    struct flock range {};
    range.l_whence = SEEK_SET;
    range.l_type = (operation & LOCK_UN) ? F_UNLCK : (operation & LOCK_EX) ? F_WRLCK : F_RDLCK;
    const int command = (operation & LOCK_NB) || (operation & LOCK_UN) ? F_OFD_SETLK : F_OFD_SETLKW;
    if (syscall(SYS_fcntl, file, command, &range) == 0) return 0;
    if (errno == EAGAIN || errno == EACCES) errno = EWOULDBLOCK;
    return -1;
}

/// Every test starts with the system's own calls, whatever the one before it asked for.
class ResetAtEachTest : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { Reset(); }
};

const bool resetsAtEachTest = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new ResetAtEachTest);
    return true;
}();

}  // namespace

void SetLocks(Locks newLocks) { locks = newLocks; }

void SetNewNames(NewNames names) { newNames = names; }

void KillAtCall(int call) {
    made = 0;
    killAt = call;
}

int CallsMade() { return made; }

void DelayLooksAt(std::string_view namePart, std::chrono::milliseconds delay) {
    const std::size_t length = std::min(namePart.size(), sizeof delayedName - 1);
    std::memcpy(delayedName, namePart.data(), length);
    delayedName[length] = '\0';
    lookDelayMilliseconds = static_cast<int>(delay.count());
}

void Reset() {
    SetLocks(Locks::Local);
    SetNewNames(NewNames::Local);
    KillAtCall(0);
    DelayLooksAt("", std::chrono::milliseconds(0));
}

}  // namespace vantoro::SystemCallFaults

using namespace vantoro::SystemCallFaults;

extern "C" {

int flock(int file, int operation) {
    Count();
    switch (locks.load()) {
        case Locks::Local: return static_cast<int>(syscall(SYS_flock, file, operation));
        case Locks::RecordLocks: return RecordLock(file, operation);
        case Locks::None: return errno = ENOLCK, -1;
    }
    return -1;
}

ssize_t write(int file, const void* bytes, size_t count) {
    Count();
    return syscall(SYS_write, file, bytes, count);
}

int fsync(int file) {
    Count();
    return static_cast<int>(syscall(SYS_fsync, file));
}

int rename(const char* from, const char* to) {
    Count();
    return static_cast<int>(syscall(SYS_renameat2, AT_FDCWD, from, AT_FDCWD, to, 0));
}

int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned int flags) {
    Count();
    if ((flags & RENAME_NOREPLACE) && newNames != NewNames::Local) return errno = EINVAL, -1;
    return static_cast<int>(syscall(SYS_renameat2, fromFolder, from, toFolder, to, flags));
}

int link(const char* from, const char* to) {
    Count();
    if (newNames == NewNames::Neither) return errno = EPERM, -1;
    return static_cast<int>(syscall(SYS_linkat, AT_FDCWD, from, AT_FDCWD, to, 0));
}

int lstat(const char* path, struct stat* status) {
    const int looked = static_cast<int>(syscall(SYS_newfstatat, AT_FDCWD, path, status, AT_SYMLINK_NOFOLLOW));
    const int delay = lookDelayMilliseconds;
    if (delay > 0 && std::strstr(path, delayedName)) {
        const int cause = errno;
        std::this_thread::sleep_for(std::chrono::milliseconds(delay));
        errno = cause;
    }
    return looked;
}

int close(int file) {
    Count();
    return static_cast<int>(syscall(SYS_close, file));
}
}
