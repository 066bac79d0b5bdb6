/*
 * Runs work in a forked child and keeps its exit status for the parent.
 */
#include "tests/support/ChildProcess.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <stdexcept>

namespace vantoro {

ChildProcess::ChildProcess(const std::function<int()>& work) : id(fork()) {
    if (id < 0) throw std::runtime_error("Cannot start a process");
    // The parent returns here; only the child goes on, and it never leaves the constructor.
    if (id > 0) return;
    int code = 255;
    try {
        code = work();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
    } catch (...) {
    }
    // _exit does not flush stdio, so buffered output would be lost.
    std::fflush(nullptr);
    _exit(code);
}

ChildProcess::~ChildProcess() { Wait(); }

bool ChildProcess::Running() {
    int waited = 0;
    if (id <= 0 || waitpid(id, &waited, WNOHANG) != id) return id > 0;
    status = WIFEXITED(waited) ? WEXITSTATUS(waited) : -1;
    // Once reaped, the number may go to another process, so it must not be waited for again.
    id = 0;
    return false;
}

int ChildProcess::Wait() {
    int waited = 0;
    if (id > 0 && waitpid(id, &waited, 0) == id) status = WIFEXITED(waited) ? WEXITSTATUS(waited) : -1;
    id = 0;
    return status;
}

bool GiveUpRoot() {
    constexpr uid_t kNobody = 65534;
    // The user goes last, because without root the groups could no longer be changed.
    return geteuid() != 0 || (setgroups(0, nullptr) == 0 && setgid(kNobody) == 0 && setuid(kNobody) == 0);
}

}  // namespace vantoro
