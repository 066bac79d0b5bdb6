/*
 * Prints a line, counts it if it is an error or worse, then tells the listeners. When a listener
 * throws an ordinary exception, Guarded leads back here through LogCurrentException, and that line
 * is printed and counted but not announced.
 */
#include "engine/base/Log.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace vantoro {
namespace {

int errorCount = 0;
bool notifying = false;

}  // namespace

void Log::Write(LogLevel level, std::string_view line) {
    static const bool verbose = std::getenv("VANTORO_VERBOSE") != nullptr;
    constexpr const char* kPrefixes[] = {"", "warning: ", "error: ", "exception: "};
    if (verbose || level != LogLevel::Info)
        std::fprintf(stderr, "%s%.*s\n", kPrefixes[static_cast<int>(level)], static_cast<int>(line.size()),
                     line.data());
    if (level >= LogLevel::Error) ++errorCount;

    // A listener that logs must not be told of its own line, over and over.
    if (std::exchange(notifying, true)) return;
    Written().Invoke(level, line);
    notifying = false;
}

Event<LogLevel, std::string_view>& Log::Written() {
    static Event<LogLevel, std::string_view> written;
    return written;
}

int Log::ErrorCount() { return errorCount; }

void LogCurrentException() {
    try {
        // Thrown again so that its type picks the clause; FatalError is a std::exception too, so
        // it has to be caught first.
        throw;
    } catch (const FatalError&) {
        throw;
    } catch (const std::exception& error) {
        Log::Write(LogLevel::Exception, error.what());
    }
}

}  // namespace vantoro
