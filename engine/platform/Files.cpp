/*
 * Supplies the reads and the helpers that the other file operations build on. Read hands its
 * descriptor to ReadAll, which checks the open file itself, so a path swapped meanwhile cannot
 * mislead it. Failed reads throw through Fail, while WriteAll returns false with errno set, which
 * lets Append undo a partial write before it throws.
 */
#include "engine/platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>
#include <set>
#include <stdexcept>
#include <utility>

#include "engine/platform/FilesInternal.h"

namespace vantoro::Files {

void Fail(const char* action, const std::string& path, const char* cause) {
    throw std::runtime_error(std::string("Cannot ") + action + " " + path + ": " + cause);
}

// Gives "saves/" for "saves/a.txt" and "./" for a bare "a.txt".
std::string FolderOf(const std::string& path) {
    if (path.ends_with('/')) return path;
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? "./" : path.substr(0, slash + 1);
}

bool FirstTimeSaid(std::string_view what, const std::string& folder) {
    static std::mutex guard;
    static std::set<std::pair<std::string, std::string>, std::less<>> said;
    const std::lock_guard held(guard);
    return said.emplace(what, folder).second;
}

bool WriteAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        // A write may take only part: when 4 of 10 bytes went in, the next round offers the other
        // 6.
        if (written > 0) bytes.remove_prefix(written);
    }
    return true;
}

std::string ReadAll(int file, const std::string& path, std::size_t mostBytes) {
    struct stat status {};
    if (fstat(file, &status) != 0) Fail("read", path);
    if (!S_ISREG(status.st_mode)) Fail("read", path, "it is not a file");
    if (static_cast<std::size_t>(status.st_size) > mostBytes) Fail("read", path, "it is too large");

    std::string bytes(status.st_size, '\0');
    for (std::size_t filled = 0; filled < bytes.size();) {
        const ssize_t count = read(file, bytes.data() + filled, bytes.size() - filled);
        if (count < 0 && errno != EINTR) Fail("read", path);
        // The file shrank after fstat. Cutting the text to what was read also ends the loop, as
        // its size then equals filled.
        if (count == 0) bytes.resize(filled);
        if (count > 0) filled += count;
    }
    return bytes;
}

bool SameFile(const struct stat& one, const struct stat& other) {
    // Inode numbers are unique only within one device, so both must match.
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

bool StillNamedBy(int file, const std::string& path, bool throughLinks) {
    struct stat opened {};
    struct stat named {};
    // lstat sees a link itself, so a link now at the path counts as a different file.
    const int found = throughLinks ? stat(path.c_str(), &named) : lstat(path.c_str(), &named);
    return fstat(file, &opened) == 0 && found == 0 && SameFile(opened, named);
}

bool Exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

std::string Read(const std::string& path, std::size_t mostBytes) {
    // Not blocking, so that a pipe in a file's place cannot hang the game.
    const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (file.number < 0) Fail("read", path);
    return ReadAll(file.number, path, mostBytes);
}

}  // namespace vantoro::Files
