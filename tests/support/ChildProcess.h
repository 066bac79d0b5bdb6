#pragma once

#include <sys/types.h>

#include <functional>

namespace vantoro {

/// Runs `work` in a forked copy of this process, which ends with the number that `work` gives (or 255 when it
/// throws, said on the standard error), without running this process's exit handlers or tests.
class ChildProcess {
public:
    explicit ChildProcess(const std::function<int()>& work);
    ChildProcess(const ChildProcess&) = delete;
    /// Waits for it.
    ~ChildProcess();

    bool Running();
    /// Waits for it and gives its exit status, or -1 when it did not exit by itself.
    int Wait();

private:
    pid_t id;
    int status = -1;
};

/// For a child process: root, whom permissions do not bind, becomes a user who owns nothing here, for good;
/// anyone else stays who they are. Gives whether permissions now bind this process.
bool GiveUpRoot();

}  // namespace vantoro
