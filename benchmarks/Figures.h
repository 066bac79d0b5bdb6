#pragma once

#include <chrono>
#include <string_view>
#include <vector>

namespace vantoro {

/// Prints one measured figure on a line, beside its target if it has one.
namespace Figure {

void Show(std::string_view name, double value, std::string_view unit);
void AtMost(double target, std::string_view name, double value, std::string_view unit);
void AtLeast(double target, std::string_view name, double value, std::string_view unit);

}  // namespace Figure

class Samples {
public:
    /// With room for that many, so that taking them does not show as the game's memory growing.
    explicit Samples(int expected = 0);

    void Add(double value) { values.push_back(static_cast<float>(value)); }
    void Clear() { values.clear(); }
    /// These throw when there are none.
    double Percentile(int percent) const;
    double Median() const { return Percentile(50); }

private:
    mutable std::vector<float> values;  // Reading reorders them.
};

/// Wall time.
template <class Work>
double MillisecondsOf(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

inline constexpr double kMebibyte = 1024 * 1024;

/// The most that this process has had in memory, with its libraries and the GL driver.
double PeakResidentMebibytes();
/// What this process has allocated and not yet freed.
double HeapMebibytes();

}  // namespace vantoro
