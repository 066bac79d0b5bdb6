/*
 * Puts a named pipe at a path and watches it from a thread that becomes its reader after three
 * seconds.
 */
#include "tests/support/Pipe.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace vantoro {

Pipe::Pipe(std::string newPath) : path(std::move(newPath)) {
    // mkfifo also fails when something already stands at the path.
    if (mkfifo(path.c_str(), 0644) != 0) throw std::runtime_error("Cannot make the pipe " + path);
    watcher = std::jthread([this](std::stop_token stop) { Watch(stop); });
}

Pipe::~Pipe() {
    watcher.request_stop();
    // The watcher must be done before the path is removed, as it may still open it.
    watcher.join();
    struct stat status {};
    // Whatever has replaced the pipe meanwhile, such as a regular file, is left alone.
    if (lstat(path.c_str(), &status) == 0 && S_ISFIFO(status.st_mode)) unlink(path.c_str());
}

void Pipe::Watch(std::stop_token stop) {
    using namespace std::chrono_literals;
    {
        std::unique_lock lock(mutex);
        // The condition is never true, so only the time limit or a stop ends the wait.
        if (woken.wait_for(lock, stop, 3s, [] { return false; }) || stop.stop_requested()) return;
    }
    // Opening both ends never waits, and sets free whoever waits for the other end.
    const int reader = open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (reader < 0) return;
    while (!stop.stop_requested()) {
        pollfd waiting{reader, POLLIN, 0};
        char bytes[4096];
        // The 50 ms limit lets the loop notice a stop soon, even if nothing is written.
        if (poll(&waiting, 1, 50) > 0 && read(reader, bytes, sizeof bytes) > 0) fed = true;
    }
    close(reader);
}

}  // namespace vantoro
