#include "engine/platform/Files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <tuple>
#include <utility>

#include <fmt/core.h>

#include "engine/base/Log.h"
#include "engine/platform/FilesInternal.h"

namespace vantoro::Files {
namespace {

/// The file that a chain of symbolic links ends at, whether it exists or not.
std::string FollowLinks(const std::string& path) {
    std::string current = path;
    for (int hop = 0; hop < 40; ++hop) {
        struct stat status {};
        if (lstat(current.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return current;
        char target[PATH_MAX];
        const ssize_t length = readlink(current.c_str(), target, sizeof target);
        if (length < 0) Fail("write", path);
        if (length == sizeof target) Fail("write", path, "its link is too long");
        const std::string_view named(target, length);
        const std::size_t slash = current.rfind('/');
        current = named.starts_with('/') || slash == std::string::npos
                      ? std::string(named)
                      : current.substr(0, slash + 1) + std::string(named);
    }
    Fail("write", path, std::strerror(ELOOP));
}

std::string_view NameIn(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return std::string_view(path).substr(slash == std::string::npos ? 0 : slash + 1);
}

// Sixteen hexadecimal digits, so that two writers, in this process or another, never pick the same name.
constexpr std::size_t kTagDigits = 16;
constexpr std::string_view kTemporaryEnd = ".tmp";

std::string RandomTag() {
    static std::atomic<std::uint64_t> count = 0;
    std::uint64_t value = 0;
    if (getrandom(&value, sizeof value, GRND_NONBLOCK) != sizeof value)
        value = (std::uint64_t(getpid()) << 40) ^ count++ ^
                std::chrono::steady_clock::now().time_since_epoch().count();
    return fmt::format("{:016x}", value);
}

/// NAME.TAG.tmp, or NAME.tmp as earlier builds of the game named theirs.
bool IsTemporaryOf(std::string_view entry, std::string_view name) {
    if (!entry.starts_with(name) || !entry.ends_with(kTemporaryEnd)) return false;
    const std::string_view tag = entry.substr(name.size(), entry.size() - name.size() - kTemporaryEnd.size());
    const auto hex = [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); };
    return tag.empty() ||
           (tag.size() == kTagDigits + 1 && tag[0] == '.' && std::all_of(tag.begin() + 1, tag.end(), hex));
}

/// A live writer holds a lock on its temporary file from before it counts as made (below) until it is
/// renamed, so one that can be locked here was left by a write that crashed.
void ClearIfCrashed(const std::string& temporary) {
    struct stat named {};
    struct stat opened {};
    if (lstat(temporary.c_str(), &named) != 0 || S_ISDIR(named.st_mode)) return;
    // A writer only ever makes a plain file; anything else is no one's, and is removed without being opened.
    if (!S_ISREG(named.st_mode)) {
        unlink(temporary.c_str());
        return;
    }
    const Descriptor file(OpenToLock(temporary.c_str(), O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (file.number < 0 || TryLock(file.number) != Lock::Held || fstat(file.number, &opened) != 0) return;
    // Locked, and still what the name holds: no writer can hold or take it any more.
    if (lstat(temporary.c_str(), &named) == 0 && SameFile(named, opened)) unlink(temporary.c_str());
}

void ClearCrashedTemporaries(const std::string& target) {
    const std::string folder = FolderOf(target);
    const std::unique_ptr<DIR, int (*)(DIR*)> entries(opendir(folder.c_str()), closedir);
    if (!entries) return;  // Making the temporary file will say why.
    while (const dirent* entry = readdir(entries.get()))
        if (IsTemporaryOf(entry->d_name, NameIn(target))) ClearIfCrashed(folder + entry->d_name);
}

/// A new file of a name no one else has, locked. A cleaner that got to it between the create and the lock
/// has it, or has removed it: then it is left to the cleaner, and another name is made.
/// Failures name `path`, the file as it was given.
std::pair<std::string, int> CreateTemporary(const std::string& target, const std::string& path) {
    constexpr int kFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    for (int attempt = 0; attempt < kMostTries; ++attempt) {
        std::string temporary = fmt::format("{}.{}{}", target, RandomTag(), kTemporaryEnd);
        Descriptor file(open(temporary.c_str(), kFlags, 0666));
        if (file.number < 0 && errno == EEXIST) continue;
        if (file.number < 0) Fail("write", path);
        // Without locks, nothing can be told crashed, so nothing is cleared.
        const Lock lock = TryLock(file.number);
        if (lock == Lock::Unsupported) SayThatNothingLocks(path, errno);
        if (lock == Lock::Busy || (lock == Lock::Held && !StillNamedBy(file.number, temporary, false)))
            continue;
        return {std::move(temporary), file.Release()};
    }
    Fail("write", path, "no name for a temporary file stays free");
}

/// Only an administrator may give a file away; anyone else replaces only what is theirs already, so a
/// refusal leaves nothing to mend.
void KeepOwner(int file, const struct stat& replaced) {
    [[maybe_unused]] const int refused = fchown(file, replaced.st_uid, replaced.st_gid);
}

/// So that the new name is on the disk too. A folder that cannot be opened, or a file system that does not
/// sync folders, holds the new name all the same; only a failing disk is an error. Gives that error, or 0.
int SyncFolder(const std::string& folder) {
    const Descriptor entries(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (entries.number < 0 || fsync(entries.number) == 0 || errno == EINVAL) return 0;
    return errno;
}

/// Said once for each folder, as what one file system lacks there it lacks for every new file.
void SayHowNewFilesTakeTheirNames(const std::string& folder, int cause, bool locked) {
    if (!FirstTimeSaid("new names", folder)) return;
    Log::Warning("{} offers neither renames that keep a taken name nor links ({}), {}", folder,
                 std::strerror(cause),
                 locked ? "so new files take their names under the folder's lock"
                        : "nor locks, so a new file first takes its name as an empty file, which a crash "
                          "while it is saved can leave behind");
}

/// Every file system refuses to make a file of a name that is taken, so once this one has made it, the name
/// is this writer's, and the bytes replace only what it made. The made file is kept open until then, so that
/// a name that another program has meanwhile given to something else is not replaced after all.
bool ReserveAndRename(const std::string& temporary, const std::string& path) {
    constexpr int kFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    const Descriptor made(open(path.c_str(), kFlags, 0666));
    if (made.number < 0 && errno == EEXIST) return false;
    if (made.number < 0) Fail("write", path);
    if (!StillNamedBy(made.number, path, false)) return false;
    if (std::rename(temporary.c_str(), path.c_str()) == 0) return true;
    const int cause = errno;
    if (StillNamedBy(made.number, path, false)) unlink(path.c_str());
    Fail("write", path, std::strerror(cause));
}

/// Where neither a rename that keeps a taken name nor a link is to be had. With the folder locked, no other
/// writer of a new file, in this game or another copy, takes the name between the look and the rename.
bool RenameIfFree(const std::string& temporary, const std::string& path, int cause) {
    const std::string folder = FolderOf(path);
    const FolderLock lock(folder, path);
    SayHowNewFilesTakeTheirNames(folder, cause, lock.Held());
    if (!lock.Held()) return ReserveAndRename(temporary, path);
    struct stat taken {};
    if (lstat(path.c_str(), &taken) == 0) return false;
    if (errno != ENOENT || std::rename(temporary.c_str(), path.c_str()) != 0) Fail("write", path);
    return true;
}

/// Gives the file a second name only where no file has it yet, and gives false where one has.
bool PlaceAsNew(const std::string& temporary, const std::string& path) {
    if (renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno == EEXIST) return false;
    if (errno != EINVAL && errno != ENOSYS) Fail("write", path);
    // A file system that cannot rename without replacing can still refuse a link to a name that is taken.
    if (link(temporary.c_str(), path.c_str()) == 0) return unlink(temporary.c_str()), true;
    if (errno == EEXIST) return false;
    if (errno != EPERM && errno != EOPNOTSUPP && errno != ENOSYS) Fail("write", path);
    return RenameIfFree(temporary, path, errno);
}

}  // namespace

AtomicWriter::AtomicWriter(const std::string& path) : path(path), target(FollowLinks(path)) {
    struct stat replaced {};
    const bool replacing = stat(target.c_str(), &replaced) == 0;
    if (!replacing && errno != ENOENT) Files::Fail("write", path);
    if (replacing && !S_ISREG(replaced.st_mode)) Files::Fail("write", path, "it is not a file");

    Start();
    if (!replacing) return;
    // The owner first, as a change of owner clears the set-id bits.
    KeepOwner(file, replaced);
    // Whatever else it keeps, the owner may read it: a file the game writes is always one it can read back.
    if (fchmod(file, (replaced.st_mode & 07777) | S_IRUSR) != 0) Fail(std::strerror(errno));
}

AtomicWriter::AtomicWriter(const NewFile& newFile)
    : path(newFile.shownAs), target(newFile.stem), replacesNone(true) {
    Start();
}

AtomicWriter::~AtomicWriter() { Discard(); }

void AtomicWriter::Start() {
    ClearCrashedTemporaries(target);
    std::tie(temporary, file) = CreateTemporary(target, path);
}

void AtomicWriter::Write(std::string_view bytes) {
    if (file < 0) Files::Fail("write", path, "it is finished");
    if (!WriteAll(file, bytes)) Fail(std::strerror(errno));
}

void AtomicWriter::Commit() {
    if (file < 0) Files::Fail("write", path, "it is finished");
    if (replacesNone) Fail("it replaces no file");
    if (fsync(file) != 0 || std::rename(temporary.c_str(), target.c_str()) != 0) Fail(std::strerror(errno));
    temporary.clear();  // It is the file now.
    // The lock goes only now: released before the rename, the finished file could be cleared as crashed.
    const int unsynced = SyncFolder(FolderOf(target));
    Discard();
    if (unsynced != 0) Files::Fail("write", path, std::strerror(unsynced));
}

bool AtomicWriter::CommitAsNew(const std::string& newPath) {
    if (file < 0) Files::Fail("write", path, "it is finished");
    if (fsync(file) != 0) Fail(std::strerror(errno));
    if (!PlaceAsNew(temporary, newPath)) return false;
    temporary.clear();
    const int unsynced = SyncFolder(FolderOf(newPath));
    Discard();
    if (unsynced != 0) Files::Fail("write", newPath, std::strerror(unsynced));
    return true;
}

void AtomicWriter::Fail(const char* cause) {
    const std::string copied = cause;
    Discard();
    Files::Fail("write", path, copied.c_str());
}

void AtomicWriter::Discard() noexcept {
    if (file < 0) return;
    if (!temporary.empty()) unlink(temporary.c_str());
    close(std::exchange(file, -1));
}

void WriteAtomically(const std::string& path, std::string_view bytes) {
    AtomicWriter writer(path);
    writer.Write(bytes);
    writer.Commit();
}

}  // namespace vantoro::Files
