/*
 * Prints each figure as one aligned line, with a verdict if it has a target, and works out
 * percentiles and memory sizes to fill such lines.
 */
#include "benchmarks/Figures.h"

#include <fmt/core.h>
#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <stdexcept>

namespace vantoro {
namespace {

void Print(std::string_view name, double value, std::string_view unit, std::string_view verdict) {
    fmt::print("  {:<46}{:>10.4g} {:<14}{}\n", name, value, unit, verdict);
    // Shows the line at once, even when the output goes to a pipe.
    std::fflush(stdout);
}

std::string Verdict(std::string_view bound, double target, bool met) {
    return fmt::format("{:<16}{}", fmt::format("{} {}", bound, target), met ? "met" : "MISSED");
}

}  // namespace

void Figure::Show(std::string_view name, double value, std::string_view unit) {
    Print(name, value, unit, "");
}

void Figure::AtMost(double target, std::string_view name, double value, std::string_view unit) {
    // A value equal to the target meets it.
    Print(name, value, unit, Verdict("at most", target, value <= target));
}

void Figure::AtLeast(double target, std::string_view name, double value, std::string_view unit) {
    Print(name, value, unit, Verdict("at least", target, value >= target));
}

Samples::Samples(int expected) { values.reserve(expected); }

double Samples::Percentile(int percent) const {
    if (values.empty()) throw std::runtime_error("The run ended before anything was measured");
    // Rounds down to a sample that was really taken: of 1200, the 99th percentile is at index 1187
    // and the median at 599.
    const auto at = values.begin() + (std::ssize(values) - 1) * percent / 100;
    std::ranges::nth_element(values, at);
    return *at;
}

double PeakResidentMebibytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives this in KiB.
    return static_cast<double>(usage.ru_maxrss) * 1024 / kMebibyte;
}

double HeapMebibytes() {
    const struct mallinfo2 heap = mallinfo2();
    // Blocks in use inside the heap, and those mapped on their own.
    return static_cast<double>(heap.uordblks + heap.hblkhd) / kMebibyte;
}

}  // namespace vantoro
