#include "engine/platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace vantoro::Files {
namespace {

[[noreturn]] void Fail(const char* action, const std::string& path,
                       const char* cause = std::strerror(errno)) {
    throw std::runtime_error(std::string("Cannot ") + action + " " + path + ": " + cause);
}

struct Descriptor {
    explicit Descriptor(int number) : number(number) {}
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() {
        if (number >= 0) close(number);
    }
    int Release() { return std::exchange(number, -1); }
    int number;
};

bool WriteAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    return true;
}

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

/// Never one that was there before: whatever an interrupted write left in its place is removed, not opened.
int CreateTemporary(const std::string& temporary) {
    constexpr int kFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    const int file = open(temporary.c_str(), kFlags, 0666);
    if (file >= 0 || errno != EEXIST || unlink(temporary.c_str()) != 0) return file;
    return open(temporary.c_str(), kFlags, 0666);
}

/// Only an administrator may give a file away; anyone else replaces only what is theirs already, so a
/// refusal leaves nothing to mend.
void KeepOwner(int file, const struct stat& replaced) {
    [[maybe_unused]] const int refused = fchown(file, replaced.st_uid, replaced.st_gid);
}

}  // namespace

bool Exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

std::string Read(const std::string& path, std::size_t mostBytes) {
    // Not blocking, so that a pipe in a file's place cannot hang the game.
    const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat status {};
    if (file.number < 0 || fstat(file.number, &status) != 0) Fail("read", path);
    if (!S_ISREG(status.st_mode)) Fail("read", path, "it is not a file");
    if (static_cast<std::size_t>(status.st_size) > mostBytes) Fail("read", path, "it is too large");

    std::string bytes(status.st_size, '\0');
    for (std::size_t filled = 0; filled < bytes.size();) {
        const ssize_t count = read(file.number, bytes.data() + filled, bytes.size() - filled);
        if (count < 0 && errno != EINTR) Fail("read", path);
        if (count == 0) bytes.resize(filled);
        if (count > 0) filled += count;
    }
    return bytes;
}

void WriteAtomically(const std::string& path, std::string_view bytes) {
    const std::string target = FollowLinks(path);
    struct stat replaced {};
    const bool replacing = stat(target.c_str(), &replaced) == 0;
    if (!replacing && errno != ENOENT) Fail("write", path);
    if (replacing && !S_ISREG(replaced.st_mode)) Fail("write", path, "it is not a file");

    const std::string temporary = target + ".tmp";
    Descriptor file(CreateTemporary(temporary));
    if (file.number < 0) Fail("write", temporary);
    // The owner first, as a change of owner clears the set-id bits.
    if (replacing) KeepOwner(file.number, replaced);
    const bool written = (!replacing || fchmod(file.number, replaced.st_mode & 07777) == 0) &&
                         WriteAll(file.number, bytes) && fsync(file.number) == 0 &&
                         close(file.Release()) == 0 && std::rename(temporary.c_str(), target.c_str()) == 0;
    if (written) return;
    const int cause = errno;
    unlink(temporary.c_str());
    Fail("write", path, std::strerror(cause));
}

std::size_t Append(const std::string& path, std::string_view bytes) {
    struct stat status {};
    if (stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) Fail("write", path, "it is not a file");
    // Not blocking, should a pipe take the file's place after all.
    const Descriptor file(open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666));
    if (file.number < 0 || fstat(file.number, &status) != 0) Fail("write", path);
    if (!S_ISREG(status.st_mode)) Fail("write", path, "it is not a file");
    if (!WriteAll(file.number, bytes) || fstat(file.number, &status) != 0) Fail("write", path);
    return status.st_size;
}

}  // namespace vantoro::Files
