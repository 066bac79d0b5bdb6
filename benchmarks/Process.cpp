/*
 * Runs work in a forked child, and turns its failure into an exception in the parent.
 */
#include "benchmarks/Process.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace vantoro {
namespace {

int ResultOf(const std::function<void()>& work) {
    try {
        work();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace

void InOwnProcess(const std::function<void()>& work) {
    // Otherwise both processes would print the text still in the buffer.
    std::fflush(stdout);
    const pid_t child = fork();
    // Ends without destroying the child's copies of the caller's locals, such as the cache in
    // Memory.
    if (child == 0) std::exit(ResultOf(work));
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) < 0 || status != 0)
        throw std::runtime_error("A benchmark failed");
}

}  // namespace vantoro
