#include "engine/platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>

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
    int number;
};

bool WriteAndFlush(const std::string& path, std::string_view bytes) {
    const Descriptor file(open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
    if (file.number < 0) return false;
    while (!bytes.empty()) {
        const ssize_t written = write(file.number, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    return fsync(file.number) == 0;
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
    const std::string temporary = path + ".tmp";
    if (WriteAndFlush(temporary, bytes) && std::rename(temporary.c_str(), path.c_str()) == 0) return;
    const int cause = errno;
    unlink(temporary.c_str());
    Fail("write", path, std::strerror(cause));
}

}  // namespace vantoro::Files
