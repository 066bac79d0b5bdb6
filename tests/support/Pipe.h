#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace vantoro {

/// A named pipe made in a file's place, with nothing reading it. A writer that opens it waits for a reader;
/// after a few seconds one comes, so that such a writer fails its test instead of hanging the suite.
class Pipe {
public:
    explicit Pipe(std::string path);
    Pipe(const Pipe&) = delete;
    ~Pipe();

    /// Whether anything has written into the pipe. Nothing should.
    bool Fed() const { return fed; }

    const std::string path;

private:
    void Watch(std::stop_token stop);

    std::atomic<bool> fed = false;
    std::mutex mutex;
    std::condition_variable_any woken;
    std::jthread watcher;
};

}  // namespace vantoro
