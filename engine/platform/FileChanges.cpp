#include "engine/platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/platform/FilesInternal.h"

namespace vantoro::Files {

std::size_t Append(const std::string& path, std::string_view bytes) {
    for (int attempt = 0; attempt < kMostTries; ++attempt) {
        struct stat status {};
        if (stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode))
            Fail("write", path, "it is not a file");
        // Not blocking, should a pipe take the file's place after all.
        const Descriptor file(
            open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666));
        if (file.number < 0 || fstat(file.number, &status) != 0) Fail("write", path);
        if (!S_ISREG(status.st_mode)) Fail("write", path, "it is not a file");
        LockWaiting(file.number, path);
        // A change put a new file in its place meanwhile: the bytes belong in that one.
        if (!StillNamedBy(file.number, path)) continue;
        if (fstat(file.number, &status) != 0) Fail("write", path);
        if (!WriteAll(file.number, bytes)) {
            const int cause = errno;
            // What went in of them is taken out again, so that the next bytes do not join a torn piece.
            [[maybe_unused]] const int kept = ftruncate(file.number, status.st_size);
            Fail("write", path, std::strerror(cause));
        }
        if (fstat(file.number, &status) != 0) Fail("write", path);
        return status.st_size;
    }
    Fail("write", path, "it keeps being replaced");
}

void Change(const std::string& path, const std::function<std::string(std::string)>& change,
            std::size_t mostBytes) {
    for (int attempt = 0; attempt < kMostTries; ++attempt) {
        const Descriptor file(OpenToLock(path.c_str(), O_CLOEXEC | O_NONBLOCK));
        struct stat status {};
        if (file.number < 0 || fstat(file.number, &status) != 0) Fail("read", path);
        if (!S_ISREG(status.st_mode)) Fail("read", path, "it is not a file");
        LockWaiting(file.number, path);
        if (!StillNamedBy(file.number, path)) continue;
        // The lock is held until the new file is in place, and those waiting for it then find that one.
        WriteAtomically(path, change(ReadAll(file.number, path, mostBytes)));
        return;
    }
    Fail("write", path, "it keeps being replaced");
}

}  // namespace vantoro::Files
