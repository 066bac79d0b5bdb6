#pragma once

#include <chrono>
#include <string_view>

/// What a test can make of the system calls that the game's file writes make, in the process that links
/// this in. Until a test asks, and again from the start of each test, they act as the system's own.
namespace vantoro::SystemCallFaults {

enum class Locks {
    Local,        ///< flock as on a local disk.
    RecordLocks,  ///< As where the file system makes flock a record lock: an exclusive one needs a descriptor
                  ///< open for writing, so a folder or a file opened only to read cannot be locked.
    None,         ///< A file system that takes no locks at all.
};
void SetLocks(Locks locks);

/// What a file system offers to give a file a name that no file has yet.
enum class NewNames {
    Local,      ///< renameat2 that keeps a taken name, as on a local disk.
    LinksOnly,  ///< No such renameat2 (it gives EINVAL), but links.
    Neither,    ///< Links give EPERM too, as on some shared folders.
};
void SetNewNames(NewNames newNames);

/// As a slow shared folder would: each lstat of a path that holds `namePart` (at most 63 bytes) waits so long
/// once it has looked, so that what another process does between a look and what follows it shows.
void DelayLooksAt(std::string_view namePart, std::chrono::milliseconds delay);

/// Ends the process with SIGKILL at the start of the `call`th call of flock, write, fsync, rename, renameat2,
/// link or close from now on, counting from 1; 0 ends it at none.
void KillAtCall(int call);
/// Those calls since the last KillAtCall.
int CallsMade();

/// All of them as the system's own again, as each test starts.
void Reset();

}  // namespace vantoro::SystemCallFaults
