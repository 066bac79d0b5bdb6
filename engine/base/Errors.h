#pragma once

#include <stdexcept>

namespace vantoro {

/// The program cannot go on: a missing or malformed asset, a failed shader, no display.
/// It is the one exception that leaves a frame; the main function prints it and exits.
struct FatalError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// A call in a state or with a value that the design excludes.
struct NotImplementedError : std::logic_error {
    explicit NotImplementedError(const std::string& message = "") : logic_error(message) {}
};

/// Inside a catch block: logs the exception being handled, or throws it on if it is fatal.
void LogCurrentException();

/// Runs game code on the engine's behalf: what it throws is logged, and the frame goes on.
template <class Call>
void Guarded(Call&& call) {
    try {
        call();
    } catch (...) {
        LogCurrentException();
    }
}

}  // namespace vantoro
